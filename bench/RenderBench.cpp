// Cost of drawing a frame with the offscreen renderer (the screenshot and
// gallery path, 1280 x 720), and the peak memory of whole runs.
//
//   MatchFrame        the real game scene in a round, autoplayed: a game frame
//                     is stepped untimed, then its drawing is timed (the camera
//                     follows the wrestlers, so the backdrop moves)
//   MatchFrameStill   the same round frame drawn again and again (the backdrop
//                     and arena come from the static layer's cache)
//   SavePng           encoding and writing one screenshot of that frame
//   PeakRss/...       runs the game program once (headless; headless with a
//                     screenshot; the gallery) and reports its maximum RSS
//
// Drawing times are per frame; the p50_ms and p99_ms counters are over every
// frame drawn (wall time), p50_cpu_ms and p99_cpu_ms the same in this thread's
// processor time, which a busy machine's preemptions do not inflate.
// Budget: 2 ms a frame, 25 MB of peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/ui/UIInput.h"
#include "engine/window/GameDisplay.h"
#include "scenes/GameAutoplay.h"
#include "scenes/Scenes.h"

namespace {

namespace fs = std::filesystem;

fs::path TempDir(const std::string& what) {
    auto dir = fs::temp_directory_path() / ("gf-render-bench-" + what + "-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

// The game scene, autoplayed, stepped into the first match and two seconds on.
struct Match {
    fs::path dir = TempDir("match");
    std::unique_ptr<Engine::Game> game;

    Match() {
        Engine::Log::SetLevel(Engine::LogLevel::Off);
        Engine::Preferences::Open((dir / "prefs.sqlite").string());
        Engine::GameConfig config;
        config.virtualClock = true;
        config.backend = Engine::RenderBackend::Offscreen;
        game = std::make_unique<Engine::Game>(config);
        Engine::InstallDisplay(*game);
        Engine::UIInput::Get();
        Scenes::GameOptions options;
        options.seed = 7;
        Scenes::GameAutoplay::Settings play;
        play.seed = 7;
        play.matches = 1000;
        options.autoplay = play;
        Scenes::RegisterScenes(*game, options);
        game->LoadSceneNow("Startup");
        for (int i = 0; i < 60 * 120 && !InMatch(); ++i) game->Step();
        game->StepFrames(120);
    }
    ~Match() {
        game.reset();
        Engine::Preferences::Close();
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    bool InMatch() const {
        auto* scene = game->ActiveScene();
        auto* autoplay = scene ? scene->FindComponent<Scenes::GameAutoplay>() : nullptr;
        return autoplay && autoplay->MatchesStarted() > 0;
    }
};

void Percentiles(benchmark::State& state, const char* name, std::vector<double>& ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters[std::string("p50_") + name] = ms[ms.size() / 2];
    state.counters[std::string("p99_") + name] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

// This thread's processor time, which a busy machine's preemptions leave out.
double ThreadCpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void DrawFrames(benchmark::State& state, bool step) {
    Match match;
    if (!match.InMatch()) {
        state.SkipWithError("the autoplayed game did not reach a match");
        return;
    }
    std::vector<double> ms, cpu;
    ms.reserve(20000);
    cpu.reserve(20000);
    for (auto _ : state) {
        if (step) match.game->Step();
        const double cpuStart = ThreadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        match.game->RenderFrame();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu.push_back(ThreadCpuMs() - cpuStart);
        state.SetIterationTime(s);
        ms.push_back(s * 1000);
    }
    Percentiles(state, "ms", ms);
    Percentiles(state, "cpu_ms", cpu);
    auto& r = Engine::GetRenderer(*match.game);
    state.counters["static_hits"] = r.StaticLayerHits();
    state.counters["static_draws"] = r.StaticLayerDraws();
}

void BM_MatchFrame(benchmark::State& state) { DrawFrames(state, true); }
void BM_MatchFrameStill(benchmark::State& state) { DrawFrames(state, false); }

void BM_SavePng(benchmark::State& state) {
    Match match;
    match.game->RenderFrame();
    const std::string path = (match.dir / "shot.png").string();
    for (auto _ : state) benchmark::DoNotOptimize(Engine::GetRenderer(*match.game).SavePng(path));
    state.counters["bytes"] = static_cast<double>(fs::file_size(path));
}

// Runs the game program (beside this bench in the build tree) with `args`,
// and reports its maximum resident set.
void PeakRss(benchmark::State& state, std::vector<std::string> args) {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "grapple-fiesta";
    if (!fs::exists(program)) {
        state.SkipWithError(("no game program at " + program.string()).c_str());
        return;
    }
    const fs::path dir = TempDir("rss");
    // "DIR" at the start of an argument stands for the bench's own temporary folder.
    for (auto& a : args)
        if (a.rfind("DIR", 0) == 0) a = dir.string() + a.substr(3);
    args.insert(args.end(), {"--prefs", (dir / "prefs.sqlite").string(), "--log-level", "off"});
    double peakMb = 0;
    for (auto _ : state) {
        const pid_t child = ::fork();
        if (child == 0) {
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
            ::setenv("SDL_AUDIODRIVER", "dummy", 0);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        int status = 0;
        rusage usage{};
        if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game program failed");
            break;
        }
        peakMb = std::max(peakMb, usage.ru_maxrss / 1024.0);
    }
    state.counters["peak_rss_MB"] = peakMb;
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

void BM_PeakRssHeadless(benchmark::State& state) { PeakRss(state, {"--headless", "--frames", "600"}); }
void BM_PeakRssScreenshot(benchmark::State& state) {
    PeakRss(state, {"--headless", "--frames", "600", "--screenshot", "DIR/shot.png"});
}
void BM_PeakRssGallery(benchmark::State& state) { PeakRss(state, {"--gallery", "DIR/gallery"}); }

}  // namespace

BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2000);
BENCHMARK(BM_MatchFrameStill)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2000);
BENCHMARK(BM_SavePng)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_PeakRssHeadless)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PeakRssScreenshot)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PeakRssGallery)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
