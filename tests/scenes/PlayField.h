// Test fixture: a headless game with the arena and wrestler layers built the
// way the sandbox builds them, on a real Box2D world, and their two meta
// models in hand.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/Physics.h"
#include "scenes/ArenaLayers.h"
#include "foundation/Events/Wire.h"
#include "scenes/WrestlerLayers.h"
#include "tests/support/TestGame.h"

namespace Testing {

class PlayField : public ::testing::Test {
protected:
    void SetUp() override {
        auto& scene = game.scene();
        scene.BeginBuild();
        arenas = Scenes::ArenaLayers::Build(scene);
        wrestlers = Scenes::WrestlerLayers::Build(scene);
        auto* flow = scene.CreateObject("Flow");
        Core::Events::Wire(arenas.metaModelInitedGE)
            .To(flow, [this](std::shared_ptr<Map::MetaMVVM::Model::IMapModel> m) { map = m; });
        Core::Events::Wire(wrestlers.metaModelInitedGE)
            .To(flow, [this](std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> m) {
                chars = m;
                chars->ScoresCallback() += [this](CharType t) { scores.push_back(t); };
            });
        scene.EndBuild();
        for (int i = 0; i < 10 && !(map && chars); ++i) game.Step();
        ASSERT_TRUE(map && chars) << "both meta models are announced within a few frames";
    }

    // Shows arena `index` and a pair for the game type, released one second later.
    void StartRound(int index, bool isBot) {
        wrestlers.activeMapIndex->Value = index;
        map->DestroyCommand()();
        map->SpawnCommand()(index);
        chars->DestroyCommand()();
        chars->SpawnCommand()(isBot);
        game.StepGameMs(1000);
        chars->ReleaseCommand()();
        chars->BotActiveCommand()(isBot);
    }
    Engine::SceneObject* Pair() const { return wrestlers.viewModel->CharsObject(); }
    Engine::SceneObject* Arena() const { return arenas.view->CurrentMap(); }
    std::vector<Engine::SceneObject*> Tagged(const std::string& tag) {
        std::vector<Engine::SceneObject*> out;
        for (auto* root : game.scene().Roots())
            if (root->tag == tag && !root->IsDestroyed()) out.push_back(root);
        return out;
    }

    TestGame game;
    Scenes::ArenaLayers arenas;
    Scenes::WrestlerLayers wrestlers;
    std::shared_ptr<Map::MetaMVVM::Model::IMapModel> map;
    std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> chars;
    std::vector<CharType> scores;
};

}  // namespace Testing
