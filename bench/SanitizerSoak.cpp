// A long soak of the whole game, meant for the sanitizer build
// (cmake --preset asan; scripts/soak.sh runs it): games of autoplay matches
// in turn in one process, headless on the virtual clock, each game a fresh
// Engine::Game with its own seed, all of them sharing one preferences file
// (the first game accepts the terms, later ones find them accepted). The
// autoplay plays one and two players in turn, pauses and resumes, replays
// and leaves to the menu.
//
// Checked while it runs:
//   - a watchdog: a flow machine that stays in one state for more than 60 s
//     of game time, unless that state waits for the player (the menu, a
//     round in play, a popup), is a stall: reported, and that game ends;
//   - every error line of the log, unless it holds a fragment given with
//     --expect-error, is counted as unexpected and printed.
// At the end: the figures, and a hash over every log line (level, game time,
// text, with the temporary folder written as DIR) per game and for the whole
// soak, the same for the same arguments.
//
//   bench_SanitizerSoak [--matches N] [--per-game N] [--seed N]
//                       [--expect-error TEXT]... [--waits STATE]...
//
// Exit 0 when every match ended with no stall and no unexpected error line.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "engine/ui/UIInput.h"
#include "engine/window/GameDisplay.h"
#include "scenes/GameAutoplay.h"
#include "scenes/Scenes.h"

namespace {

constexpr int64_t kWatchdogMs = 60000;

// "<State> in <Machine>" of the states where the game waits for the player.
std::vector<std::string> WaitingStates() {
    return {"IdleState in AppSM",        "IdleState in GameSM",         "AndroidRateusState in GameSM",
            "IdleState in GPSM",         "WelcomeState in GPSM",        "PauseState in GPSM",
            "PlayAgainState in GPSM",    "OnePlayGameReadyState in GPSM", "TwoPlayGamePlayersReadyState in GPSM"};
}

struct Hash {
    uint64_t value = 1469598103934665603ull;  // FNV-1a, 64 bits
    void Add(const std::string& text) {
        for (unsigned char c : text) {
            value ^= c;
            value *= 1099511628211ull;
        }
    }
};

struct Soak {
    std::string dir;
    std::vector<std::string> expected, waiting;
    Hash total, game;
    int errorLines = 0, unexpected = 0, stalls = 0;
    int64_t longestQuietMs = 0;  // one machine in one non-waiting state

    void Heard(Engine::LogLevel level, std::string text) {
        for (size_t at = text.find(dir); !dir.empty() && at != std::string::npos; at = text.find(dir, at))
            text.replace(at, dir.size(), "DIR");
        const std::string line = std::string(level == Engine::LogLevel::Error ? "E " : "I ") +
                                 std::to_string(Engine::Time::GameTimeMs()) + " " + text + "\n";
        total.Add(line);
        game.Add(line);
        if (level != Engine::LogLevel::Error) return;
        ++errorLines;
        for (const auto& fragment : expected)
            if (text.find(fragment) != std::string::npos) return;
        ++unexpected;
        std::fprintf(stderr, "unexpected error line: %s", line.c_str());
    }

    bool Waits(const std::string& state) const {
        for (const auto& w : waiting)
            if (state == w) return true;
        return false;
    }
};

// Follows each machine's state; true while none is stuck.
class Watchdog {
public:
    explicit Watchdog(Soak& soak) : _soak(soak) {}
    bool Check(const std::vector<StateMachine::Mono::MonoStateMachine*>& machines) {
        const int64_t now = Engine::Time::GameTimeMs();
        _since.resize(machines.size(), {nullptr, now});
        for (size_t i = 0; i < machines.size(); ++i) {
            const auto* state = machines[i] ? machines[i]->CurrentState() : nullptr;
            auto& [last, since] = _since[i];
            if (state != last) {
                last = state;
                since = now;
                continue;
            }
            if (!state) continue;
            const std::string name = state->ToString();
            if (_soak.Waits(name)) continue;
            const int64_t quiet = now - since;
            _soak.longestQuietMs = std::max(_soak.longestQuietMs, quiet);
            if (quiet > kWatchdogMs) {
                std::fprintf(stderr, "stall: %s for %lld ms of game time (at %lld ms)\n", name.c_str(),
                             static_cast<long long>(quiet), static_cast<long long>(now));
                return false;
            }
        }
        return true;
    }

private:
    Soak& _soak;
    std::vector<std::pair<const void*, int64_t>> _since;
};

}  // namespace

int main(int argc, char** argv) {
    int matches = 1000, perGame = 10;
    uint32_t seed = 1;
    Soak soak;
    soak.waiting = WaitingStates();
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--matches") matches = std::atoi(value.c_str());
        else if (flag == "--per-game") perGame = std::atoi(value.c_str());
        else if (flag == "--seed") seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
        else if (flag == "--expect-error") soak.expected.push_back(value);
        else if (flag == "--waits") soak.waiting.push_back(value);
        else {
            std::fprintf(stderr,
                         "usage: bench_SanitizerSoak [--matches N] [--per-game N] [--seed N] [--expect-error TEXT]... "
                         "[--waits STATE]...\n");
            return 2;
        }
    }
    if (matches < 1) matches = 1;
    if (perGame < 1) perGame = 1;

    const auto dir = std::filesystem::temp_directory_path() / ("gf-sanitizer-soak-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    soak.dir = dir.string();
    Engine::Log::SetLevel(std::getenv("GF_SOAK_LOG") ? Engine::LogLevel::Info : Engine::LogLevel::Off);
    Engine::Log::SetObserver([&soak](Engine::LogLevel level, const std::string& text) { soak.Heard(level, text); });
    Engine::Preferences::Open((dir / "prefs.sqlite").string());

    const auto start = std::chrono::steady_clock::now();
    int over = 0, games = 0, failedGames = 0;
    double gameS = 0;
    while (over < matches) {
        const uint32_t gameSeed = seed + static_cast<uint32_t>(games);
        const int want = std::min(perGame, matches - over);
        ++games;
        soak.game = Hash{};
        Scenes::GameOptions options;
        options.seed = gameSeed;
        Scenes::GameAutoplay::Settings play;
        play.seed = gameSeed;
        play.matches = want;
        play.alternateGameTypes = true;
        play.pauseChancePerSecond = 0.05;
        play.pauseMainChance = 0.1;
        play.leaveAfterWinChance = 0.2;
        play.stallMs = 600000;  // the watchdog here judges first; this only backs it up
        options.autoplay = play;

        Engine::GameConfig config;
        config.virtualClock = true;
        config.backend = Engine::RenderBackend::None;
        int gameOver = 0, code = 0;
        bool stalled = false;
        {
            Engine::Game game(config);
            Engine::InstallDisplay(game);
            Engine::UIInput::Get();
            Scenes::RegisterScenes(game, options);
            game.LoadSceneNow("Startup");
            Watchdog watchdog(soak);
            Engine::Scene* watched = nullptr;
            Scenes::GameAutoplay* autoplay = nullptr;
            // Twenty minutes of game time a match is far more than any takes.
            const int64_t frameCap = int64_t(want) * 20 * 60 * 60;
            for (int64_t frame = 0; !game.QuitRequested() && frame < frameCap; ++frame) {
                game.Step();
                if (game.ActiveScene() != watched) {
                    watched = game.ActiveScene();
                    autoplay = nullptr;
                }
                if (!autoplay && watched) autoplay = watched->FindComponent<Scenes::GameAutoplay>();
                if (autoplay && !watchdog.Check(autoplay->machines)) {
                    stalled = true;
                    break;
                }
            }
            code = game.QuitRequested() ? game.Finish() : 1;
            if (autoplay) gameOver = autoplay->MatchesOver();
            gameS += static_cast<double>(Engine::Time::GameTimeMs()) / 1000.0;
        }
        if (stalled) ++soak.stalls;
        if (stalled || code != 0 || gameOver < want) ++failedGames;
        std::printf("game %d seed %u: %d of %d matches, exit %d%s, hash %016llx\n", games, gameSeed, gameOver, want, code,
                    stalled ? ", STALLED" : "", static_cast<unsigned long long>(soak.game.value));
        std::fflush(stdout);
        over += std::max(gameOver, 1);  // a game that ended early still counts, so the soak ends
    }
    const double wallS = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Engine::Preferences::Close();
    Engine::Log::SetObserver({});
    std::filesystem::remove_all(dir);

    std::printf("games                 %d (%d failed)\n", games, failedGames);
    std::printf("matches over          %d of %d\n", over, matches);
    std::printf("wall time             %.1f s\n", wallS);
    std::printf("game time             %.0f s\n", gameS);
    std::printf("stalls                %d\n", soak.stalls);
    std::printf("error lines           %d (%d unexpected)\n", soak.errorLines, soak.unexpected);
    std::printf("longest quiet stretch %.1f s of game time in a state that does not wait for the player\n",
                soak.longestQuietMs / 1000.0);
    std::printf("final state hash      %016llx\n", static_cast<unsigned long long>(soak.total.value));
    const bool ok = failedGames == 0 && soak.unexpected == 0 && over >= matches;
    std::printf("%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
