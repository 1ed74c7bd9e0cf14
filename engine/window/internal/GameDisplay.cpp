/*
 * Builds a game's display and window systems from its config, and looks the window up again for
 * callers.
 */
#include "engine/window/GameDisplay.h"

#include <memory>
#include <stdexcept>

namespace Engine {

void InstallDisplay(Game& game) {
    const GameConfig& config = game.Config();
    // Added before the window, which attaches to the SDL window of this display's renderer.
    Display& display = game.AddSystem(std::make_unique<Display>(config));
    WindowStart start;
    start.width = config.windowWidth;
    start.height = config.windowHeight;
    start.sizeGiven = config.windowSizeGiven;
    start.fullscreen = config.fullscreen;
    start.remember = config.rememberWindow;
    start.fps = config.fps;
    // Without an SDL window, Attach stores null and the system stays inert.
    game.AddSystem(std::make_unique<DesktopWindow>()).Attach(display.GetRenderer().Window(), start);
}

DesktopWindow& GetWindow(Game& game) {
    DesktopWindow* window = game.FindSystem<DesktopWindow>();
    if (!window) throw std::logic_error("this game has no window: InstallDisplay (engine/window/GameDisplay.h) adds it");
    return *window;
}

}  // namespace Engine
