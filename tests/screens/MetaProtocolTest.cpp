// The meta layer on its own: the handshake, re-initialisation, machine errors
// and the multiplexed variants, with real widget models and machines and the
// test standing in for the widget view models (announcing models, reporting
// completions). The full stack with panels and animations is ScreenStackTest.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "foundation/Events/Channels.h"
#include "screens/Model/MainModel.h"
#include "screens/Model/PlayerButtonPopupModel.h"
#include "screens/Model/ScoreStarsHolderModel.h"
#include "foundation/Events/Wire.h"
#include "screens/Model/ScoresPopupModel.h"
#include "screens/View/GamePlay/PlayerButtonPopupMetaView.h"
#include "screens/View/GamePlay/ScoresPopupMetaView.h"
#include "screens/View/MainMetaView.h"
#include "screens/ViewModel/GamePlay/PlayerButtonPopupViewModel.h"
#include "screens/ViewModel/GamePlay/ScoresPopupViewModel.h"
#include "screens/ViewModel/MainViewModel.h"
#include "tests/support/TestGame.h"
#include "ui/MVVM/Model/ButtonModel.h"
#include "ui/MVVM/Model/IButtonModel.h"
#include "ui/MVVM/Model/IShowHideModel.h"
#include "ui/MVVM/Model/ShowHideModel.h"

namespace {

using namespace UI::MetaMVVM;
using Core::Events::Wire;
using Core::Events::GameEvent;
using ScriptableObjects::Events::GenericClickableModelT0GameEvent;
using ScriptableObjects::Events::GenericShowHideModelT0GameEvent;
using UI::MVVM::Model::ButtonModel;
using UI::MVVM::Model::ShowHideModel;

// Each call makes a separate channel. Two fields sharing one would set off each other's listeners.
std::shared_ptr<GameEvent> Channel() { return std::make_shared<GameEvent>(); }

// A widget show/hide model whose commands only count; the test completes them.
std::shared_ptr<ShowHideModel> CountingModel(int& shows, int& hides) {
    // The commands keep references to shows and hides, so both counters must outlive the model.
    // Nothing here raises ShowedCallback or HidedCallback, so a machine that asked for a show
    // keeps waiting until the test raises the completion itself.
    auto m = std::make_shared<ShowHideModel>();
    m->ShowCommand() = [&shows] { ++shows; };
    m->HideCommand() = [&hides] { ++hides; };
    return m;
}

// The main menu's meta layer, wired as a scene would wire it.
struct MainMeta {
    // Widget models enter through panelModelGE, oneGE and twoGE and reach the view. Once it has
    // them all it raises _viewReadyGE, the view model answers by raising readyGE with a new model,
    // and the FlowState listener stores that in announced. Commands on that model travel back
    // through _showGE and _hideGE to the view, and completions and clicks return through the
    // view's own channels.
    Engine::SceneObject* group;
    View::MainMetaView* view;
    ViewModel::MainViewModel* viewModel;
    std::shared_ptr<GenericShowHideModelT0GameEvent> panelModelGE = std::make_shared<GenericShowHideModelT0GameEvent>();
    std::shared_ptr<GenericClickableModelT0GameEvent> oneGE = std::make_shared<GenericClickableModelT0GameEvent>();
    std::shared_ptr<GenericClickableModelT0GameEvent> twoGE = std::make_shared<GenericClickableModelT0GameEvent>();
    std::shared_ptr<ScriptableObjects::Events::GenericMainMetaModelT0GameEvent> readyGE =
        std::make_shared<ScriptableObjects::Events::GenericMainMetaModelT0GameEvent>();
    // Shares ownership of the latest model, so an earlier one is let go when the next arrives,
    // unless a test holds it as well.
    std::shared_ptr<Model::IMainModel> announced;
    int announcements = 0;

    explicit MainMeta(Engine::Scene& scene) {
        // Components are added before their channels exist, so the fields are filled and the
        // wiring done inside the build bracket, ahead of EndBuild.
        scene.BeginBuild();
        group = scene.CreateObject("MainGroup");
        // View model and view both hang under the group, so switching or destroying it affects the
        // two together. FlowState is created outside it and goes on listening through a
        // re-initialisation.
        viewModel = scene.CreateObject("MainViewModel", group)->AddComponent<ViewModel::MainViewModel>();
        view = scene.CreateObject("MainMetaView", group)->AddComponent<View::MainMetaView>();
        viewModel->_showGE = Channel();
        viewModel->_hideGE = Channel();
        viewModel->_modelInitedGE = readyGE;
        // This has to come before the wiring: Wire is handed the channel a field holds at that
        // moment, which would still be null.
        for (auto* ge : {&view->_viewShowedGE, &view->_viewHidedGE, &view->_viewReadyGE, &view->_onePlayerClickedGE,
                         &view->_twoPlayersClickedGE})
            *ge = Channel();
        Wire(viewModel->_showGE).To(view, &View::MainMetaView::ShowViewCallback);
        Wire(viewModel->_hideGE).To(view, &View::MainMetaView::HideViewCallback);
        Wire(view->_viewReadyGE).To(viewModel, &ViewModel::MainViewModel::MetaViewReadyCallback);
        Wire(view->_viewShowedGE).To(viewModel, &ViewModel::MainViewModel::ShowedCallback);
        Wire(view->_viewHidedGE).To(viewModel, &ViewModel::MainViewModel::HidedCallback);
        Wire(view->_onePlayerClickedGE).To(viewModel, &ViewModel::MainViewModel::OnePlayerClickedCallback);
        Wire(view->_twoPlayersClickedGE).To(viewModel, &ViewModel::MainViewModel::TwoPlayersClickedCallback);
        Wire(panelModelGE).To(view, &View::MainMetaView::PanelShowHideModelInitializedCallback);
        Wire(oneGE).To(view, &View::MainMetaView::OnePlayerButtonClickableModelInitializedCallback);
        Wire(twoGE).To(view, &View::MainMetaView::TwoPlayerButtonClickableModelInitializedCallback);
        auto* flow = scene.CreateObject("FlowState")->AddComponent<Core::Events::GenericT0GameEventListener<
            std::shared_ptr<Model::IMainModel>>>();
        flow->Event = readyGE;
        // The handler captures this, so a MainMeta must stay at its address for as long as readyGE
        // can be raised.
        flow->Response.Add([this](std::shared_ptr<Model::IMainModel> m) {
            announced = std::move(m);
            ++announcements;
        });
        scene.EndBuild();
    }
};

// The counters are declared ahead of panel because its initialiser binds to them, and members are
// initialised in declaration order.
struct MetaProtocolTest : ::testing::Test {
    Testing::TestGame game;
    int shows = 0, hides = 0;
    std::shared_ptr<ShowHideModel> panel = CountingModel(shows, hides);
    std::shared_ptr<ButtonModel> one = std::make_shared<ButtonModel>();
    std::shared_ptr<ButtonModel> two = std::make_shared<ButtonModel>();

    // Sends whatever panel, one and two hold at the time of the call, so a test can swap in new
    // models first and then announce those.
    void AnnounceWidgets(MainMeta& meta) {
        meta.panelModelGE->Raise(panel, "test");
        meta.oneGE->Raise(one, "test");
        meta.twoGE->Raise(two, "test");
    }
};

TEST_F(MetaProtocolTest, ModelIsAnnouncedOnlyAfterEveryWidgetModelArrived) {
    MainMeta meta(game.scene());
    meta.panelModelGE->Raise(panel, "test");
    meta.oneGE->Raise(one, "test");
    // Two of the three models are in. Several frames pass to show that the view is really waiting
    // for the third and not merely late: it has no machine yet either.
    game.Step(5);
    EXPECT_EQ(meta.announcements, 0);
    EXPECT_EQ(meta.view->Machine(), nullptr);

    meta.twoGE->Raise(two, "test");
    game.Step(5);
    ASSERT_EQ(meta.announcements, 1);
    ASSERT_NE(meta.view->Machine(), nullptr);
    EXPECT_EQ(meta.view->Machine()->Name(), "UI_MainStateMachine");
}

TEST_F(MetaProtocolTest, ShowTravelsDownAndItsCompletionComesBack) {
    MainMeta meta(game.scene());
    AnnounceWidgets(meta);
    game.Step(5);
    ASSERT_TRUE(meta.announced);

    int showed = 0, hided = 0;
    meta.announced->ShowedCallback() += [&] { ++showed; };
    meta.announced->HidedCallback() += [&] { ++hided; };
    // The request reaches the panel within the call, with no frame stepped, so shows is already 1.
    // showed stays 0 because the panel has not reported completion.
    meta.announced->ShowCommand()();
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(showed, 0);
    panel->ShowedCallback()();
    EXPECT_EQ(showed, 1);

    // The hide comes after the show's completion was raised, as the machine doesn't accept every
    // trigger while a show is running.
    meta.announced->HideCommand()();
    EXPECT_EQ(hides, 1);
    panel->HidedCallback()();
    EXPECT_EQ(hided, 1);
}

TEST_F(MetaProtocolTest, SecondShowWhileTheFirstRunsIsTheUnhandledTriggerError) {
    MainMeta meta(game.scene());
    AnnounceWidgets(meta);
    game.Step(5);
    meta.announced->ShowCommand()();
    // Caught by hand instead of with EXPECT_THROW so that the text, which names the machine, its
    // state and the trigger, can be compared. FAIL leaves the test if nothing was thrown.
    try {
        meta.announced->ShowCommand()();
        FAIL() << "expected the unhandled-trigger error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "UI_MainStateMachine UnhandledTrigger. State:Show in UI_MainStateMachine, Trigger:SHOW");
    }
    // The refused request never reached the panel: the count is still that of the first show. The
    // machine also kept its Show state, which is why the completion raised next can finish it and
    // the hide is then accepted.
    EXPECT_EQ(shows, 1);
    panel->ShowedCallback()();  // the first show still completes
    EXPECT_NO_THROW(meta.announced->HideCommand()());
}

TEST_F(MetaProtocolTest, ReinitialisingAnnouncesANewModelAndKeepsOneClickHandler) {
    MainMeta meta(game.scene());
    AnnounceWidgets(meta);
    game.Step(5);
    // Holding the first model keeps its memory in use. If it were released, the second model could
    // be given the same address and the inequality check below would prove nothing.
    auto first = meta.announced;
    int oldClicks = 0, newClicks = 0;
    first->OnePlayerClickedCallback() += [&] { ++oldClicks; };

    // Switch the group off and on; the widget side announces again.
    meta.group->SetActive(false);
    meta.group->SetActive(true);
    // The same button models are announced a second time, so a handler left over from the first
    // initialisation would raise the count below to 2 and deliver each click twice.
    AnnounceWidgets(meta);
    game.Step(5);
    ASSERT_EQ(meta.announcements, 2);
    ASSERT_NE(meta.announced, first);
    meta.announced->OnePlayerClickedCallback() += [&] { ++newClicks; };

    EXPECT_EQ(one->ClickedCallback().Count(), 1u);
    // A click goes to the model announced last: newClicks becomes 1, while the handler on the
    // first model, although that model is still alive, hears nothing.
    one->ClickedCallback()();
    EXPECT_EQ(newClicks, 1);
    EXPECT_EQ(oldClicks, 0);
    // The old model's commands drive the current machine.
    EXPECT_NO_THROW(first->ShowCommand()());
    // No show was asked for before this one, so a count of 1 means the old model's command reached
    // the panel exactly once.
    EXPECT_EQ(shows, 1);
}

// Button models are shared and can outlive the view: a re-initialisation
// over new button models lets go of the old ones, and a destroyed view leaves
// no handler in the models it had.
TEST_F(MetaProtocolTest, ButtonHandlersLeaveOldModelsOnReinitialisationAndAllModelsOnDestroy) {
    MainMeta meta(game.scene());
    AnnounceWidgets(meta);
    game.Step(5);
    // Extra references to the first pair, so their handler counts can still be read once the
    // members point to new models.
    auto oldOne = one, oldTwo = two;
    one = std::make_shared<ButtonModel>();
    two = std::make_shared<ButtonModel>();
    meta.group->SetActive(false);
    meta.group->SetActive(true);
    AnnounceWidgets(meta);
    game.Step(5);
    ASSERT_EQ(meta.announcements, 2);
    EXPECT_EQ(oldOne->ClickedCallback().Count(), 0u);
    EXPECT_EQ(oldTwo->ClickedCallback().Count(), 0u);
    EXPECT_EQ(one->ClickedCallback().Count(), 1u);
    EXPECT_EQ(two->ClickedCallback().Count(), 1u);

    game.scene().Destroy(meta.group);
    // The frame lets the destruction take effect before the counts are read.
    game.Step();
    EXPECT_EQ(one->ClickedCallback().Count(), 0u);
    EXPECT_EQ(two->ClickedCallback().Count(), 0u);
    one->ClickedCallback()();  // reaches nothing, and nothing dangles
}

// Every announcement makes a new model (in the block of a released one when
// there is one): it starts with no handlers. Its commands raise the channels
// the fields hold at that announcement, name the view model when a field is
// unset, and keep working after the view model is gone.
TEST_F(MetaProtocolTest, ALaterModelStartsEmptyAndItsCommandsOutliveTheViewModel) {
    MainMeta meta(game.scene());
    AnnounceWidgets(meta);
    game.Step(5);
    int oldShowed = 0;
    meta.announced->ShowedCallback() += [&] { ++oldShowed; };
    meta.announced->ShowCommand()();
    EXPECT_EQ(shows, 1);
    // The first show and hide are both completed, so oldShowed stands at 1 and no request is left
    // running when the group is switched off.
    panel->ShowedCallback()();
    meta.announced->HideCommand()();
    panel->HidedCallback()();

    // Cleared before the next announcements, because a model's commands use the channels the
    // fields hold when it is announced. The model already out would not notice the change.
    meta.viewModel->_hideGE = nullptr;
    for (int i = 0; i < 2; ++i) {  // the second one reuses the first model's released block
        // Drops the test's own reference, without which the old model would stay alive and its
        // block could not be reused.
        meta.announced = nullptr;
        meta.group->SetActive(false);
        meta.group->SetActive(true);
        AnnounceWidgets(meta);
        game.Step(5);
    }
    // One announcement from the start of the test and one for each pass of the loop.
    ASSERT_EQ(meta.announcements, 3);
    auto model = meta.announced;
    EXPECT_EQ(model->ShowedCallback().Count(), 0u);
    EXPECT_EQ(model->HidedCallback().Count(), 0u);
    model->ShowCommand()();
    // One show came from the first model and one from this one. Its completion leaves oldShowed at
    // 1, so the handler added to the first model did not carry over.
    EXPECT_EQ(shows, 2);
    panel->ShowedCallback()();
    EXPECT_EQ(oldShowed, 1);
    // The unset channel shows up when the command is called, not earlier: both announcements went
    // through with _hideGE empty.
    try {
        model->HideCommand()();
        FAIL() << "expected the unset-channel error";
    } catch (const Engine::NullReferenceError& e) {
        EXPECT_STREQ(e.what(), "_hideGE is null! MainViewModel");
    }

    int raised = 0;
    // A listener outside the group, so it is still there after the group has been destroyed and
    // can tell whether the command raised its channel.
    struct Counter : Engine::Component {
        int* raised;
        void Raised() { ++*raised; }
    };
    game.scene().BeginBuild();
    auto* counter = game.scene().CreateObject("Counter")->AddComponent<Counter>();
    counter->raised = &raised;
    // The channel is looked up while the view model exists. After the Destroy below, its fields
    // must not be read any more.
    Wire(meta.viewModel->_showGE).To(counter, &Counter::Raised);
    game.scene().EndBuild();
    game.scene().Destroy(meta.group);
    game.Step();
    // View and view model are both gone, so the command works from what the model itself holds: it
    // still raises the show channel, and the counter hears it once.
    model->ShowCommand()();
    EXPECT_EQ(raised, 1);
}

TEST_F(MetaProtocolTest, ModelsAnnouncedBeforeTheViewIsEnabledAreCounted) {
    MainMeta meta(game.scene());
    meta.view->SetEnabled(false);  // its listeners still hear the announcements
    AnnounceWidgets(meta);
    game.Step(5);
    EXPECT_EQ(meta.announcements, 0);
    // Nothing is announced again after this, so the single announcement that follows must come
    // from widget models received while the view was disabled.
    meta.view->SetEnabled(true);
    game.Step(5);
    EXPECT_EQ(meta.announcements, 1);
}

TEST_F(MetaProtocolTest, DisabledViewModelDelaysTheModelUntilEnabledAgain) {
    MainMeta meta(game.scene());
    // Here the widget side is complete and only the view model is missing. The readiness is not
    // lost in the ten frames it is disabled: the model follows within two frames of enabling it.
    meta.viewModel->SetEnabled(false);
    AnnounceWidgets(meta);
    game.Step(10);
    EXPECT_EQ(meta.announcements, 0);
    meta.viewModel->SetEnabled(true);
    game.Step(2);
    EXPECT_EQ(meta.announcements, 1);
}

// --- colour- and instance-multiplexed variants -----------------------------

TEST(MetaMultiplexTest, ColourScreenRunsOneMachinePerColourAndRejectsOtherColours) {
    Testing::TestGame game;
    auto& scene = game.scene();
    scene.BeginBuild();
    auto* vm = scene.CreateObject("ScoresVM")->AddComponent<ViewModel::GamePlay::ScoresPopupViewModel>();
    auto* view = scene.CreateObject("ScoresMetaView")->AddComponent<View::GamePlay::ScoresPopupMetaView>();
    // Every channel field is filled, but only the shows, the ready signal and the Blue and Red
    // completions are wired below. The hides and the Black completion play no part in this test.
    for (auto* ge : {&vm->_showBlackGE, &vm->_hideBlackGE, &vm->_showBlueGE, &vm->_hideBlueGE, &vm->_showRedGE,
                     &vm->_hideRedGE, &view->_blackViewShowedGE, &view->_blueViewShowedGE, &view->_redViewShowedGE,
                     &view->_blackViewHidedGE, &view->_blueViewHidedGE, &view->_redViewHidedGE, &view->_viewReadyGE})
        *ge = Channel();
    vm->_modelInitedGE = std::make_shared<ScriptableObjects::Events::GenericScoresPopupMetaModelT0GameEvent>();
    using V = View::GamePlay::ScoresPopupMetaView;
    using VM = ViewModel::GamePlay::ScoresPopupViewModel;
    Wire(vm->_showBlackGE).To(view, &V::ShowBlackViewCallback);
    Wire(vm->_showBlueGE).To(view, &V::ShowBlueViewCallback);
    Wire(vm->_showRedGE).To(view, &V::ShowRedViewCallback);
    Wire(view->_viewReadyGE).To(vm, &VM::MetaViewReadyCallback);
    Wire(view->_blueViewShowedGE).To(vm, &VM::BlueShowedCallback);
    Wire(view->_redViewShowedGE).To(vm, &VM::RedShowedCallback);
    scene.EndBuild();

    // The first index is the colour in the order of Machine(): 0 black, 1 blue, 2 red. The second
    // is 0 for shows and 1 for hides, so counts[2][0] holds Red's shows.
    int counts[3][2] = {};
    std::shared_ptr<ShowHideModel> models[3];
    for (int c = 0; c < 3; ++c) models[c] = CountingModel(counts[c][0], counts[c][1]);
    // The callbacks are called directly, so no widget channels are needed. All three models must
    // be in before the view model has one to offer.
    view->BlackPopupShowHideModelInitializedCallback(models[0]);
    view->BluePopupShowHideModelInitializedCallback(models[1]);
    view->RedPopupShowHideModelInitializedCallback(models[2]);
    game.Step(5);
    auto model = vm->CurrentModel();
    ASSERT_TRUE(model);
    EXPECT_EQ(view->Machine(0)->Name(), "UI_BlackScoresPopupStateMachine");
    EXPECT_EQ(view->Machine(1)->Name(), "UI_BlueScoresPopupStateMachine");
    EXPECT_EQ(view->Machine(2)->Name(), "UI_RedScoresPopupStateMachine");

    std::vector<CharType> showed;
    model->PopupShowedCallback() += [&](CharType t) { showed.push_back(t); };
    model->ShowPopupCommand()(CharType::Blue);
    model->ShowPopupCommand()(CharType::Red);  // separate machines: accepted
    EXPECT_EQ(counts[1][0], 1);
    EXPECT_EQ(counts[2][0], 1);
    EXPECT_EQ(counts[0][0], 0);
    // Completed in the reverse of the order requested. The expected Red, then Blue, shows that
    // each completion carries its own colour instead of following the requests.
    models[2]->ShowedCallback()();
    models[1]->ShowedCallback()();
    EXPECT_EQ(showed, (std::vector<CharType>{CharType::Red, CharType::Blue}));

    try {
        // 7 names no colour. The error is checked field by field, since it carries the parameter's
        // name and the message separately.
        model->ShowPopupCommand()(static_cast<CharType>(7));
        FAIL() << "expected an out-of-range error";
    } catch (const Engine::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.ParamName, "type");
        EXPECT_EQ(e.Message, "ScoresPopupMetaViewModel");
    }
}

TEST(MetaMultiplexTest, PlayerButtonModelWaitsForBothPlayersAndTagsPresses) {
    Testing::TestGame game;
    auto& scene = game.scene();
    using V = View::GamePlay::PlayerButtonPopupMetaView;
    using VM = ViewModel::GamePlay::PlayerButtonPopupViewModel;
    scene.BeginBuild();
    auto* vm = scene.CreateObject("PlayerButtonsVM")->AddComponent<VM>();
    V* views[2];
    // Index 0 is Blue and 1 is Red in every array of this test. Each player has a meta view of its
    // own, and both report to the one view model.
    for (int p = 0; p < 2; ++p) {
        views[p] = scene.CreateObject(p == 0 ? "BlueButtonMeta" : "RedButtonMeta")->AddComponent<V>();
        for (auto* ge : {&views[p]->_viewShowedGE, &views[p]->_viewHidedGE, &views[p]->_viewReadyGE,
                         &views[p]->_buttonPressedGE, &views[p]->_buttonReleasedGE})
            *ge = Channel();
    }
    for (auto* ge : {&vm->_showBlueGE, &vm->_hideBlueGE, &vm->_showRedGE, &vm->_hideRedGE}) *ge = Channel();
    vm->_modelInitedGE = std::make_shared<ScriptableObjects::Events::GenericPlayerButtonPopupMetaModelGameEvent>();
    // Each view is wired to its own ready and pressed callbacks, which is how the view model knows
    // the player: the wired channels carry no payload to say so.
    Wire(views[0]->_viewReadyGE).To(vm, &VM::BlueMetaViewReadyCallback);
    Wire(views[1]->_viewReadyGE).To(vm, &VM::RedMetaViewReadyCallback);
    Wire(views[0]->_buttonPressedGE).To(vm, &VM::BlueButtonPressedCallback);
    Wire(views[1]->_buttonPressedGE).To(vm, &VM::RedButtonPressedCallback);
    Wire(vm->_showBlueGE).To(views[0], &V::ShowViewCallback);
    Wire(vm->_showRedGE).To(views[1], &V::ShowViewCallback);
    scene.EndBuild();

    int counts[2][2] = {};
    std::shared_ptr<ShowHideModel> panels[2] = {CountingModel(counts[0][0], counts[0][1]),
                                                CountingModel(counts[1][0], counts[1][1])};
    std::shared_ptr<ButtonModel> buttons[2] = {std::make_shared<ButtonModel>(), std::make_shared<ButtonModel>()};
    // Only Blue gets its two widget models here. Ten frames later its view has all it needs, yet
    // the view model must still have no model to offer.
    views[0]->PanelShowHideModelInitializedCallback(panels[0]);
    views[0]->PauseButtonClickableModelInitializedCallback(buttons[0]);
    game.Step(10);
    EXPECT_FALSE(vm->CurrentModel()) << "announced before the Red meta view was ready";

    views[1]->PanelShowHideModelInitializedCallback(panels[1]);
    views[1]->PauseButtonClickableModelInitializedCallback(buttons[1]);
    game.Step(5);
    auto model = vm->CurrentModel();
    ASSERT_TRUE(model);
    EXPECT_EQ(views[1]->Machine()->Name(), "UI_PlayerButtonStateMachine");

    std::vector<PlayerButtonType> pressed;
    model->ButtonPressedCallback() += [&](PlayerButtonType t) { pressed.push_back(t); };
    // The panel only counts the request, so Red's show stays unfinished during both presses, and
    // Blue was never shown at all. Presses are passed on in either case, in the order they happen.
    model->ShowCommand()(PlayerButtonType::Red);
    buttons[1]->PressedCallback()();  // while Red's show is still running
    buttons[0]->PressedCallback()();
    EXPECT_EQ(pressed, (std::vector<PlayerButtonType>{PlayerButtonType::Red, PlayerButtonType::Blue}));
    EXPECT_EQ(counts[1][0], 1);
    // The two players take the valid values, so 2 is the first one out of range.
    EXPECT_THROW(model->ShowCommand()(static_cast<PlayerButtonType>(2)), Engine::ArgumentOutOfRangeError);
}

// One flag serves all colours. Blue's show sets it, and Red's hide clears it although Blue never
// reported a hide, so it reflects the last callback raised and doesn't count the holders still on
// screen.
TEST(ScoreStarsHolderModelTest, HolderFlagFollowsTheLastHolderToFinish) {
    Model::ScoreStarsHolderModel model;
    EXPECT_FALSE(model.IsHolderShowed());
    model.HolderShowedCallback()(CharType::Blue);
    EXPECT_TRUE(model.IsHolderShowed());
    model.HolderHidedCallback()(CharType::Red);
    EXPECT_FALSE(model.IsHolderShowed());
}

}  // namespace
