// Cost of one frame of the loop: empty, with 500 updating components, with
// 1000 waiting tasks, with both, and with 500 updating among 5000 that have
// no per-frame hook (as the game's channel listeners; the loop should not
// pay for those) (the budget is 16.7 ms a frame).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/window/GameDisplay.h"

namespace {

// A component with a little per-frame work, like a view following its model.
class Spinner : public Engine::Component {
public:
    float speed = 90;
    void Update() override { GetTransform().localRotation += speed * Engine::Time::DeltaTime(); }
};

// Only lifecycle hooks, like a channel listener.
class Idle : public Engine::Component {
public:
    void OnEnable() override {}
};

bool g_never = false;

Engine::Task WaitForever() { co_await Engine::WaitUntil([] { return g_never; }); }
Engine::Task WaitLong() { co_await Engine::Delay(1'000'000'000); }

std::unique_ptr<Engine::Game> MakeGame(int components, int tasks, int idle = 0) {
    Engine::Log::SetLevel(Engine::LogLevel::Off);
    Engine::GameConfig config;
    config.virtualClock = true;
    auto game = std::make_unique<Engine::Game>(config);
    Engine::InstallDisplay(*game);
    game->RegisterScene("Bench", [components, idle](Engine::Scene& scene) {
        for (int i = 0; i < idle; ++i) scene.CreateObject("Idle")->AddComponent<Idle>();
        for (int i = 0; i < components; ++i) {
            auto* parent = i % 10 == 0 ? nullptr : scene.Find("Group" + std::to_string(i / 10));
            auto* o = scene.CreateObject(i % 10 == 0 ? "Group" + std::to_string(i / 10) : "Item", parent);
            o->AddComponent<Spinner>();
        }
    });
    game->LoadSceneNow("Bench");
    game->Step();  // Start runs in the first frame; measure steady frames
    for (int i = 0; i < tasks; ++i) (i % 2 == 0 ? WaitForever() : WaitLong()).Detach();
    game->Step();
    return game;
}

void RunFrames(benchmark::State& state, int components, int tasks, int idle = 0) {
    auto game = MakeGame(components, tasks, idle);
    for (auto _ : state) game->Step();
    state.counters["waits"] = double(game->GetScheduler().PendingWaits());
}

void BM_EmptyFrame(benchmark::State& state) { RunFrames(state, 0, 0); }
void BM_Frame500Components(benchmark::State& state) { RunFrames(state, 500, 0); }
void BM_Frame1000WaitingTasks(benchmark::State& state) { RunFrames(state, 0, 1000); }
void BM_Frame500Components1000Tasks(benchmark::State& state) { RunFrames(state, 500, 1000); }
void BM_Frame500Among5000Idle(benchmark::State& state) { RunFrames(state, 500, 0, 5000); }

}  // namespace

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_Frame500Components)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_Frame1000WaitingTasks)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_Frame500Components1000Tasks)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_Frame500Among5000Idle)->Unit(benchmark::kMicrosecond)->Repetitions(5);

BENCHMARK_MAIN();
