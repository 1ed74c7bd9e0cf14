// Window input: mouse and touch positions map to the 1280x720 reference
// canvas in a letterboxed window, and a touch is not taken twice (SDL also
// sends it as a mouse click); screenshots of a resized window. Runs on SDL's
// offscreen video driver.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/Game.h"
#include "engine/window/GameDisplay.h"

namespace {

struct WindowGame {
    Engine::Game game{[] {
        Engine::GameConfig c;
        c.backend = Engine::RenderBackend::Window;
        c.virtualClock = true;
        return c;
    }()};
    WindowGame() {
        Engine::InstallDisplay(game);
        game.RegisterScene("Empty", [](Engine::Scene&) {});
        game.LoadSceneNow("Empty");
    }
    SDL_Window* Window() { return Engine::GetRenderer(game).Window(); }
};

void PushMouse(SDL_Window* w, Uint32 type, int x, int y, Uint32 which) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(w);
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void PushFinger(SDL_Window* w, Uint32 type, float nx, float ny) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.windowID = SDL_GetWindowID(w);
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 7;
    e.tfinger.x = nx;
    e.tfinger.y = ny;
    SDL_PushEvent(&e);
}

}  // namespace

TEST(WindowInput, PositionsMapToTheCanvasInALetterboxedWindowAndTouchesCountOnce) {
    if (SDL_getenv("SDL_VIDEODRIVER") == nullptr) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowGame g;
    ASSERT_NE(g.Window(), nullptr);
    // A square window: the 16:9 canvas is scaled by 1000/1280 with bars of
    // 218.75 pixels above and below.
    SDL_SetWindowSize(g.Window(), 1000, 1000);
    g.game.Step();

    PushMouse(g.Window(), SDL_MOUSEBUTTONDOWN, 250, 375, 0);
    PushFinger(g.Window(), SDL_FINGERDOWN, 0.25f, 0.375f);
    PushMouse(g.Window(), SDL_MOUSEBUTTONDOWN, 250, 375, SDL_TOUCH_MOUSEID);  // the same touch as a click
    PushFinger(g.Window(), SDL_FINGERUP, 0.25f, 0.375f);
    PushMouse(g.Window(), SDL_MOUSEBUTTONUP, 250, 375, SDL_TOUCH_MOUSEID);
    g.game.Step();

    const auto& events = Engine::Input::FrameEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, Engine::InputEventType::PointerDown);
    EXPECT_NEAR(events[0].x, 320, 1.5);
    EXPECT_NEAR(events[0].y, 200, 1.5);
    EXPECT_EQ(events[1].type, Engine::InputEventType::FingerDown);
    EXPECT_EQ(events[1].finger, 7);
    EXPECT_NEAR(events[1].x, 320, 1.5);
    EXPECT_NEAR(events[1].y, 200, 1.5);
    EXPECT_EQ(events[2].type, Engine::InputEventType::FingerUp);
}

TEST(WindowScreenshot, IsTheCanvasSizeWhateverTheWindowSize) {
    if (SDL_getenv("SDL_VIDEODRIVER") == nullptr) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowGame g;
    SDL_SetWindowSize(g.Window(), 1000, 1000);
    g.game.Step();
    g.game.RenderFrame();
    const std::string path = ::testing::TempDir() + "window-shot-" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(Engine::GetRenderer(g.game).SavePng(path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1280);
    EXPECT_EQ(shot->h, 720);
    SDL_FreeSurface(shot);
    std::remove(path.c_str());
}
