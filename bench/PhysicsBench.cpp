// One physics frame of a released wrestler pair in an arena: through the
// engine (Physics2D::Simulate: pending creations, b2World::Step, transforms
// written back, contacts delivered to the limbs) against a bare Box2D world
// holding copies of the same bodies, fixtures and joints, with the engine's
// contact filter and sensor flags and a listener that buffers contacts the
// way the engine's does (bench/BareWorld.h), so both do the same Box2D work.
//
// The arena index is the benchmark's argument. Both worlds start from the
// same state and are rebuilt every kStepsPerRun steps (outside the timing),
// so both measure the same stretch of play: the pair falling, landing and
// settling on the floor. A first, untimed stretch records any change the
// game's hooks make to the bodies on the way (`replayed` counts them; with no
// match flows in this scene there are usually none) and the copy replays them
// at the same steps, so the two stay in the same poses bit for bit; every
// case checks that at the end of each stretch and fails if not.
#include <benchmark/benchmark.h>
// Box2D directly, and the engine's world through engine/physics/internal/PhysicsInternal.h:
// this bench measures the engine against bare Box2D.
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/BareWorld.h"
#include "engine/core/Assets.h"
#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/physics/internal/PhysicsInternal.h"
#include "engine/core/Time.h"
#include "engine/window/GameDisplay.h"
#include "foundation/Bootstrap/GameStartup.h"
#include "foundation/Events/GameEvent.h"
#include "scenes/ArenaLayers.h"
#include "scenes/AssetPaths.h"
#include "scenes/WrestlerLayers.h"
#include "wrestlers/MVVM/ViewModel/CharsViewModel.h"

namespace {

constexpr int kStepsPerRun = 250;  // 5 s of game time

// A game with one arena and a one-player pair, released and a few frames on.
struct EngineScene {
    std::unique_ptr<Engine::Game> game;
    Engine::Physics2D* physics = nullptr;

    explicit EngineScene(int arenaIndex) {
        Engine::Log::SetLevel(Engine::LogLevel::Error);
        Engine::GameConfig config;
        config.virtualClock = true;
        game = std::make_unique<Engine::Game>(config);
        Engine::InstallDisplay(*game);
        game->RegisterScene("Bench", [arenaIndex](Engine::Scene& scene) {
            Engine::Time::SetTimeScale(Core::GameStartup::kTimeScale);
            const Map::ArenaCatalog& catalog = Scenes::ArenaLayers::Catalog();
            Scenes::WrestlerLayers::Build(scene);  // registers the pair templates
            auto& db = Engine::AssetDatabase::Instance();
            const auto& arena = catalog.arenas[size_t(arenaIndex)];
            db.Instantiate(arena.address, scene, arena.position);
            db.Instantiate(Chars::MVVM::ViewModel::CharsViewModel::kOnePlayerCharsAddress, scene, arena.charsPosition);
        });
        game->LoadSceneNow("Bench");
        // The pair's limbs start and its models join, with no physics step:
        // Box2D keeps warm-start impulses in joints and contacts that a copy
        // cannot carry over, so both worlds start from rest and then step
        // exactly alike.
        Engine::Time::SetTimeScale(0);
        game->StepFrames(5);
        Engine::Time::SetTimeScale(Core::GameStartup::kTimeScale);
        Engine::AssetDatabase::Instance().Get<Core::Events::GameEvent>(Scenes::AssetPaths::kReleaseCharsGE)->Raise("bench");
        physics = &Engine::Physics2D::Get();
        physics->CreatePending();
    }
};

// The stretch an arena plays, recorded once on an engine scene of its own.
const Bench::Stretch& StretchOf(int arena) {
    static std::vector<std::unique_ptr<Bench::Stretch>> stretches(64);
    auto& stretch = stretches.at(size_t(arena));
    if (!stretch) {
        stretch = std::make_unique<Bench::Stretch>();
        EngineScene scene(arena);
        Bench::StretchRecorder recorder;
        recorder.Start(Engine::PhysicsAccess::World(*scene.physics), *scene.physics, *stretch);
        for (int i = 0; i < kStepsPerRun; ++i) {
            recorder.BeforeStep(Engine::PhysicsAccess::World(*scene.physics));
            scene.physics->Simulate(Engine::Physics2D::kFixedStep);
            recorder.AfterStep();
        }
        stretch->poses.push_back(Bench::PoseSum(Bench::BodiesOf(Engine::PhysicsAccess::World(*scene.physics))));  // after the last step
    }
    return *stretch;
}

struct Pair {
    int arena = 0;
    std::unique_ptr<EngineScene> engine;
    std::unique_ptr<Bench::StretchPlayer> bare;
    int steps = 0;
    void Rebuild(bool withEngine) {
        engine.reset();  // one game at a time
        const Bench::Stretch& stretch = StretchOf(arena);
        if (withEngine) engine = std::make_unique<EngineScene>(arena);
        bare = std::make_unique<Bench::StretchPlayer>(stretch);
        steps = 0;
    }
    void EngineStep() { engine->physics->Simulate(Engine::Physics2D::kFixedStep); }
    void BareStep() { bare->Step(); }
    // The engine's world (when it runs) and the copy against the recorded
    // stretch: the same poses bit for bit.
    bool OnTrack() const {
        const Bench::Stretch& stretch = StretchOf(arena);
        if (engine && Bench::PoseSum(Bench::BodiesOf(Engine::PhysicsAccess::World(*engine->physics))) != stretch.poses[size_t(steps)])
            return false;
        return bare->OnTrack();
    }
};

bool StartPair(benchmark::State& state, Pair& pair, bool withEngine) {
    pair.arena = int(state.range(0));
    if (size_t(pair.arena) >= Scenes::ArenaLayers::Catalog().arenas.size()) {
        state.SkipWithError("no such arena in the catalog");
        return false;
    }
    pair.Rebuild(withEngine);
    return true;
}

// At the end of a stretch (timing paused): fails the case unless it stayed
// on the recorded poses, else starts the next one.
bool NextStretch(benchmark::State& state, Pair& pair, bool withEngine) {
    state.PauseTiming();
    if (!pair.OnTrack()) {
        state.SkipWithError("a stretch left the recorded poses: the copy is not stepping the engine's world");
        return false;
    }
    pair.Rebuild(withEngine);
    state.ResumeTiming();
    return true;
}

template <bool kEngine>
void BM_PhysicsFrame(benchmark::State& state) {
    Pair pair;
    if (!StartPair(state, pair, kEngine)) return;
    for (auto _ : state) {
        if (pair.steps == kStepsPerRun && !NextStretch(state, pair, kEngine)) return;
        if (kEngine) pair.EngineStep();
        else pair.BareStep();
        ++pair.steps;
    }
    state.counters["bodies"] = double(pair.bare->Bare().World().GetBodyCount());
}

// Both in one loop, same steps (taking turns at going first), and the ratio
// of their times. Every stretch is the same, so each step of it is timed many
// times: `ratio_min` takes the fastest time of each step on each side, which
// a busy machine's interruptions do not reach.
void BM_EngineOverBare(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Pair pair;
    if (!StartPair(state, pair, true)) return;
    double engineNs = 0, bareNs = 0;
    std::vector<double> engineMin(kStepsPerRun, 1e300), bareMin(kStepsPerRun, 1e300);
    int64_t steps = 0, engineContacts = 0, bareContacts = 0;
    for (auto _ : state) {
        if (pair.steps == kStepsPerRun && !NextStretch(state, pair, true)) return;
        const bool engineFirst = (pair.steps & 1) == 0;
        auto t0 = Clock::now();
        if (engineFirst) pair.EngineStep();
        else pair.BareStep();
        auto t1 = Clock::now();
        if (engineFirst) pair.BareStep();
        else pair.EngineStep();
        auto t2 = Clock::now();
        const double first = std::chrono::duration<double, std::nano>(t1 - t0).count();
        const double second = std::chrono::duration<double, std::nano>(t2 - t1).count();
        const double e = engineFirst ? first : second, b = engineFirst ? second : first;
        engineNs += e;
        bareNs += b;
        engineMin[size_t(pair.steps)] = std::min(engineMin[size_t(pair.steps)], e);
        bareMin[size_t(pair.steps)] = std::min(bareMin[size_t(pair.steps)], b);
        engineContacts += Engine::PhysicsAccess::World(*pair.engine->physics).GetContactCount();
        bareContacts += pair.bare->Bare().World().GetContactCount();
        ++steps;
        ++pair.steps;
    }
    double engineMinSum = 0, bareMinSum = 0;
    for (size_t i = 0; i < engineMin.size(); ++i)
        if (engineMin[i] < 1e300 && bareMin[i] < 1e300) engineMinSum += engineMin[i], bareMinSum += bareMin[i];
    state.counters["engine_ns"] = benchmark::Counter(engineNs, benchmark::Counter::kAvgIterations);
    state.counters["bare_ns"] = benchmark::Counter(bareNs, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = bareNs > 0 ? engineNs / bareNs : 0;
    state.counters["ratio_min"] = bareMinSum > 0 ? engineMinSum / bareMinSum : 0;
    state.counters["contacts"] = steps ? double(engineContacts) / double(steps) : 0;
    state.counters["bare_contacts"] = steps ? double(bareContacts) / double(steps) : 0;
    state.counters["replayed"] = double(StretchOf(pair.arena).commands.size());  // game changes per stretch
}

// Each alone: a flat box floor, an edge-chain floor (Dunes) and the last one.
BENCHMARK(BM_PhysicsFrame<true>)->Name("PhysicsFrame/Engine")->Arg(0)->Arg(15)->Arg(23)->MinTime(1.0);
BENCHMARK(BM_PhysicsFrame<false>)->Name("PhysicsFrame/BareBox2D")->Arg(0)->Arg(15)->Arg(23)->MinTime(1.0);
// The ratio over every arena of the shipped catalog (24).
BENCHMARK(BM_EngineOverBare)->DenseRange(0, 23)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
