// grapple-fiesta: picks the backends from the command line and runs the game.
#include <SDL2/SDL.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Preferences.h"
#include "platform/Notifications/DesktopNotificationService.h"
#include "platform/PlatformSettings.h"
#include "services/Debug/DebugButtons.h"
#include "engine/ui/UIInput.h"
#include "engine/window/GameDisplay.h"
#include "foundation/Events/EventTrace.h"
#include "scenes/ArenaLayers.h"
#include "scenes/Gallery.h"
#include "scenes/GameAutoplay.h"
#include "scenes/Sandbox.h"
#include "scenes/Scenes.h"
#ifdef __EMSCRIPTEN__
#include "web/WebRun.h"
#endif

namespace {
// A signal handler may portably write a volatile sig_atomic_t. The handler does no more than that;
// the lambda passed to Game::Run reads the flag in ordinary code.
volatile std::sig_atomic_t g_interrupted = 0;
void OnSignal(int) { g_interrupted = 1; }

bool DisplayAvailable() {
#ifdef __EMSCRIPTEN__
    return true;  // a page always has its canvas
#endif
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    const char* drv = std::getenv("SDL_VIDEODRIVER");
    if (drv && std::string(drv) == "offscreen") return false;
    return (x && *x) || (wl && *wl);
}
}  // namespace

int main(int argc, char** argv) {
    App::Options opt;
    if (auto code = App::ParseCommandLine(argc, argv, opt)) return *code;

    Engine::LogLevel level = Engine::LogLevel::Info;
    Engine::Log::ParseLevel(opt.logLevel, level);
    Engine::Log::SetLevel(level);

    // The store is open before the first scene can read it.
    if (!opt.platformFile.empty()) {
        try {
            Platform::PlatformSettings::Set(Platform::PlatformSettings::Load(opt.platformFile));
        } catch (const Platform::PlatformSettingsError& e) {
            std::cerr << "grapple-fiesta: --platform: " << e.what() << "\n";
            return 2;
        }
    }

    // Listing only looks: no store is opened and no folder is made.
    if (opt.listReminders) {
        const std::string prefs = opt.prefsPath.empty() ? Engine::Preferences::DefaultPathUncreated() : opt.prefsPath;
        Platform::DesktopNotificationService::ListReminders(std::cout, Platform::ReminderStore::PathBeside(prefs));
        return 0;
    }

    if (!opt.prefsPath.empty()) Engine::Preferences::Open(opt.prefsPath);
    else Engine::Preferences::OpenDefault();

    Services::DebugButtons::SetEnabled(opt.debug);
    Core::Events::EventTrace::SetEnabled(opt.traceEvents);
    Engine::Audio::SetStartMuted(opt.mute);

    Engine::GameConfig config;
    // The screen gallery always runs headless and draws offscreen.
    const bool gallery = !opt.galleryDir.empty();
    if (gallery) opt.headless = true;
    if (!opt.headless && !DisplayAvailable()) {
        Engine::Log::Info("No display found: running headless");
        opt.headless = true;
    }
    config.virtualClock = opt.headless;
    Engine::Audio::SetDefaultBackend(Engine::Audio::BackendFor(opt.headless));
    const bool pictures = !opt.screenshotPath.empty() || !opt.windowScreenshotPath.empty() || gallery;
    config.backend = opt.headless ? (pictures ? Engine::RenderBackend::Offscreen : Engine::RenderBackend::None)
                                  : Engine::RenderBackend::Window;
    // The window flags mean nothing headless; --fps there sets the virtual frame.
    if (opt.fps) config.fps = *opt.fps;
    config.frameStats = opt.frameStats;
    if (!opt.headless) {
        config.fullscreen = opt.fullscreen;
        config.rememberWindow = true;
        if (opt.window) {
            config.windowWidth = opt.window->width;
            config.windowHeight = opt.window->height;
            config.windowSizeGiven = true;
        }
    }
    if (opt.frames) config.maxFrames = *opt.frames;
    if (opt.seconds) config.maxSeconds = *opt.seconds;
    config.screenshotPath = opt.screenshotPath;
    config.windowScreenshotPath = opt.windowScreenshotPath;
    if (!opt.inputScript.empty()) {
        Engine::UIInput::RegisterScriptVerbs();  // "tap <Button>", "press", "release"
        try {
            Scenes::RegisterInputVerbs();
            config.script = Engine::InputScript::Load(opt.inputScript);
        } catch (const Engine::InputScriptError& e) {
            std::cerr << "grapple-fiesta: " << e.what() << "\n";
            return 2;
        }
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // A closed terminal ends the game the same way: the window's place and
    // the screenshot asked for are still saved. Started under nohup, the
    // game keeps ignoring it.
    if (std::signal(SIGHUP, OnSignal) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
    int code = 0;
    try {
        const std::string assets = Engine::AssetDatabase::Directory();  // no game data is an error at start
        if (opt.sandbox) {
            // The arenas a sandbox may load are the catalogue's, whatever their number.
            const size_t arenas = Scenes::ArenaLayers::Catalog().arenas.size();
            if (static_cast<size_t>(*opt.sandbox) >= arenas) {
                std::cerr << fmt::format("grapple-fiesta: --sandbox {}: {}/{} holds {} arenas (0 to {})\n",
                                         *opt.sandbox, assets, Map::ArenaCatalog::kDefaultFile, arenas, arenas - 1);
                Engine::Preferences::Close();
                SDL_Quit();
                return 2;
            }
        }
        // On the web the page's frames drive the game after main has returned.
        auto owned = std::make_unique<Engine::Game>(config);
        Engine::InstallDisplay(*owned);
        Engine::Game& game = *owned;
        Engine::UIInput::Get();  // the UI hears input (and scripted taps) from the first frame
        Scenes::GameOptions options;
        options.seed = opt.seed;
        if (opt.autoplay && !opt.sandbox) {
            Scenes::GameAutoplay::Settings play;
            play.seed = opt.seed.value_or(1);
            play.matches = opt.matches;
            play.twoPlayers = opt.twoPlayers;
            options.autoplay = play;
            game.ExpectQuit([matches = opt.matches] {
                return fmt::format("the autoplay finished {} of {} matches",
                                   Scenes::GameAutoplay::MatchesOverInProcess(), matches);
            });
        }
        Scenes::RegisterScenes(game, options);
        if (gallery) {
            Scenes::RegisterGallery(game, opt.galleryDir);
            game.LoadSceneNow("Gallery");
        } else if (opt.sandbox) {
            Scenes::Sandbox::Register(game, *opt.sandbox, opt.twoPlayers,
                                      opt.autoplay ? std::optional<uint32_t>(opt.seed.value_or(1)) : std::nullopt);
            game.LoadSceneNow(Scenes::Sandbox::kSceneName);
        } else {
            game.LoadSceneNow("Startup");
        }
#ifdef __EMSCRIPTEN__
        Web::RunInPage(std::move(owned));
        return 0;
#endif
        code = game.Run([] { return g_interrupted != 0; });
        if (const auto* work = game.FrameWork()) std::cout << work->Summary() << std::endl;
        // The last sounds of a short run still reach the device (or the file).
        if (auto* audio = game.FindSystem<Engine::Audio>()) audio->Drain(500);
    } catch (const std::exception& e) {
        Engine::Log::Fatal("fatal: {}", e.what());
        code = 1;
    }
    Engine::Preferences::Close();
    SDL_Quit();
    return code;
}
