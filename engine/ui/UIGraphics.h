// What the canvas draws: coloured shapes and DejaVu text, placed by the
// RectTransform on the same object and faded and scaled by the animators
// above it. Items draw in the order they were created (parents before their
// children), on their canvas's layer.
#pragma once
#include <string>

#include "engine/render/Render.h"
#include "engine/ui/UICanvas.h"

namespace Engine {

// Base of everything the canvas draws.
class UIGraphic : public Component {
public:
    int RenderOrder() const override;
    void OnRender(Renderer& renderer) override;

protected:
    virtual void Draw(Renderer& renderer, const UIPlacement& placement) = 0;
};

enum class UIShape { Rect, RoundedRect, Circle, Star, TriangleUp, TriangleDown, TriangleLeft, TriangleRight, Tick };

class UIImage : public UIGraphic {
public:
    UIShape shape = UIShape::RoundedRect;
    Color color{255, 255, 255, 255};
    float cornerRadius = 16;    // RoundedRect, in reference pixels before scaling
    float outline = 0;          // border width; 0 draws none
    Color outlineColor{0, 0, 0, 255};
    Vec2 shadowOffset{0, 0};    // a darker copy behind the shape; (0, 0) draws none
    Color shadowColor{0, 0, 0, 90};

protected:
    void Draw(Renderer& renderer, const UIPlacement& placement) override;

private:
    void DrawShape(Renderer& renderer, const Rect& r, float scale, Color c);
};

class UIText : public UIGraphic {
public:
    std::string text;
    float fontSize = 32;  // reference pixels before scaling
    Color color{255, 255, 255, 255};
    TextAlign align = TextAlign::Center;
    bool bold = false;
    Vec2 shadowOffset{0, 0};
    Color shadowColor{0, 0, 0, 120};
    // A rim of this width around every glyph (drawn under the text, over its
    // shadow), so the text reads on any background; 0 draws none.
    float outline = 0;
    Color outlineColor{0, 0, 0, 255};

protected:
    void Draw(Renderer& renderer, const UIPlacement& placement) override;
};

}  // namespace Engine
