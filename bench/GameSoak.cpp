// The whole game played by the autoplay player for many matches in one
// process, headless on the virtual clock: one- and two-player matches in turn,
// random pauses and resumes, replays and exits to the menu. Reports matches
// per wall second, the real-time factor (per wall second, and per second of
// this process's own processor time, which a busy shared machine does not
// stretch) and the longest stretch of game time with no flow state change;
// exits 1 if the game stalled or did not finish.
//
//   bench_GameSoak [--matches N] [--seed N]
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "engine/ui/UIInput.h"
#include "engine/window/GameDisplay.h"
#include "scenes/GameAutoplay.h"
#include "scenes/Scenes.h"

int main(int argc, char** argv) {
    int matches = 200;
    uint32_t seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--matches") matches = std::atoi(argv[i + 1]);
        else if (flag == "--seed") seed = static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
        else {
            std::fprintf(stderr, "usage: bench_GameSoak [--matches N] [--seed N]\n");
            return 2;
        }
    }
    if (matches < 1) matches = 1;

    const auto dir = std::filesystem::temp_directory_path() / ("gf-soak-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    Engine::Preferences::Open((dir / "prefs.sqlite").string());

    Scenes::GameOptions options;
    options.seed = seed;
    Scenes::GameAutoplay::Settings play;
    play.seed = seed;
    play.matches = matches;
    play.alternateGameTypes = true;
    play.pauseChancePerSecond = 0.05;
    play.pauseMainChance = 0.1;
    play.leaveAfterWinChance = 0.2;
    options.autoplay = play;

    Engine::GameConfig config;
    config.virtualClock = true;
    config.backend = Engine::RenderBackend::None;
    int code = 0;
    double wallS = 0, cpuS = 0, gameS = 0, realS = 0;
    int over = 0;
    int64_t longestQuiet = 0;
    {
        Engine::Game game(config);
        Engine::InstallDisplay(game);
        Engine::UIInput::Get();
        Scenes::RegisterScenes(game, options);
        game.LoadSceneNow("Startup");
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        code = game.Run();
        wallS = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpuS = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        gameS = static_cast<double>(Engine::Time::GameTimeMs()) / 1000.0;
        realS = static_cast<double>(Engine::Time::RealTimeMs()) / 1000.0;
        if (auto* scene = game.ActiveScene())
            if (auto* autoplay = scene->FindComponent<Scenes::GameAutoplay>()) {
                over = autoplay->MatchesOver();
                longestQuiet = autoplay->LongestQuietMs();
            }
    }
    Engine::Preferences::Close();
    std::filesystem::remove_all(dir);

    std::printf("matches over          %d of %d\n", over, matches);
    std::printf("wall time             %.2f s\n", wallS);
    std::printf("matches per wall s    %.1f\n", wallS > 0 ? over / wallS : 0.0);
    std::printf("game time             %.0f s (%.0f s of virtual real time)\n", gameS, realS);
    std::printf("real-time factor      %.0f x\n", wallS > 0 ? realS / wallS : 0.0);
    std::printf("real-time factor cpu  %.0f x (%.2f s of processor time)\n", cpuS > 0 ? realS / cpuS : 0.0, cpuS);
    std::printf("longest quiet stretch %.1f s of game time without a flow state change\n", longestQuiet / 1000.0);
    const bool ok = code == 0 && over >= matches;
    std::printf("%s\n", ok ? "PASS: every match ended, no stall" : "FAIL: the game stalled or did not finish");
    return ok ? 0 : 1;
}
