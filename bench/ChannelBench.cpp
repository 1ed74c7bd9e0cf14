// Cost of raising a channel with 1, 10 and 100 listeners, each with one
// response callback: the payload-free GameEvent and a typed kind (int).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Game.h"
#include "engine/window/GameDisplay.h"
#include "foundation/Events/Channels.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/Events/GameEventListener.h"

namespace {

// Wires `listeners` components to one new channel, each on its own object with its own copy of the
// settings. Event and Response are both set before EndBuild, so the build closes with every
// listener complete. Zero listeners gives a channel with nothing attached.
template <class Channel, class Listener, class Callback>
std::shared_ptr<Channel> BuildChannel(Engine::Scene& scene, int listeners, Callback callback) {
    auto channel = std::make_shared<Channel>();
    scene.BeginBuild();
    for (int i = 0; i < listeners; ++i) {
        auto* l = scene.CreateObject("Listener")->AddComponent<Listener>();
        l->Event = channel;
        l->Response.Add(callback);
    }
    scene.EndBuild();
    return channel;
}

void BM_RaiseGameEvent(benchmark::State& state) {
    Engine::GameConfig config;
    config.virtualClock = true;
    Engine::Game game(config);
    Engine::InstallDisplay(game);
    // The scene loads empty because BuildChannel fills it afterwards, when the listener count and
    // callback are at hand.
    game.RegisterScene("Bench", [](Engine::Scene&) {});
    game.LoadSceneNow("Bench");
    int64_t heard = 0;
    auto channel = BuildChannel<Core::Events::GameEvent, Core::Events::GameEventListener>(
        *game.ActiveScene(), static_cast<int>(state.range(0)), [&heard] { ++heard; });
    // Only the raise is timed; the game is never stepped here, so no frame work enters the figure.
    for (auto _ : state) channel->Raise("Bench");
    benchmark::DoNotOptimize(heard);
    // Counts callbacks, not raises: 1,000 iterations with 100 listeners report 100,000 items, so
    // rates compare across listener counts.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RaiseIntChannel(benchmark::State& state) {
    Engine::GameConfig config;
    config.virtualClock = true;
    Engine::Game game(config);
    Engine::InstallDisplay(game);
    game.RegisterScene("Bench", [](Engine::Scene&) {});
    game.LoadSceneNow("Bench");
    // Needs 64 bits: 10,000 raises to 100 listeners already add up to 5,000,500,000.
    int64_t sum = 0;
    auto channel = BuildChannel<Core::Events::GenericIntT0GameEvent, Core::Events::GenericIntT0GameEventListener>(
        *game.ActiveScene(), static_cast<int>(state.range(0)), [&sum](int32_t v) { sum += v; });
    int32_t value = 0;
    // The payload changes on each raise, starting at 1.
    for (auto _ : state) channel->Raise(++value, "Bench");
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

// Each Arg reaches the function as state.range(0), the listener count.
BENCHMARK(BM_RaiseGameEvent)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_RaiseIntChannel)->Arg(1)->Arg(10)->Arg(100);

BENCHMARK_MAIN();
