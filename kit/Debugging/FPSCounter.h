// An on-screen frames-per-second counter. Every frame adds one frame's rate
// (the time scale over the frame's game time, which is the real frame rate);
// every `frequency` seconds of game time the average becomes the shown text.
// Drawn on the UI canvas, and only when `showGUI` is set.
#pragma once
#include <optional>
#include <string>

#include "engine/core/Game.h"
#include "engine/core/Math.h"
#include "engine/render/Render.h"
#include "engine/core/Scene.h"
#include "engine/core/Task.h"

namespace ORBA::Core::Debugging::Legacy {

// How the counter's label is drawn.
struct LabelStyle {
    Engine::Color textColor{255, 255, 255, 255};
    Engine::TextAlign alignment = Engine::TextAlign::Center;
    float fontSize = 18;
};

class FPSCounter : public Engine::Component {
public:
    static constexpr int kRenderOrder = Engine::Game::kUiRenderOrder + 900;  // above the game's UI

    Engine::Rect startRect{10, 10, 75, 50};
    Engine::Color color{255, 255, 255, 255};
    float frequency = 0.5f;  // seconds of game time between updates of the text
    int nbDecimal = 1;       // decimals shown, 0 to 10
    float accum = 0;
    int frames = 0;
    std::string sFPS;
    std::optional<LabelStyle> style;  // made on first draw
    bool showGUI = false;

    void Start() override;
    void Update() override;
    int RenderOrder() const override { return kRenderOrder; }
    void OnRender(Engine::Renderer& renderer) override;

    // One measuring step: the average so far becomes the text; counts restart.
    void Measure();

private:
    Engine::Task measuring();
};

}  // namespace ORBA::Core::Debugging::Legacy
