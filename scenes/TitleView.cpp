#include "scenes/TitleView.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Scenes {

void TitleView::Start() { _startMs = Engine::Time::GameTimeMs(); }

void TitleView::OnRender(Engine::Renderer& r) {
    const float w = float(r.Width()), h = float(r.Height());
    const float groundY = h * 0.72f;
    r.FillRect({0, 0, w, h}, {255, 196, 61, 255});
    r.FillRect({0, groundY, w, h - groundY}, {120, 72, 40, 255});

    // The name and the tagline sit above the wrestlers' heads, never on them.
    // White on the gold sky needs its dark rim all round (and a drop below) to read.
    const Engine::Color rim{120, 50, 20, 255};
    r.DrawText("GRAPPLE FIESTA", {w / 2 + 4, 100 + 8}, 96, rim, Engine::TextAlign::Center, true, true);
    static constexpr float kRing[8][2] = {{5, 0}, {3.5f, 3.5f}, {0, 5}, {-3.5f, 3.5f},
                                          {-5, 0}, {-3.5f, -3.5f}, {0, -5}, {3.5f, -3.5f}};
    for (const auto& d : kRing)
        r.DrawText("GRAPPLE FIESTA", {w / 2 + d[0], 100 + d[1]}, 96, rim, Engine::TextAlign::Center, true, true);
    r.DrawText("GRAPPLE FIESTA", {w / 2, 100}, 96, {255, 255, 255, 255}, Engine::TextAlign::Center, true);
    r.DrawText("One button. Two wrestlers. Heads down!", {w / 2, 180}, 30, {90, 40, 20, 255});

    // Two stylised wrestlers standing on the ground, facing each other:
    // Black on the left, Blue on the right.
    const Engine::Color blue{40, 110, 230, 255}, black{30, 30, 34, 255}, skin{255, 224, 189, 255};
    const float legLength = 90, bodyHeight = 150, headRadius = 42;
    const float legsTop = groundY - legLength + 8;
    const float bodyTop = legsTop - bodyHeight + 16;
    const float headY = bodyTop - headRadius + 4;
    for (int side = 0; side < 2; ++side) {
        const float cx = side == 0 ? w * 0.36f : w * 0.64f;
        const float facing = side == 0 ? 1.0f : -1.0f;
        const Engine::Color body = side == 0 ? black : blue;
        r.FillRoundedRect({cx - 40, legsTop, 30, legLength}, 12, body);
        r.FillRoundedRect({cx + 10, legsTop, 30, legLength}, 12, body);
        r.FillRoundedRect({cx - 45, bodyTop, 90, bodyHeight}, 30, body);
        r.FillCircle({cx, headY}, headRadius, skin);
        r.FillCircle({cx + 14 * facing, headY - 2}, 6, black);
    }

    float progress = waitMs > 0 ? std::clamp(float(Engine::Time::GameTimeMs() - _startMs) / float(waitMs), 0.0f, 1.0f) : 1;
    Engine::Rect bar{w * 0.3f, h * 0.86f, w * 0.4f, 28};
    r.FillRoundedRect(bar, 14, {70, 40, 25, 255});
    r.FillRoundedRect({bar.x + 4, bar.y + 4, (bar.w - 8) * progress, bar.h - 8}, 10, {255, 255, 255, 255});
    r.DrawText("Loading...", {w / 2, h * 0.93f}, 26, {255, 255, 255, 255});
}

}  // namespace Scenes
