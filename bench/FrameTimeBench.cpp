// Frame time over long headless runs on the virtual clock (log off): the
// whole game played by the autoplay player (flows, UI, bot; one- and
// two-player matches in turn, pauses) and the sandbox with autoplay. Every
// frame is timed on its own, round restarts included; the counters give the
// median, p90, p99 and the longest frame in microseconds, p99 over the median
// (the goal is 3 or less), the same for the frames of a round (a pair on
// show: the menus and popups between rounds are much cheaper frames, so the
// whole run's median mixes two kinds of frame) and for the frames around a
// pair change (from three frames before a new pair reports itself to one
// frame after). The cpu_ counters give the same spread in this thread's
// processor time (steadier on a loaded machine), for the whole run, for the
// frames of a round, and for those split by how many fixed steps the frame
// ran (cpu_round_0step_, 1step_, 2step_: at the game's time scale a frame
// runs one or two physics steps), and for those split by whether any
// wrestler's body was awake after the frame (cpu_round_asleep_, awake_: Box2D
// puts bodies at rest to sleep, and a sleeping pair costs no solver work).
// box2d_ is the time Box2D reports for its own steps in each frame (wall
// clock, whole microseconds), not_box2d_ the rest of the frame, and
// box2d_floor_ the frames with that rest replaced by its median: its
// p99_over_p50 is the ratio a perfectly even frame loop around these physics
// steps would give.
// Runs draw nothing, except GameAutoplayFramesDrawn: the same game, each
// frame also drawn by the offscreen renderer at 1280 x 720 (10,000 frames).
//
//   bench_FrameTimeBench [--benchmark_filter=Game]
#include <benchmark/benchmark.h>
// Box2D directly, and the engine's world through engine/physics/internal/PhysicsInternal.h:
// this bench measures the engine against bare Box2D.
#include <box2d/box2d.h>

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
#include "engine/physics/internal/PhysicsInternal.h"
#include "engine/core/Preferences.h"
#include "engine/ui/UIInput.h"
#include "engine/window/GameDisplay.h"
#include "scenes/GameAutoplay.h"
#include "scenes/Sandbox.h"
#include "scenes/Scenes.h"
#include "wrestlers/MVVM/ViewModel/CharsViewModel.h"

namespace {

constexpr int64_t kWarmupFrames = 600;  // scene load, the first menus and the first round
constexpr int64_t kFrames = 30000;      // about 8 minutes of real time at 60 frames a second

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(i), v.end());
    return v[i];
}

Engine::GameConfig HeadlessConfig(Engine::RenderBackend backend = Engine::RenderBackend::None) {
    Engine::Log::SetLevel(Engine::LogLevel::Off);
    Engine::GameConfig config;
    config.virtualClock = true;
    config.backend = backend;
    return config;
}

// Counts the fixed steps, so each frame can be sorted by how many it ran, and
// adds up the time Box2D reports for its own steps (its profile, read after
// the physics system has stepped: this system is added later, so it runs later).
struct FixedStepCounter : Engine::FrameSystem {
    int64_t steps = 0;
    double box2dMs = 0;
    void FixedStep() override {
        ++steps;
        box2dMs += Engine::PhysicsAccess::World(Engine::Physics2D::Get()).GetProfile().step;
    }
};

// Whether any moving body of the world is awake (read outside the timed part).
bool AnyBodyAwake() {
    for (const b2Body* b = Engine::PhysicsAccess::World(Engine::Physics2D::Get()).GetBodyList(); b; b = b->GetNext())
        if (b->GetType() != b2_staticBody && b->IsEnabled() && b->IsAwake()) return true;
    return false;
}

// Processor time of this thread: on a loaded machine the wall clock of a
// frame also counts the time the thread waited for a processor.
double ThreadCpuUs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

// The thread clock is a system call (about a microsecond, not in the vDSO):
// the median of back-to-back reads is taken off every frame, so the constant
// does not flatten the ratio.
double ThreadCpuOverheadUs() {
    std::vector<double> d;
    for (int i = 0; i < 2001; ++i) {
        const double a = ThreadCpuUs();
        d.push_back(ThreadCpuUs() - a);
    }
    std::nth_element(d.begin(), d.begin() + 1000, d.end());
    return d[1000];
}

// Median, p90, p99 and the ratio p99 / median of `v` under `prefix`.
void Spread(benchmark::State& state, const std::string& prefix, const std::vector<double>& v) {
    const double p50 = Percentile(v, 0.5), p99 = Percentile(v, 0.99);
    state.counters[prefix + "frames"] = static_cast<double>(v.size());
    state.counters[prefix + "p50_us"] = p50;
    state.counters[prefix + "p90_us"] = Percentile(v, 0.9);
    state.counters[prefix + "p99_us"] = p99;
    state.counters[prefix + "max_us"] = v.empty() ? 0 : *std::max_element(v.begin(), v.end());
    state.counters[prefix + "p99_over_p50"] = p50 > 0 ? p99 / p50 : 0;
}

// Times `frames` frames after the warm-up and fills the counters.
void TimeFrames(benchmark::State& state, Engine::Game& game, int64_t frames = kFrames, bool draw = false) {
    auto& stepCounter = game.GetOrAddSystem<FixedStepCounter>();
    const double cpuOverhead = ThreadCpuOverheadUs();
    state.counters["cpu_clock_overhead_us"] = cpuOverhead;
    Engine::Ref<Chars::MVVM::ViewModel::CharsViewModel> vm;
    Engine::SceneObject* lastPair = nullptr;
    auto pairChanged = [&] {
        if (!vm && game.ActiveScene()) vm = game.ActiveScene()->FindComponent<Chars::MVVM::ViewModel::CharsViewModel>();
        Engine::SceneObject* pair = vm ? vm->CharsObject() : nullptr;
        const bool changed = pair && pair != lastPair;
        lastPair = pair;
        return changed;
    };
    for (int64_t f = 0; f < kWarmupFrames; ++f) {
        game.Step();
        pairChanged();
    }

    std::vector<double> us, inRound, cpu, cpuRound, box2d;
    std::vector<double> cpuRoundBySteps[3];  // frames of a round with 0, 1, 2+ fixed steps
    std::vector<double> cpuRoundByAwake[2];  // frames of a round with the pair asleep, awake
    std::vector<int64_t> arrivals;
    us.reserve(static_cast<size_t>(frames));
    inRound.reserve(static_cast<size_t>(frames));
    cpu.reserve(static_cast<size_t>(frames));
    cpuRound.reserve(static_cast<size_t>(frames));
    for (auto _ : state) {
        for (int64_t f = 0; f < frames && !game.QuitRequested(); ++f) {
            const int64_t stepsBefore = stepCounter.steps;
            stepCounter.box2dMs = 0;
            const double cpuStart = ThreadCpuUs();
            const auto start = std::chrono::steady_clock::now();
            game.Step();
            if (draw) game.RenderFrame();
            const auto end = std::chrono::steady_clock::now();
            cpu.push_back(std::max(0.0, ThreadCpuUs() - cpuStart - cpuOverhead));
            us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            box2d.push_back(stepCounter.box2dMs * 1000);
            if (pairChanged()) arrivals.push_back(f);
            if (lastPair) {
                inRound.push_back(us.back());
                cpuRound.push_back(cpu.back());
                cpuRoundBySteps[std::min<int64_t>(2, stepCounter.steps - stepsBefore)].push_back(cpu.back());
                cpuRoundByAwake[AnyBodyAwake() ? 1 : 0].push_back(cpu.back());
            }
        }
    }
    std::vector<double> restart;
    for (int64_t a : arrivals)
        for (int64_t f = std::max<int64_t>(0, a - 3); f <= a + 1 && f < static_cast<int64_t>(us.size()); ++f)
            restart.push_back(us[static_cast<size_t>(f)]);

    const double p50 = Percentile(us, 0.5), p99 = Percentile(us, 0.99);
    state.counters["frames"] = static_cast<double>(us.size());
    state.counters["p50_us"] = p50;
    state.counters["p90_us"] = Percentile(us, 0.9);
    state.counters["p99_us"] = p99;
    state.counters["max_us"] = us.empty() ? 0 : *std::max_element(us.begin(), us.end());
    state.counters["p99_over_p50"] = p50 > 0 ? p99 / p50 : 0;
    const double r50 = Percentile(inRound, 0.5), r99 = Percentile(inRound, 0.99);
    state.counters["round_frames"] = static_cast<double>(inRound.size());
    state.counters["round_p50_us"] = r50;
    state.counters["round_p99_us"] = r99;
    state.counters["round_p99_over_p50"] = r50 > 0 ? r99 / r50 : 0;
    Spread(state, "cpu_", cpu);
    Spread(state, "cpu_round_", cpuRound);
    for (int k = 0; k < 3; ++k) Spread(state, "cpu_round_" + std::to_string(k) + "step_", cpuRoundBySteps[k]);
    Spread(state, "cpu_round_asleep_", cpuRoundByAwake[0]);
    Spread(state, "cpu_round_awake_", cpuRoundByAwake[1]);
    // The ratio if all but Box2D's own steps took the same time every frame
    // (that part replaced by its median): the lowest ratio that making our
    // own code even could reach while the physics runs as it does.
    std::vector<double> rest(us.size()), floor(us.size());
    for (size_t i = 0; i < us.size(); ++i) rest[i] = std::max(0.0, us[i] - box2d[i]);
    const double restMedian = Percentile(rest, 0.5);
    for (size_t i = 0; i < us.size(); ++i) floor[i] = restMedian + box2d[i];
    Spread(state, "box2d_", box2d);
    Spread(state, "not_box2d_", rest);
    Spread(state, "box2d_floor_", floor);
    state.counters["restarts"] = static_cast<double>(arrivals.size());
    state.counters["restart_p50_us"] = Percentile(restart, 0.5);
    state.counters["restart_max_us"] = restart.empty() ? 0 : *std::max_element(restart.begin(), restart.end());
}

// The whole game autoplayed; `drawn` also draws every frame with the
// offscreen renderer at 1280 x 720, the whole frame a player waits for.
void GameAutoplayFrames(benchmark::State& state, bool drawn) {
    const auto dir = std::filesystem::temp_directory_path() / ("gf-frametime-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Engine::Preferences::Open((dir / "prefs.sqlite").string());
    {
        Scenes::GameOptions options;
        options.seed = 1;
        Scenes::GameAutoplay::Settings play;
        play.seed = 1;
        play.matches = 100000;  // never runs out
        play.alternateGameTypes = true;
        play.pauseChancePerSecond = 0.05;
        play.pauseMainChance = 0.1;
        options.autoplay = play;
        Engine::Game game(HeadlessConfig(drawn ? Engine::RenderBackend::Offscreen : Engine::RenderBackend::None));
        Engine::InstallDisplay(game);
        Engine::UIInput::Get();
        Scenes::RegisterScenes(game, options);
        game.LoadSceneNow("Startup");
        TimeFrames(state, game, drawn ? kFrames / 3 : kFrames, drawn);
    }
    Engine::Preferences::Close();
    std::filesystem::remove_all(dir);
}

void BM_GameAutoplayFrames(benchmark::State& state) { GameAutoplayFrames(state, false); }
void BM_GameAutoplayFramesDrawn(benchmark::State& state) { GameAutoplayFrames(state, true); }
BENCHMARK(BM_GameAutoplayFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameAutoplayFramesDrawn)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SandboxAutoplayFrames(benchmark::State& state) {
    Engine::Game game(HeadlessConfig());
    Engine::InstallDisplay(game);
    Scenes::Sandbox::Register(game, static_cast<int>(state.range(0)), false, 1u);
    game.LoadSceneNow(Scenes::Sandbox::kSceneName);
    TimeFrames(state, game);
}
BENCHMARK(BM_SandboxAutoplayFrames)->Arg(0)->Arg(15)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
