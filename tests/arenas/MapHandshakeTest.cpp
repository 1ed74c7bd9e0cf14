// The arena layers' handshake: the widget model reaches the meta view, which
// then tells the meta view model, which announces the meta model; a disabled
// meta view holds the handshake until it is enabled again.
#include <gtest/gtest.h>

#include "arenas/MVVM/Model/MapModel.h"
#include "arenas/MVVM/View/MapView.h"
#include "arenas/MVVM/ViewModel/MapViewModel.h"
#include "arenas/MetaMVVM/Model/MapModel.h"
#include "arenas/MetaMVVM/View/MapMetaView.h"
#include "arenas/MetaMVVM/ViewModel/MapMetaViewModel.h"
#include "engine/core/Assets.h"
#include "foundation/Events/GameEventListener.h"
#include "tests/support/TestGame.h"

namespace {

using namespace ScriptableObjects::Events;

// Builds the four arena components in a small scene and connects their channels by hand. The
// handshake runs from vm's _modelInitedGE to metaView, from its _viewReadyGE to metaVm, and from
// metaVm's _modelInitedGE to the flow listener, which keeps the model. A spawn then goes from
// metaVm's _spawnGE to metaView, and from vm's _spawnGE to view.
class MapHandshakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered under the address the storage entry below uses, so spawning that entry has
        // something to build.
        Engine::AssetDatabase::Instance().RegisterTemplate("Test/Arena", [](Engine::Scene& s, Engine::SceneObject* p) {
            return s.CreateObject("TestArena", p);
        });
        auto storage = std::make_shared<Map::MapStorage>();
        // The only entry, so its id is 0; the first test expects the arena at this position.
        storage->MapData.push_back({"Test/Arena", {1, 2, 0}});
        auto& scene = game.scene();
        scene.BeginBuild();
        metaView = scene.CreateObject("MapMetaView")->AddComponent<Map::MetaMVVM::View::MapMetaView>();
        metaVm = scene.CreateObject("MapMetaViewModel")->AddComponent<Map::MetaMVVM::ViewModel::MapMetaViewModel>();
        vm = scene.CreateObject("MapViewModel")->AddComponent<Map::MVVM::ViewModel::MapViewModel>();
        view = scene.CreateObject("MapView")->AddComponent<Map::MVVM::View::MapView>();
        // Both views share one storage, so an id means the same entry to each of them.
        metaView->_mapDB = view->_mapDB = storage;
        metaView->_viewReadyGE = std::make_shared<Core::Events::GameEvent>();
        metaVm->_spawnGE = std::make_shared<Core::Events::GenericIntT0GameEvent>();
        metaVm->_destroyGE = std::make_shared<Core::Events::GameEvent>();
        metaVm->_modelInitedGE = std::make_shared<GenericMapMetaModelT0GameEvent>();
        vm->_spawnGE = std::make_shared<GenericMapDataT0GameEvent>();
        vm->_destroyGE = std::make_shared<Core::Events::GameEvent>();
        vm->_modelInitedGE = std::make_shared<GenericMapModelT0GameEvent>();

        // On an object of its own, so it hears the widget model while the meta view is switched off.
        auto* a = scene.CreateObject("Wiring")->AddComponent<GenericMapModelT0GameEventListener>();
        // The listener must hold the very channel object that vm raises; another event of the same
        // type would connect nothing.
        a->Event = vm->_modelInitedGE;
        a->Response.Add([this](auto m) { metaView->OnMapModelInitedCallback(m); });
        auto* b = metaVm->Object().AddComponent<Core::Events::GameEventListener>();
        b->Event = metaView->_viewReadyGE;
        b->Response.Add([this] { metaVm->MetaViewReadyCallback(); });
        auto* c = metaView->Object().AddComponent<Core::Events::GenericIntT0GameEventListener>();
        c->Event = metaVm->_spawnGE;
        c->Response.Add([this](int32_t id) { metaView->SpawnMapCallback(id); });
        auto* d = view->Object().AddComponent<GenericMapDataT0GameEventListener>();
        d->Event = vm->_spawnGE;
        d->Response.Add([this](Map::MapData data) { view->SpawnCallback(data); });
        auto* flow = scene.CreateObject("MapState")->AddComponent<GenericMapMetaModelT0GameEventListener>();
        flow->Event = metaVm->_modelInitedGE;
        // The count shows a repeated announcement, which the stored model alone would hide.
        flow->Response.Add([this](auto m) {
            model = m;
            ++announced;
        });
        scene.EndBuild();
    }
    // The asset database is shared by the whole process, so the template would otherwise stay
    // registered for later tests.
    void TearDown() override { Engine::AssetDatabase::Instance().Clear(); }

    // The raw pointers below lead to components in this game's scene. Google Test makes a new
    // fixture for each test, so every test starts with a game and a count of its own.
    Testing::TestGame game;
    Map::MetaMVVM::View::MapMetaView* metaView = nullptr;
    Map::MetaMVVM::ViewModel::MapMetaViewModel* metaVm = nullptr;
    Map::MVVM::ViewModel::MapViewModel* vm = nullptr;
    Map::MVVM::View::MapView* view = nullptr;
    std::shared_ptr<Map::MetaMVVM::Model::IMapModel> model;
    int announced = 0;
};

TEST_F(MapHandshakeTest, TheMetaModelIsAnnouncedOnceAfterTheWidgetModelArrived) {
    // Building the scene does not complete the handshake; that takes game steps.
    EXPECT_FALSE(metaView->Inited());
    game.Step(6);
    ASSERT_TRUE(metaView->Inited());
    EXPECT_EQ(announced, 1);
    ASSERT_TRUE(model);
    // The arena is looked up with no Step between, so the spawn has to pass through all its
    // channels before this call returns.
    model->SpawnCommand()(0);
    Engine::SceneObject* arena = view->CurrentMap();
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->name, "TestArena");
    // The template sets no position, so this one can only come from the storage entry.
    EXPECT_EQ(arena->transform.Position(), (Engine::Vec3{1, 2, 0}));
}

// The models are shared with the flow and the meta view and can outlive their
// view models: a gone view model leaves no command handler in its model, and
// the meta model a new view-ready signal replaced keeps none either.
TEST_F(MapHandshakeTest, ModelsKeepNoCommandHandlerIntoAGoneOrReplacingViewModel) {
    game.Step(6);
    ASSERT_TRUE(model);
    auto first = model;
    metaVm->MetaViewReadyCallback();
    game.Step();
    ASSERT_NE(model, first);
    EXPECT_EQ(first->SpawnCommand().Count() + first->DestroyCommand().Count(), 0u);
    EXPECT_EQ(model->SpawnCommand().Count(), 1u);

    std::shared_ptr<Map::MVVM::Model::IMapModel> widget = vm->CurrentModel();
    ASSERT_TRUE(widget);
    game.scene().Destroy(&vm->Object());
    game.scene().Destroy(&metaVm->Object());
    game.Step();
    EXPECT_EQ(widget->SpawnCommand().Count() + widget->DestroyCommand().Count(), 0u);
    EXPECT_EQ(model->SpawnCommand().Count() + model->DestroyCommand().Count(), 0u);
    model->SpawnCommand()(0);  // would call into the freed view models
    widget->DestroyCommand()();
}

TEST_F(MapHandshakeTest, ADisabledMetaViewHoldsTheHandshake) {
    // Switched off before the first step, so the widget model is announced while the meta view is
    // inactive.
    metaView->Object().SetActive(false);
    game.Step(6);
    EXPECT_FALSE(metaView->Inited());
    EXPECT_EQ(announced, 0);
    metaView->Object().SetActive(true);
    game.Step(6);
    EXPECT_TRUE(metaView->Inited());
    // The count matches an undisturbed start: the held handshake was neither lost nor repeated.
    EXPECT_EQ(announced, 1);
}

}  // namespace
