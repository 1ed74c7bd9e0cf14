#include "kit/Debugging/FPSCounter.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Time.h"

namespace ORBA::Core::Debugging::Legacy {

// The renderer lays nothing out by itself, so the counter draws straight into
// its rectangle.
void FPSCounter::Start() { measuring(); }

void FPSCounter::Update() {
    // The first frame and a paused game have no elapsed time to measure.
    float delta = Engine::Time::DeltaTime();
    if (delta <= 0) return;
    accum += Engine::Time::TimeScale() / delta;
    ++frames;
}

void FPSCounter::Measure() {
    int decimals = std::clamp(nbDecimal, 0, 10);
    float average = frames > 0 ? accum / static_cast<float>(frames) : 0.0f;
    sFPS = fmt::format("{:.{}f}", average, decimals);
    accum = 0;
    frames = 0;
}

Engine::Task FPSCounter::measuring() {
    for (;;) {
        Measure();
        co_await Engine::Delay(static_cast<int64_t>(std::max(frequency, 0.001f) * 1000.0f));
    }
}

void FPSCounter::OnRender(Engine::Renderer& renderer) {
    if (!showGUI) return;
    if (!style) style = LabelStyle{};
    Engine::Vec2 centre{startRect.x + startRect.w / 2, startRect.y + startRect.h / 2};
    Engine::TextAlign align = style->alignment;
    if (align == Engine::TextAlign::Left) centre.x = startRect.x;
    else if (align == Engine::TextAlign::Right) centre.x = startRect.x + startRect.w;
    renderer.DrawText(sFPS + " FPS", centre, style->fontSize, style->textColor, align);
}

}  // namespace ORBA::Core::Debugging::Legacy
