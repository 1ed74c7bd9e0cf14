// The desktop window: the letterboxed canvas in wide and tall windows, F11
// and desktop fullscreen, the remembered geometry, focus and minimise
// events, closing, and the frame rate leaving game speed alone. Runs on
// SDL's offscreen video driver (one display of 1024x768).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Game.h"
#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "engine/window/GameDisplay.h"

namespace {

using Engine::DesktopWindow;
using Engine::WindowEvent;
using Engine::WindowGeometry;

// Builds a game with a window and an empty scene to step. The video driver has to be chosen before
// SDL starts its video, and one already named in the environment wins. The configuration is a
// copy, on which backend and virtualClock are set whatever the caller passed.
std::unique_ptr<Engine::Game> MakeWindowGame(Engine::GameConfig c = {}) {
    if (SDL_getenv("SDL_VIDEODRIVER") == nullptr) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    c.backend = Engine::RenderBackend::Window;
    c.virtualClock = true;
    auto game = std::make_unique<Engine::Game>(c);
    Engine::InstallDisplay(*game);
    game->RegisterScene("Empty", [](Engine::Scene&) {});
    game->LoadSceneNow("Empty");
    return game;
}

// Puts the event on SDL's queue, so it takes effect when the game next steps or runs. The window
// id says whose event it is.
void PushWindowEvent(SDL_Window* w, Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(w);
    e.window.event = event;
    SDL_PushEvent(&e);
}

// Sends the key-down and no key-up; the F11 tests toggle on the press alone.
void PushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.state = SDL_PRESSED;
    SDL_PushEvent(&e);
}

WindowGeometry GeometryOf(SDL_Window* w) {
    WindowGeometry g;
    SDL_GetWindowPosition(w, &g.x, &g.y);
    SDL_GetWindowSize(w, &g.w, &g.h);
    return g;
}

TEST(WindowCanvas, WideAndTallWindowsLetterboxTheCanvasAtItsLogicalSize) {
    auto game = MakeWindowGame();
    SDL_Window* window = Engine::GetRenderer(*game).Window();
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    ASSERT_NE(renderer, nullptr);
    // At 1920x600 the height is the limit: the scale is 600 / 720 = 0.833, the canvas is 1066.7
    // wide and each side bar 426.7. At 600x1200 the width is the limit: the scale is 0.469, the
    // canvas is 337.5 high and each bar 431.25.
    const struct {
        int w, h;
        float scale;    // window pixels per reference pixel
        float ox, oy;   // the canvas's top-left corner in the window
    } cases[] = {
        {1920, 600, 600.0f / 720, (1920 - 1280 * 600.0f / 720) / 2, 0},  // bars left and right
        {600, 1200, 600.0f / 1280, 0, (1200 - 720 * 600.0f / 1280) / 2}, // bars above and below
        {2560, 1440, 2, 0, 0},                                            // 16:9 at twice the size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        SDL_SetWindowSize(window, c.w, c.h);
        game->Step();
        int lw = 0, lh = 0;
        SDL_RenderGetLogicalSize(renderer, &lw, &lh);
        EXPECT_EQ(lw, 1280);
        EXPECT_EQ(lh, 720);
        // The drawing scale follows the output pixels, so a HiDPI output
        // (more pixels than window points) draws sharper at the same layout.
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(renderer, &outW, &outH);
        float sx = 0, sy = 0;
        SDL_RenderGetScale(renderer, &sx, &sy);
        // With an output as wide as the window the factor is 1; with twice the pixels, 1920x600
        // would draw at 1.667 instead of 0.833.
        EXPECT_NEAR(sx, c.scale * outW / c.w, 1e-3);
        EXPECT_NEAR(sy, sx, 1e-3) << "the canvas keeps its 16:9 shape";

        // Positions go in as window points, not output pixels, so c.scale is used without the
        // pixel factor. Opposite bars are equal, so the window's middle is the canvas's middle in
        // all three cases.
        const Engine::Vec2 topLeft = Engine::GetRenderer(*game).WindowToReference(c.ox, c.oy);
        const Engine::Vec2 middle = Engine::GetRenderer(*game).WindowToReference(c.w / 2.0f, c.h / 2.0f);
        const Engine::Vec2 bottomRight =
            Engine::GetRenderer(*game).WindowToReference(c.ox + 1280 * c.scale, c.oy + 720 * c.scale);
        EXPECT_NEAR(topLeft.x, 0, 0.5);
        EXPECT_NEAR(topLeft.y, 0, 0.5);
        EXPECT_NEAR(middle.x, 640, 0.5);
        EXPECT_NEAR(middle.y, 360, 0.5);
        EXPECT_NEAR(bottomRight.x, 1280, 0.5);
        EXPECT_NEAR(bottomRight.y, 720, 0.5);
    }
}

// Paints the whole canvas white.
class WhiteCanvas : public Engine::Component {
public:
    int RenderOrder() const override { return Engine::Game::kUiRenderOrder; }
    void OnRender(Engine::Renderer& r) override { r.FillRect({0, 0, 1280, 720}, {255, 255, 255, 255}); }
};

TEST(WindowCanvas, AWindowScreenshotShowsTheBarsBesideTheCanvas) {
    const std::string path = ::testing::TempDir() + "gf-wide-" + std::to_string(::getpid()) + ".png";
    Engine::GameConfig c;
    c.windowScreenshotPath = path;
    auto game = MakeWindowGame(c);
    game->RegisterScene("White", [](Engine::Scene& s) { s.CreateObject("W")->AddComponent<WhiteCanvas>(); });
    game->LoadSceneNow("White");
    SDL_SetWindowSize(Engine::GetRenderer(*game).Window(), 1600, 600);
    // Run ends once the frame count reaches 2 and returns 0; the picture has to be on disk by
    // then.
    EXPECT_EQ(game->Run([] { return Engine::Time::FrameCount() >= 2; }), 0);

    SDL_Surface* img = IMG_Load(path.c_str());
    ASSERT_NE(img, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(img);
    EXPECT_EQ(shot->w, 1600);
    EXPECT_EQ(shot->h, 600);
    // In RGBA32 the first byte of a pixel is red, which is enough to tell the white canvas from a
    // dark bar.
    auto red = [&](int x, int y) { return static_cast<const Uint8*>(shot->pixels)[y * shot->pitch + x * 4]; };
    // The canvas is 1066.7 wide at this height, from x = 266.7 to 1333.3.
    EXPECT_LT(red(100, 300), 100) << "left bar";
    EXPECT_EQ(red(800, 300), 255) << "canvas";
    EXPECT_EQ(red(280, 10), 255) << "canvas, near its left edge";
    EXPECT_LT(red(1500, 590), 100) << "right bar";
    SDL_FreeSurface(shot);
    std::remove(path.c_str());
}

TEST(WindowFullscreen, F11TogglesDesktopFullscreenAndComesBackToTheWindowedRectangle) {
    auto game = MakeWindowGame();
    SDL_Window* window = Engine::GetRenderer(*game).Window();
    auto& desktop = Engine::GetWindow(*game);
    SDL_SetWindowSize(window, 800, 450);
    SDL_SetWindowPosition(window, 30, 40);
    game->Step();
    const WindowGeometry before = GeometryOf(window);

    PushKey(SDLK_F11);
    game->Step();
    EXPECT_TRUE(desktop.IsFullscreen());
    EXPECT_TRUE(Engine::Input::FrameEvents().empty()) << "F11 is the window's, not the game's";
    // While fullscreen the window still knows the rectangle it had, which is where the second F11
    // takes it.
    EXPECT_EQ(desktop.Windowed(), before);

    PushKey(SDLK_F11);
    game->Step();
    EXPECT_FALSE(desktop.IsFullscreen());
    EXPECT_EQ(GeometryOf(window), before);

    // The first game goes before the second is made, so the two never have windows at the same
    // time.
    game.reset();
    Engine::GameConfig c;
    c.fullscreen = true;
    game = MakeWindowGame(c);
    EXPECT_TRUE(Engine::GetWindow(*game).IsFullscreen()) << "--fullscreen starts there";
}

TEST(WindowFocus, FocusAndMinimiseChangesAreReportedOnceEachAndClosingEndsTheRunWith0) {
    auto game = MakeWindowGame();
    SDL_Window* window = Engine::GetRenderer(*game).Window();
    std::vector<WindowEvent> heard;
    Engine::GetWindow(*game).Changed += [&](WindowEvent e) { heard.push_back(e); };
    // Loss of focus arrives twice but changes nothing the second time, so it is heard once. Being
    // minimised is a separate change and is heard as well.
    PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(window, SDL_WINDOWEVENT_MINIMIZED);
    game->Step();
    EXPECT_TRUE(Engine::GetWindow(*game).Away());
    PushWindowEvent(window, SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindowEvent(window, SDL_WINDOWEVENT_RESTORED);  // also sent after leaving maximised
    game->Step();
    EXPECT_FALSE(Engine::GetWindow(*game).Away());
    EXPECT_EQ(heard, (std::vector<WindowEvent>{WindowEvent::FocusLost, WindowEvent::Minimized, WindowEvent::Restored,
                                               WindowEvent::FocusGained}));
    EXPECT_FALSE(game->QuitRequested());

    PushWindowEvent(window, SDL_WINDOWEVENT_CLOSE);
    // No stop condition is given, so the close event is what ends the run.
    EXPECT_EQ(game->Run(), 0);
    EXPECT_TRUE(game->QuitRequested());
}

// Gives each test a fresh preferences file, deleted beforehand in case one was left and again
// afterwards. The process id in the name keeps parallel test processes apart.
class WindowMemory : public ::testing::Test {
protected:
    void SetUp() override {
        _path = (std::filesystem::temp_directory_path() / ("gf-window-" + std::to_string(::getpid()) + ".sqlite")).string();
        std::filesystem::remove(_path);
        Engine::Preferences::Open(_path);
    }
    void TearDown() override {
        // Closed first, so the database is let go before its files are removed. The -wal and -shm
        // files are those SQLite keeps beside a database in write-ahead mode.
        Engine::Preferences::Close();
        std::filesystem::remove(_path);
        std::filesystem::remove(_path + "-wal");
        std::filesystem::remove(_path + "-shm");
    }
    // The configured 640x360 differs from the 800x450 saved in the next test, so the window's size
    // shows which of the two was used.
    static Engine::GameConfig Remembering() {
        Engine::GameConfig c;
        c.rememberWindow = true;
        c.windowWidth = 640;
        c.windowHeight = 360;
        return c;
    }
    std::string _path;
};

TEST_F(WindowMemory, AClosedWindowIsSavedAndTheNextRunComesBackThere) {
    auto game = MakeWindowGame(Remembering());
    SDL_Window* window = Engine::GetRenderer(*game).Window();
    SDL_SetWindowSize(window, 800, 450);
    SDL_SetWindowPosition(window, 30, 40);
    game->Step();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(game->Run(), 0);
    game.reset();

    // On disk, not only held: a fresh open of the file reads them.
    Engine::Preferences::Open(_path);
    EXPECT_EQ(Engine::Preferences::GetInt(DesktopWindow::kWidthKey), 800);
    EXPECT_EQ(Engine::Preferences::GetInt(DesktopWindow::kHeightKey), 450);
    EXPECT_EQ(Engine::Preferences::GetInt(DesktopWindow::kXKey), 30);
    EXPECT_EQ(Engine::Preferences::GetInt(DesktopWindow::kYKey), 40);
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(Engine::Preferences::GetInt(DesktopWindow::kFullscreenKey, -1), 0);

    game = MakeWindowGame(Remembering());
    EXPECT_EQ(GeometryOf(Engine::GetRenderer(*game).Window()), (WindowGeometry{30, 40, 800, 450}));
    EXPECT_FALSE(Engine::GetWindow(*game).IsFullscreen());
}

TEST_F(WindowMemory, FullscreenIsRememberedWithTheWindowedRectangleUnderIt) {
    auto game = MakeWindowGame(Remembering());
    SDL_Window* window = Engine::GetRenderer(*game).Window();
    SDL_SetWindowPosition(window, 50, 60);
    PushKey(SDLK_F11);
    EXPECT_EQ(game->Run([&] { return Engine::Time::FrameCount() >= 3; }), 0);
    game.reset();
    EXPECT_EQ(Engine::Preferences::GetInt(DesktopWindow::kFullscreenKey), 1);
    // The windowed width, not the 1024 of the display.
    EXPECT_EQ(Engine::Preferences::GetInt(DesktopWindow::kWidthKey), 640);
    EXPECT_EQ(Engine::Preferences::GetInt(DesktopWindow::kXKey), 50);

    game = MakeWindowGame(Remembering());
    EXPECT_TRUE(Engine::GetWindow(*game).IsFullscreen());
    // This game started fullscreen, so the rectangle it goes back to has to come from what was
    // saved.
    PushKey(SDLK_F11);
    game->Step();
    EXPECT_EQ(GeometryOf(Engine::GetRenderer(*game).Window()), (WindowGeometry{50, 60, 640, 360}));
}

TEST_F(WindowMemory, AGeometryThatFitsNoDisplayAnyMoreOrAGivenSizeLeavesTheWindowCentredAtItsSize) {
    // On the one 1024x768 display the first has its centre at x 3400, off the screen. The second
    // has its centre at (800, 450), on the screen, but is 1600 wide. The third would fit, and is
    // passed over because a size was given.
    const struct {
        const char* what;
        WindowGeometry saved;
        bool sizeGiven;
    } cases[] = {
        {"on a display unplugged since", {3000, 100, 800, 450}, false},
        {"larger than the display now", {0, 0, 1600, 900}, false},
        {"a size asked for on the command line", {30, 40, 800, 450}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Preferences::SetInt(DesktopWindow::kXKey, c.saved.x);
        Engine::Preferences::SetInt(DesktopWindow::kYKey, c.saved.y);
        Engine::Preferences::SetInt(DesktopWindow::kWidthKey, c.saved.w);
        Engine::Preferences::SetInt(DesktopWindow::kHeightKey, c.saved.h);
        auto config = Remembering();
        config.windowSizeGiven = c.sizeGiven;
        auto game = MakeWindowGame(config);
        const WindowGeometry g = GeometryOf(Engine::GetRenderer(*game).Window());
        EXPECT_EQ(g.w, 640);
        EXPECT_EQ(g.h, 360);
        // That is 192: the saved position is dropped together with the saved size.
        EXPECT_EQ(g.x, (1024 - 640) / 2) << "centred on the one display";
    }
}

TEST(WindowPlacement, AGeometryFitsWhenADisplayHoldsItsCentreAndItsSize) {
    const std::vector<WindowGeometry> twoScreens = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    // Centre and size are judged against the same screen. {1900, 100, 1000, 700} has its centre at
    // x 2400, on the right screen, 1280 wide, and fits. {1800, 100, 1400, 700} has it at 2500 and
    // is too wide there, though the left screen could hold it. A window with no width does not
    // fit.
    const struct {
        WindowGeometry window;
        bool fits;
    } cases[] = {
        {{100, 100, 1280, 720}, true},
        {{1900, 100, 1000, 700}, true},    // across the edge, centre on the right screen
        {{-500, 100, 1280, 720}, true},    // partly off the left edge, centre on screen
        {{1800, 100, 1400, 700}, false},   // centre on the smaller screen, wider than it
        {{4000, 100, 800, 600}, false},    // where a third screen used to be
        {{100, -2000, 800, 600}, false},
        {{100, 100, 0, 600}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopWindow::Fits(c.window, twoScreens), c.fits)
            << c.window.x << "," << c.window.y << " " << c.window.w << "x" << c.window.h;
    EXPECT_FALSE(DesktopWindow::Fits({0, 0, 800, 600}, {})) << "no display known";
}

TEST(WindowPlacement, VsyncStaysOnOnlyWhereTheDisplayRunsAtTheCap) {
    // A display at 59.94 Hz may be reported as 59, which still matches 60. A rate of 0, meaning
    // unknown, gives the same answers as 60: on at 60 fps, off at 144. Vsync is also off where the
    // display is faster than the cap, as with 60 Hz at 30 fps.
    const struct {
        int hz, fps;
        bool vsync;
    } cases[] = {{60, 60, true}, {59, 60, true}, {144, 144, true}, {60, 144, false},
                 {60, 30, false}, {0, 60, true}, {0, 144, false}};
    for (const auto& c : cases)
        EXPECT_EQ(DesktopWindow::VsyncMatches(c.hz, c.fps), c.vsync) << c.hz << " Hz at " << c.fps << " fps";
}

// Counts fixed steps.
class FixedCounter : public Engine::Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

TEST(FrameRate, GameTimeAndFixedStepsPerSecondAreTheSameAt30And144Fps) {
    // At a time scale of 1.6 each frame's game time is rounded to whole
    // ticks, so the rates may differ by a tick or two over a second: well
    // under a millisecond, and at most one fixed step at the boundary.
    for (float scale : {1.0f, 1.6f}) {
        for (int fps : {30, 60, 144}) {
            SCOPED_TRACE(std::to_string(fps) + " fps at scale " + std::to_string(scale));
            Engine::GameConfig c;
            c.virtualClock = true;
            c.fps = fps;
            Engine::Game game(c);
            Engine::InstallDisplay(game);
            // Filled in when LoadSceneNow builds the scene. The component belongs to its scene
            // object, so the test reads through the pointer and does not delete it.
            FixedCounter* counter = nullptr;
            game.RegisterScene("S", [&](Engine::Scene& s) { counter = s.CreateObject("C")->AddComponent<FixedCounter>(); });
            game.LoadSceneNow("S");
            Engine::Time::SetTimeScale(scale);
            game.Step();  // the first frame adds no time
            const int slack = scale == 1.0f ? 0 : 1;
            for (int second = 1; second <= 3; ++second) {
                // As many frames as the rate, so each round is one second of real time however it
                // is cut up. Real time has to come out exact and takes no notice of the time
                // scale.
                game.StepFrames(fps);
                EXPECT_EQ(Engine::Time::RealTicks(), second * Engine::Time::kTicksPerSecond);
                EXPECT_NEAR(double(Engine::Time::GameTicks()), second * Engine::Time::kTicksPerSecond * double(scale),
                            scale == 1.0f ? 0 : 200);
                // There are 50 fixed steps to a second of game time: after 3 s that is 150 at
                // scale 1 and 240 at 1.6. At 144 fps some frames have no fixed step, and at 30 fps
                // some have more than one.
                EXPECT_NEAR(counter->steps, std::lround(second * 50 * scale), slack) << "after " << second << " s";
            }
        }
    }
}

TEST(FrameRate, AFrameRateBelowOneIsRefused) {
    Engine::GameConfig c;
    c.fps = 0;
    // The constructor itself refuses, before a display is installed or a scene loaded.
    EXPECT_THROW(Engine::Game{c}, std::invalid_argument);
}

}  // namespace
