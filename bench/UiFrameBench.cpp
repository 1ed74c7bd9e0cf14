// Cost of one frame of the UI: every screen of the game shown at once (all
// seventeen, each player and colour instance: 27 show/hide machines), against
// an empty frame, both on the headless virtual clock; UI and animation only,
// no arena or wrestlers. The "Drawn" variants also draw the canvas with the
// offscreen renderer, the engine's span rasterizer (the screenshot and gallery
// path; a window draws through SDL's accelerated renderer), so they measure
// that rasterizer more than the UI. "Render" times the drawing alone (the
// frame is stepped untimed), with p50_ms and p99_ms over every frame drawn.
// Frame budget: 16.7 ms; drawing budget: 2 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/Events/Wire.h"
#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/window/GameDisplay.h"
#include "foundation/Events/GenericT0GameEvent.h"
#include "screens/Authoring/ScreenBuilders.h"
#include "screens/Model/GamePlayModel.h"
#include "screens/Model/LoadingModel.h"
#include "screens/Model/MainModel.h"
#include "screens/Model/PausePopupModel.h"
#include "screens/Model/PlayerButtonArrowPopupModel.h"
#include "screens/Model/PlayerButtonPopupModel.h"
#include "screens/Model/PressButtonPopupModel.h"
#include "screens/Model/RateUsModel.h"
#include "screens/Model/ReadyPopupModel.h"
#include "screens/Model/RetryButtonPopupModel.h"
#include "screens/Model/ScoreStarsHolderModel.h"
#include "screens/Model/ScoresPopupModel.h"
#include "screens/Model/TOSModel.h"
#include "screens/Model/WelcomePopupModel.h"
#include "screens/Model/WinsStarPopupModel.h"
#include "screens/Model/WonPopupModel.h"
#include "screens/Model/WrestlePopupModel.h"
#include "ui/View/UIBaseView.h"

namespace {

using namespace UI::MetaMVVM;
constexpr int kShows = 27;

// Shows each screen as soon as its model is announced and counts the showed callbacks.
template <class Channel, class Fn>
void ShowOnAnnounce(Engine::SceneObject* host, const std::shared_ptr<Channel>& channel, Fn show) {
    using Model = decltype(Core::Events::detail::PayloadOf(static_cast<const Channel*>(nullptr)));
    auto* listener = host->AddComponent<Core::Events::GenericT0GameEventListener<Model>>();
    listener->Event = channel;
    listener->Response.Add(std::function<void(Model)>(show));
}

void BuildAllShown(Engine::Scene& scene, int& showed) {
    Authoring::ScreenReadyChannels ready;
    auto* host = scene.CreateObject("Bench");
    auto* screens = scene.CreateObject("Screens");
    for (const auto& screen : Authoring::AllScreens()) screen.build(screens, ready);
    int* n = &showed;
    auto plain = [n](auto m) {
        m->ShowedCallback() += [n] { ++*n; };
        m->ShowCommand()();
    };
    auto popup = [n](auto m) {
        m->PopupShowedCallback() += [n] { ++*n; };
        m->ShowPopupCommand()();
    };
    auto players = [n](auto m) {
        m->ShowedCallback() += [n](PlayerButtonType) { ++*n; };
        m->ShowCommand()(PlayerButtonType::Blue);
        m->ShowCommand()(PlayerButtonType::Red);
    };
    auto colours = [n](auto m) {
        m->PopupShowedCallback() += [n](CharType) { ++*n; };
        for (auto c : {CharType::Black, CharType::Blue, CharType::Red}) m->ShowPopupCommand()(c);
    };
    ShowOnAnnounce(host, ready.loading, plain);
    ShowOnAnnounce(host, ready.main, plain);
    ShowOnAnnounce(host, ready.rateUs, plain);
    ShowOnAnnounce(host, ready.tos, plain);
    ShowOnAnnounce(host, ready.gamePlay, plain);
    ShowOnAnnounce(host, ready.pressButton, plain);
    ShowOnAnnounce(host, ready.ready, popup);
    ShowOnAnnounce(host, ready.wrestle, popup);
    ShowOnAnnounce(host, ready.retryButton, popup);
    ShowOnAnnounce(host, ready.welcome, popup);
    ShowOnAnnounce(host, ready.pause, [n](std::shared_ptr<Model::IPausePopupModel> m) {
        m->PopupShowedCallback() += [n] { ++*n; };
        m->ShowCommand()();
    });
    ShowOnAnnounce(host, ready.playerButton, players);
    ShowOnAnnounce(host, ready.playerButtonArrow, players);
    ShowOnAnnounce(host, ready.scores, colours);
    ShowOnAnnounce(host, ready.winsStar, colours);
    ShowOnAnnounce(host, ready.won, colours);
    ShowOnAnnounce(host, ready.scoreStarsHolder, [n](std::shared_ptr<Model::IScoreStarsHolderModel> m) {
        m->HolderShowedCallback() += [n](CharType) { ++*n; };
        for (auto c : {CharType::Black, CharType::Blue, CharType::Red}) m->ShowHolderCommand()(c);
    });
}

struct Bench {
    std::unique_ptr<Engine::Game> game;
    int showed = 0;

    Bench(bool screens, bool drawn) {
        Engine::Log::SetLevel(Engine::LogLevel::Off);
        Engine::GameConfig config;
        config.virtualClock = true;
        config.backend = drawn ? Engine::RenderBackend::Offscreen : Engine::RenderBackend::None;
        game = std::make_unique<Engine::Game>(config);
        Engine::InstallDisplay(*game);
        UI::View::UIBaseView::RegisterSharedChannels();
        game->RegisterScene("Bench", [this, screens](Engine::Scene& scene) {
            if (screens) BuildAllShown(scene, showed);
        });
        game->LoadSceneNow("Bench");
        // Until every show has completed (and a little longer), then steady frames.
        for (int i = 0; i < 1200 && (screens && showed < kShows); ++i) game->Step();
        game->StepFrames(30);
    }
};

void RunFrames(benchmark::State& state, bool screens, bool drawn) {
    Bench bench(screens, drawn);
    if (screens && bench.showed < kShows) {
        state.SkipWithError("not every screen finished showing");
        return;
    }
    for (auto _ : state) {
        bench.game->Step();
        if (drawn) bench.game->RenderFrame();
    }
    state.counters["shown"] = bench.showed;
}

void BM_AllScreensFrameRender(benchmark::State& state) {
    Bench bench(true, true);
    if (bench.showed < kShows) {
        state.SkipWithError("not every screen finished showing");
        return;
    }
    std::vector<double> ms;
    ms.reserve(10000);
    for (auto _ : state) {
        bench.game->Step();
        const auto start = std::chrono::steady_clock::now();
        bench.game->RenderFrame();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        ms.push_back(s * 1000);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

void BM_EmptyFrame(benchmark::State& state) { RunFrames(state, false, false); }
void BM_AllScreensShownFrame(benchmark::State& state) { RunFrames(state, true, false); }
void BM_EmptyFrameDrawn(benchmark::State& state) { RunFrames(state, false, true); }
void BM_AllScreensShownFrameDrawn(benchmark::State& state) { RunFrames(state, true, true); }

}  // namespace

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllScreensShownFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrameDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllScreensShownFrameDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllScreensFrameRender)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(500);

BENCHMARK_MAIN();
