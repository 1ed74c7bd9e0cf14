/*
 * Works out where UI objects sit by walking up the scene tree. An object's rectangle, scale and
 * alpha build on those of its nearest ancestor with a RectTransform, or on the full reference area
 * when there is none. Nothing is cached, so a changed ancestor shows at the next Resolve.
 */
#include "engine/ui/UICanvas.h"

#include "engine/animation/Animator.h"

namespace Engine {

Canvas* Canvas::Of(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 itemSize, Vec2 itemOffset) {
    anchorMin = anchorMax = pivot = anchor;
    size = itemSize;
    offset = itemOffset;
    return *this;
}

RectTransform& RectTransform::Stretch(float margin) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // Negative size shrinks the anchor span: in a parent 200 wide at scale 1, a margin of 10 gives
    // 200 - 20 = 180, leaving 10 on either side.
    size = {-2 * margin, -2 * margin};
    offset = {0, 0};
    return *this;
}

UIPlacement RectTransform::Resolve() const {
    UIPlacement parent{{0, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight}, {1, 1}, 1};
    for (SceneObject* p = Object().Parent(); p; p = p->Parent()) {
        if (auto* rt = p->GetComponent<RectTransform>()) {
            // This call already folds in the ancestors above, so the walk stops here; going on
            // would apply their scale and alpha twice.
            parent = rt->Resolve();
            break;
        }
    }
    const Rect& pr = parent.rect;
    Vec2 anchorLo{pr.x + anchorMin.x * pr.w, pr.y + anchorMin.y * pr.h};
    Vec2 anchorHi{pr.x + anchorMax.x * pr.w, pr.y + anchorMax.y * pr.h};
    Vec2 own{1, 1};
    float alpha = parent.alpha;
    Vec2 move = offset;
    if (auto* animator = GetComponent<Animator>(); animator && animator->Controller()) {
        const AnimPose& pose = animator->Pose();
        move = move + pose.offset;
        own = pose.scale;
        alpha *= pose.alpha;
    }
    // The anchor box comes from the parent's rectangle, already scaled from
    // above; sizes and offsets in reference pixels take the inherited scale.
    Vec2 scale{parent.scale.x * own.x, parent.scale.y * own.y};
    float w = (anchorHi.x - anchorLo.x) * own.x + size.x * scale.x;
    float h = (anchorHi.y - anchorLo.y) * own.y + size.y * scale.y;
    // The object's own scale is left out, so the pivot point stays put while an animation grows or
    // shrinks the object around it.
    Vec2 anchorPoint{anchorLo.x + (anchorHi.x - anchorLo.x) * pivot.x + move.x * parent.scale.x,
                     anchorLo.y + (anchorHi.y - anchorLo.y) * pivot.y + move.y * parent.scale.y};
    return {{anchorPoint.x - w * pivot.x, anchorPoint.y - h * pivot.y, w, h}, scale, alpha};
}

}  // namespace Engine
