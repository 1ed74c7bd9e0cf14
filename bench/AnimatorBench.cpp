// Cost of the animation system and of placing UI items: every animator of a
// canvas advanced once, and every item's screen rectangle resolved, per frame.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/animation/Animation.h"
#include "engine/core/Game.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIGraphics.h"
#include "engine/animation/Animator.h"

namespace {

// A pulsing controller: two clips leading into each other, so every advance
// samples a clip and now and then takes a transition.
const char* kPulse = R"({"entry":"Grow","states":[
  {"name":"Grow","clip":{"duration":250,"ease":"OutBack","to":{"scale":1.2,"alpha":1}},
   "transitions":[{"onEnd":true,"to":"Shrink"}]},
  {"name":"Shrink","clip":{"duration":250,"ease":"InQuad","to":{"scale":0.8,"alpha":0.5}},
   "transitions":[{"onEnd":true,"to":"Grow"}]}]})";

struct Canvas {
    Engine::Game game;
    std::vector<Engine::RectTransform*> rects;
    explicit Canvas(int panels) : game(Config()) {
        game.RegisterScene("Bench", [this, panels](Engine::Scene& s) { Build(s, panels); });
        game.LoadSceneNow("Bench");
        game.Step();
    }
    static Engine::GameConfig Config() {
        Engine::GameConfig c;
        c.virtualClock = true;
        return c;
    }
    void Build(Engine::Scene& s, int panels) {
        auto controller = Engine::AnimatorController::FromJson(nlohmann::json::parse(kPulse), "pulse");
        auto* root = s.CreateObject("Canvas");
        root->AddComponent<Engine::Canvas>();
        root->AddComponent<Engine::RectTransform>()->Stretch();
        for (int p = 0; p < panels; ++p) {
            // A panel of four animated items, each with a label: a typical popup.
            auto* panel = s.CreateObject("Panel", root);
            panel->AddComponent<Engine::RectTransform>()->Place({0.5f, 0.5f}, {600, 400});
            for (int i = 0; i < 4; ++i) {
                auto* item = s.CreateObject("Item", panel);
                auto* rt = item->AddComponent<Engine::RectTransform>();
                rt->Place({0.5f, 0.25f * i}, {300, 80});
                item->AddComponent<Engine::Animator>()->SetController(controller);
                item->AddComponent<Engine::UIImage>();
                auto* label = s.CreateObject("Label", item);
                auto* lrt = label->AddComponent<Engine::RectTransform>();
                lrt->Stretch(8);
                rects.push_back(rt);
                rects.push_back(lrt);
            }
        }
    }
};

void BM_AnimatorAdvance(benchmark::State& state) {
    Canvas c(static_cast<int>(state.range(0)));
    auto& animation = Engine::Animation::Get();
    for (auto _ : state) animation.Advance(1000.0f / 60 * 1.6f);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(animation.Count()));
}
BENCHMARK(BM_AnimatorAdvance)->Arg(4)->Arg(32);

void BM_RectTransformResolve(benchmark::State& state) {
    Canvas c(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (auto* rt : c.rects) benchmark::DoNotOptimize(rt->Resolve());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(c.rects.size()));
}
BENCHMARK(BM_RectTransformResolve)->Arg(4)->Arg(32);

}  // namespace

BENCHMARK_MAIN();
