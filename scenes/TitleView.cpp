#include "scenes/TitleView.h"

#include <algorithm>

#include "engine/Time.h"

namespace Scenes {

void TitleView::Start() { _startMs = Engine::Time::GameTimeMs(); }

void TitleView::OnRender(Engine::Renderer& r) {
    const float w = float(r.Width()), h = float(r.Height());
    r.FillRect({0, 0, w, h}, {255, 196, 61, 255});
    r.FillRect({0, h * 0.72f, w, h * 0.28f}, {120, 72, 40, 255});
    // Two stylised wrestlers facing each other.
    const Engine::Color blue{40, 110, 230, 255}, black{30, 30, 34, 255}, skin{255, 224, 189, 255};
    for (int side = 0; side < 2; ++side) {
        float cx = side == 0 ? w * 0.25f : w * 0.75f;
        Engine::Color body = side == 0 ? black : blue;
        r.FillRoundedRect({cx - 45, h * 0.42f, 90, 150}, 30, body);
        r.FillCircle({cx, h * 0.36f}, 42, skin);
        r.FillCircle({cx + (side == 0 ? 14.0f : -14.0f), h * 0.35f}, 6, black);
        r.FillRoundedRect({cx - 40, h * 0.62f, 30, 90}, 12, body);
        r.FillRoundedRect({cx + 10, h * 0.62f, 30, 90}, 12, body);
    }
    r.DrawText("GRAPPLE FIESTA", {w / 2 + 4, h * 0.2f + 4}, 96, {120, 50, 20, 255}, Engine::TextAlign::Center, true);
    r.DrawText("GRAPPLE FIESTA", {w / 2, h * 0.2f}, 96, {255, 255, 255, 255}, Engine::TextAlign::Center, true);
    r.DrawText("One button. Two wrestlers. Heads down!", {w / 2, h * 0.33f}, 30, {90, 40, 20, 255});
    float progress = waitMs > 0 ? std::clamp(float(Engine::Time::GameTimeMs() - _startMs) / float(waitMs), 0.0f, 1.0f) : 1;
    Engine::Rect bar{w * 0.3f, h * 0.86f, w * 0.4f, 28};
    r.FillRoundedRect(bar, 14, {70, 40, 25, 255});
    r.FillRoundedRect({bar.x + 4, bar.y + 4, (bar.w - 8) * progress, bar.h - 8}, 10, {255, 255, 255, 255});
    r.DrawText("Loading...", {w / 2, h * 0.93f}, 26, {255, 255, 255, 255});
}

}  // namespace Scenes
