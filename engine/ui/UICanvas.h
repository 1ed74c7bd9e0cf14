// The UI canvas and its anchored rectangles.
//
// A Canvas marks the root of a UI tree drawn in the reference resolution
// (1280 x 720, origin top-left, y down; the renderer letterboxes it into the
// window). RectTransform places an item inside its parent's rectangle (the
// nearest ancestor with a RectTransform, else the whole canvas):
//
//   anchorMin/anchorMax  corners of the anchor box, as fractions of the parent
//   size                 added to the anchor box (equal anchors: the item's size)
//   pivot                the point of the item that sits on the anchor point
//   offset               moves the pivot away from the anchor point
//
// An Animator on the same object scales the item about its pivot, moves it by
// its pose offset and fades it; all three carry down to the children.
#pragma once
#include "engine/core/Math.h"
#include "engine/render/Render.h"
#include "engine/core/Scene.h"

namespace Engine {

class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = Renderer::kReferenceWidth;
    static constexpr float kReferenceHeight = Renderer::kReferenceHeight;
    // Canvases with a higher order draw on top and take input first.
    int sortingOrder = 0;

    // The canvas above `object` (itself included), or null.
    static Canvas* Of(const SceneObject& object);
};

// The resolved placement of an item on screen.
struct UIPlacement {
    Rect rect;            // reference pixels
    Vec2 scale{1, 1};     // accumulated animation scale
    float alpha = 1;      // accumulated animation alpha
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100, 100};
    Vec2 offset{0, 0};

    // Sets equal anchors at `anchor` and the pivot to match, then size and offset.
    RectTransform& Place(Vec2 anchor, Vec2 itemSize, Vec2 itemOffset = {0, 0});
    // Anchors spanning the whole parent, inset by `margin` on every side.
    RectTransform& Stretch(float margin = 0);

    // Where the item is on screen now, through the parent chain and its animators.
    UIPlacement Resolve() const;
    Rect ScreenRect() const { return Resolve().rect; }
};

}  // namespace Engine
