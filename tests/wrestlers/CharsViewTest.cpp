// The pair layer without physics: CharsView joins two wrestler models, fans
// out pair commands in order and reports a head on the ground as the other
// side's score; CharsViewModel spawns by game type and destroys the pair.
#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "tests/support/TestGame.h"
#include "tests/wrestlers/ChannelLog.h"
#include "wrestlers/MVVM/Model/CharModel.h"
#include "wrestlers/MVVM/Model/ICharModel.h"
#include "wrestlers/MVVM/Model/ICharsModel.h"
#include "wrestlers/MVVM/View/CharsView.h"
#include "wrestlers/MVVM/ViewModel/CharViewModel.h"
#include "wrestlers/MVVM/ViewModel/CharsViewModel.h"

namespace {

using Chars::MVVM::Model::CharModel;
using Chars::MVVM::View::CharsView;
using Chars::MVVM::ViewModel::CharsViewModel;
using Chars::MVVM::ViewModel::CharViewModel;

// Here the test plays the wrestlers: left and right are bare models whose commands append lines
// such as left.openUpper to calls. What the view sends outward is caught separately, its own
// object in passed and the scores in log.
class CharsViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& scene = game.scene();
        scene.BeginBuild();
        log = std::make_unique<Testing::ChannelLog>(scene);
        view = scene.CreateObject("Pair")->AddComponent<CharsView>();
        view->_passGOGE = std::make_shared<Core::Events::SceneObjectGameEvent>();
        view->_leftScoresGE = log->Make("leftScores");
        view->_rightScoresGE = log->Make("rightScores");
        auto* l = scene.CreateObject("Camera")->AddComponent<Core::Events::SceneObjectGameEventListener>();
        l->Event = view->_passGOGE;
        l->Response.Add([this](Engine::SceneObject* o) { passed.push_back(o); });
        scene.EndBuild();
        for (auto [m, side] : {std::pair{left.get(), "left."}, std::pair{right.get(), "right."}}) {
            // Two lambdas deep: record builds the full name when it is called and returns a
            // handler that owns its copy, so nothing refers to the loop's variables afterwards.
            // Making side a std::string is what lets side + what concatenate.
            auto record = [this, side = std::string(side)](const char* what) {
                return [this, name = side + what] { calls.push_back(name); };
            };
            m->OpenUpperLegCommand() += record("openUpper");
            m->CloseUpperLegCommand() += record("closeUpper");
            m->OpenLowerLegCommand() += record("openLower");
            m->CloseLowerLegCommand() += record("closeLower");
            m->ReleaseArmCommand() += record("releaseArm");
        }
    }
    // Delivers both models and lets two frames pass; exactly one entry in passed shows that the
    // pair announces itself once and not again in the second frame.
    void Join() {
        view->LeftCharModelCallback(left);
        view->RightCharModelCallback(right);
        game.Step(2);
        ASSERT_EQ(passed.size(), 1u);
    }

    Testing::TestGame game;
    std::unique_ptr<Testing::ChannelLog> log;
    CharsView* view = nullptr;
    // Initialised with the fixture, before SetUp hooks handlers onto them. The shared ownership
    // here keeps the models alive after the view is destroyed.
    std::shared_ptr<CharModel> left = std::make_shared<CharModel>(), right = std::make_shared<CharModel>();
    std::vector<Engine::SceneObject*> passed;
    std::vector<std::string> calls;
};

// One model on its own, even after three frames, neither reports the pair nor lets a leg command
// through. The arrival of the second completes the pair, and a single frame is then enough.
TEST_F(CharsViewTest, ThePairReportsItselfOnceBothModelsArrived) {
    view->LeftCharModelCallback(left);
    game.Step(3);
    EXPECT_TRUE(passed.empty());
    view->OpenLeftCharLegCallback();
    EXPECT_TRUE(calls.empty()) << "no leg command before both models are known";
    view->RightCharModelCallback(right);
    game.Step();
    ASSERT_EQ(passed, std::vector<Engine::SceneObject*>{&view->Object()});
}

TEST_F(CharsViewTest, PairCommandsFanOutLowerLegFirst) {
    Join();
    view->OpenLeftCharLegCallback();
    view->CloseRightCharLegCallback();
    EXPECT_EQ(calls, (std::vector<std::string>{"left.openLower", "left.openUpper", "right.closeLower", "right.closeUpper"}));
    calls.clear();
    // Release is a sequence over both wrestlers: left legs closed, right legs closed, then the two
    // arms let go, so no arm is released before the four leg commands are out.
    view->ReleaseCharsCallback();
    EXPECT_EQ(calls, (std::vector<std::string>{"left.closeLower", "left.closeUpper", "right.closeLower", "right.closeUpper",
                                               "left.releaseArm", "right.releaseArm"}));
    calls.clear();
    view->StartupCharsViewCallback();
    EXPECT_TRUE(calls.empty());
}

TEST_F(CharsViewTest, AHeadOnTheGroundScoresForTheOtherSide) {
    Join();
    // A head on the ground loses: left's report raises rightScores. The log is not cleared in
    // between, so the second expectation lists both raises in order.
    left->OnHeadSmashedGroundCallback()();
    EXPECT_EQ(log->raised, std::vector<std::string>{"rightScores"});
    right->OnHeadSmashedGroundCallback()();
    EXPECT_EQ(log->raised, (std::vector<std::string>{"rightScores", "leftScores"}));
}

// The wrestlers' models can outlive the pair view: its score handlers are
// there only while it is enabled, move to a model announced again, and leave
// with the view.
TEST_F(CharsViewTest, ScoreHandlersAreHeldOnlyWhileTheViewIsEnabledAndLeaveWithIt) {
    Join();
    auto handlers = [](const std::shared_ptr<CharModel>& m) { return m->OnHeadSmashedGroundCallback().Count(); };
    EXPECT_EQ(handlers(left), 1u);
    EXPECT_EQ(handlers(right), 1u);

    view->Object().SetActive(false);
    EXPECT_EQ(handlers(left) + handlers(right), 0u);
    // This report falls while the view is disabled and is lost, not queued: after enabling, just
    // the right head's report shows up, as leftScores.
    left->OnHeadSmashedGroundCallback()();
    view->Object().SetActive(true);
    right->OnHeadSmashedGroundCallback()();
    EXPECT_EQ(log->raised, std::vector<std::string>{"leftScores"}) << "heard again once enabled";

    auto fresh = std::make_shared<CharModel>();
    // Replacing a model on an enabled view moves the handler at once, with no frame in between.
    // Left drops to 0 handlers, fresh gets 1, and right keeps its 1 without being subscribed
    // twice.
    view->LeftCharModelCallback(fresh);
    EXPECT_EQ(handlers(left), 0u) << "the model it replaced is let go";
    EXPECT_EQ(handlers(fresh), 1u);
    EXPECT_EQ(handlers(right), 1u);

    // The handlers in the models call into the view, so destruction has to remove them from both;
    // the models are still held here and can be raised.
    game.scene().Destroy(&view->Object());
    game.Step();
    EXPECT_EQ(handlers(fresh) + handlers(right), 0u);
    fresh->OnHeadSmashedGroundCallback()();  // nothing left to reach a gone view
}

// Covers one wrestler's view model in both directions: model commands go out on its channels, and
// ground reports coming in from the views call the model's callbacks.
TEST(CharViewModelTest, CommandsRaiseTheWrestlersOwnChannelsAndGroundReportsReachTheModel) {
    Testing::TestGame game;
    auto& scene = game.scene();
    scene.BeginBuild();
    Testing::ChannelLog log(scene);
    auto* vm = scene.CreateObject("BlueChar")->AddComponent<CharViewModel>();
    vm->_openUpperLegViewGE = log.Make("openUpper");
    vm->_closeUpperLegViewGE = log.Make("closeUpper");
    vm->_openLowerLegViewGE = log.Make("openLower");
    vm->_closeLowerLegViewGE = log.Make("closeLower");
    vm->_releaseCharArmViewGE = log.Make("releaseArm");
    vm->_modelInitedGE = std::make_shared<ScriptableObjects::Events::GenericCharModelT0GameEvent>();
    std::shared_ptr<Chars::MVVM::Model::ICharModel> model;
    auto* l = scene.CreateObject("Pair")->AddComponent<ScriptableObjects::Events::GenericCharModelT0GameEventListener>();
    l->Event = vm->_modelInitedGE;
    l->Response.Add([&](std::shared_ptr<Chars::MVVM::Model::ICharModel> m) { model = m; });
    scene.EndBuild();
    vm->OnHeadSmashedGroundViewCallback();  // before start: no model, nothing to call
    game.Step();
    ASSERT_TRUE(model);

    model->OpenUpperLegCommand()();
    model->CloseUpperLegCommand()();
    model->OpenLowerLegCommand()();
    model->CloseLowerLegCommand()();
    model->ReleaseArmCommand()();
    EXPECT_EQ(log.raised, (std::vector<std::string>{"openUpper", "closeUpper", "openLower", "closeLower", "releaseArm"}));

    std::vector<std::string> reports;
    vm->OnLowerLegTouchGroundViewCallback();  // no handler set: skipped
    model->OnHeadSmashedGroundCallback() += [&] { reports.push_back("head"); };
    model->OnLowerLegTouchGroundCallback() += [&] { reports.push_back("touch"); };
    model->OnLowerLegUnTouchGroundCallback() += [&] { reports.push_back("untouch"); };
    vm->OnHeadSmashedGroundViewCallback();
    vm->OnLowerLegTouchGroundViewCallback();
    vm->OnLowerLegUnTouchGroundViewCallback();
    // One touch is expected although it was reported twice: the report made before a handler was
    // set is not kept for later.
    EXPECT_EQ(reports, (std::vector<std::string>{"head", "touch", "untouch"}));

    // The pair keeps the model; a gone view model leaves no command handler in it.
    scene.Destroy(&vm->Object());
    game.Step();
    EXPECT_EQ(model->OpenUpperLegCommand().Count() + model->ReleaseArmCommand().Count(), 0u);
    model->OpenUpperLegCommand()();  // would call into the freed view model
}

// Stand-in pair templates that report themselves the way a real pair does.
class CharsViewModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The templates go into a database shared through Instance(), not into this game, which is
        // why TearDown clears it again.
        auto& db = Engine::AssetDatabase::Instance();
        for (const char* address : {CharsViewModel::kOnePlayerCharsAddress, CharsViewModel::kTwoPlayersCharsAddress})
            db.RegisterTemplate(address, [address](Engine::Scene& scene, Engine::SceneObject* parent) {
                return scene.CreateObject(address, parent);
            });
        auto& scene = game.scene();
        scene.BeginBuild();
        // The listener wakes up first, so it hears the announcement made on enabling.
        auto* l = scene.CreateObject("Meta")->AddComponent<ScriptableObjects::Events::GenericCharsModelT0GameEventListener>();
        vm = scene.CreateObject("CharsViewModel")->AddComponent<CharsViewModel>();
        vm->_modelInitedGE = std::make_shared<ScriptableObjects::Events::GenericCharsModelT0GameEvent>();
        l->Event = vm->_modelInitedGE;
        l->Response.Add([this](std::shared_ptr<Chars::MVVM::Model::ICharsModel> m) { model = m; });
        scene.EndBuild();
        // No step has run yet: the announcement comes during EndBuild, which is why the channel
        // and the response must be in place by then.
        ASSERT_TRUE(model) << "announced when enabled";
    }
    void TearDown() override { Engine::AssetDatabase::Instance().Clear(); }

    Testing::TestGame game;
    CharsViewModel* vm = nullptr;
    std::shared_ptr<Chars::MVVM::Model::ICharsModel> model;
};

TEST_F(CharsViewModelTest, TheGameTypePicksThePairTemplate) {
    // True selects the one-player template and false the two-player one; the position argument
    // must end up as the position of the new pair.
    model->SpawnCharsCommand()({2, 3, 0}, true);
    Engine::SceneObject* one = game.scene().Find(CharsViewModel::kOnePlayerCharsAddress);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->transform.Position(), (Engine::Vec3{2, 3, 0}));
    EXPECT_EQ(game.scene().Find(CharsViewModel::kTwoPlayersCharsAddress), nullptr);
    model->SpawnCharsCommand()({0, 0, 0}, false);
    EXPECT_NE(game.scene().Find(CharsViewModel::kTwoPlayersCharsAddress), nullptr);
    EXPECT_EQ(vm->CharsObject(), nullptr) << "a pair is recorded only when it reports itself";
}

TEST_F(CharsViewModelTest, DestroyThenSpawnLeavesTheNewPairRecorded) {
    model->DestroyCharsCommand()();  // no pair: nothing happens
    model->SpawnCharsCommand()({}, true);
    Engine::SceneObject* first = game.scene().Find(CharsViewModel::kOnePlayerCharsAddress);
    vm->CharsObjectCallback(first);
    game.Step();

    // Both commands run in the same frame. The destroyed pair lasts until that frame ends, so for
    // a while the old and the new pair share a name.
    model->DestroyCharsCommand()();
    model->SpawnCharsCommand()({}, true);
    Engine::SceneObject* second = nullptr;
    // Find goes by name and could return the old pair, so the roots are searched for the one that
    // is not first.
    for (auto* root : game.scene().Roots())
        if (root->name == CharsViewModel::kOnePlayerCharsAddress && root != first) second = root;
    ASSERT_NE(second, nullptr);
    game.Step();
    EXPECT_EQ(vm->CharsObject(), nullptr) << "the old pair is gone at the end of the frame";
    vm->CharsObjectCallback(second);
    EXPECT_EQ(vm->CharsObject(), second);
}

TEST_F(CharsViewModelTest, EveryEnablingAnnouncesANewModel) {
    // Keeping the old model alive rules out that the new one reuses its address. Switching off and
    // on again without a step is enough to get a new announcement.
    auto first = model;
    vm->Object().SetActive(false);
    vm->Object().SetActive(true);
    EXPECT_NE(model, first);
}

// The model's commands reach the view model also while it is disabled; the
// model an enabling replaced, and the one left when the view model is gone,
// hold no handler into it.
TEST_F(CharsViewModelTest, CommandsAreHeardUntilTheModelIsReplacedOrTheViewModelGoes) {
    auto first = model;
    vm->Object().SetActive(false);
    first->SpawnCharsCommand()({}, true);
    EXPECT_NE(game.scene().Find(CharsViewModel::kOnePlayerCharsAddress), nullptr) << "heard while disabled";
    vm->Object().SetActive(true);
    // Enabling put a new model in place, and the replaced one must be emptied at that moment,
    // without waiting for a frame.
    EXPECT_EQ(first->SpawnCharsCommand().Count() + first->UnlockCharsCommand().Count(), 0u);

    auto second = model;
    game.scene().Destroy(&vm->Object());
    game.Step();
    EXPECT_EQ(second->SpawnCharsCommand().Count() + second->UnlockCharsCommand().Count(), 0u);
    second->SpawnCharsCommand()({}, true);  // would call into the freed view model
}

}  // namespace
