#include "engine/ui/UIButton.h"

#include <algorithm>

namespace Engine {
namespace {
uint64_t g_nextSequence = 1;
}

void UIButton::Awake() { _sequence = g_nextSequence++; }

// OnEnable and OnDisable (registering with the receiver) are defined with
// the receiver in UIInput.cpp, so the button's sources include nothing of it.

void UIButton::Hold() {
    // An error in a handler ends that handler only; input goes on.
    if (++_holders == 1) SafeCall("UIButton press", this, [this] { OnPress(); });
}

void UIButton::Let(bool click) {
    if (_holders == 0) return;
    if (--_holders > 0) return;
    SafeCall("UIButton release", this, [this] { OnRelease(); });
    if (click) SafeCall("UIButton click", this, [this] { OnClick(); });
}

int UIButton::RenderOrder() const {
    return _ring || _hovered ? Game::kUiRenderOrder + kDecorationOrder : kNoRender;
}

const UIImage* UIButton::look() {
    if (!_look) _look = Object().GetComponentInChildren<UIImage>();
    return _look.Get();
}

void UIButton::OnRender(Renderer& renderer) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const UIPlacement p = rt->Resolve();
    if (p.alpha <= 0.003f || p.rect.w <= 0 || p.rect.h <= 0) return;
    const UIImage* image = look();
    const bool round = image && image->shape == UIShape::Circle;
    const float scale = std::min(p.scale.x, p.scale.y);
    // The image may sit on a child with its own placement (a button's face).
    const auto* faceRect = image ? image->GetComponent<RectTransform>() : nullptr;
    const Rect face = faceRect ? faceRect->ScreenRect() : p.rect;
    const float radius = image && image->shape == UIShape::RoundedRect ? image->cornerRadius * scale : 0;
    const Vec2 centre{face.x + face.w / 2, face.y + face.h / 2};
    if (_hovered) {
        // A light wash over the face: the pointer is on it.
        const Color wash = kHoverColor.WithAlpha(p.alpha);
        if (round) renderer.FillCircle(centre, std::min(face.w, face.h) / 2, wash);
        else renderer.FillRoundedRect(face, radius, wash);
    }
    if (_ring) {
        // A bright band just outside the face, with a dark edge so it reads on any background.
        const float gap = kRingGap * scale, band = kRingWidth * scale;
        const Color clear{0, 0, 0, 0};
        const Color ring = kRingColor.WithAlpha(p.alpha), edge = kRingEdge.WithAlpha(p.alpha);
        if (round) {
            const float r = std::min(face.w, face.h) / 2 + gap + band;
            renderer.FillCircleWithBorder(centre, r + 2 * scale, 2 * scale, edge, clear);
            renderer.FillCircleWithBorder(centre, r, band, ring, clear);
        } else {
            const float out = gap + band;
            const Rect outer{face.x - out, face.y - out, face.w + 2 * out, face.h + 2 * out};
            const Rect rim{outer.x - 2 * scale, outer.y - 2 * scale, outer.w + 4 * scale, outer.h + 4 * scale};
            renderer.FillRoundedRectWithBorder(rim, radius + out + 2 * scale, 2 * scale, edge, clear);
            renderer.FillRoundedRectWithBorder(outer, radius + out, band, ring, clear);
        }
    }
}

}  // namespace Engine
