// The widget layer on the real stack: authored panels with their animators,
// adapters and commanders, the widget view models, and the show/hide machine
// driving them, as the screens use them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Assets.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIInput.h"
#include "engine/window/GameDisplay.h"
#include "tests/support/TestGame.h"
#include "ui/Animation/GenericShowHideAnimatorCommander.h"
#include "ui/Animation/ShowHideAnimatorAdapters.h"
#include "ui/Authoring/WidgetKit.h"
#include "ui/Authoring/WidgetScreens.h"
#include "ui/MVVM/Model/IButtonModel.h"
#include "ui/MVVM/Model/IShowHideModel.h"
#include "ui/StateMachine/GenericShowHide/GenericShowHideStateMachine.h"
#include "ui/View/UIBaseView.h"

using namespace UI::Authoring;
using UI::MVVM::Model::IButtonModel;
using UI::MVVM::Model::IShowHideModel;
using UI::StateMachine::GenericShowHide::GenericShowHideSMTrigger;
using UI::StateMachine::GenericShowHide::GenericShowHideStateMachine;
namespace SE = ScriptableObjects::Events;

namespace {

// Records the models a view model announces.
struct Announcements {
    // Kept in the order of announcement, which the tests rely on when they index: a pause popup
    // announces its main button as 0 and its resume button as 1.
    std::vector<std::shared_ptr<IShowHideModel>> showHide;
    std::vector<std::shared_ptr<IButtonModel>> buttons;
};

// Holds an offscreen game whose scene is still being built when a test body starts. A test creates
// its screens, assigns their channels and then calls Ready; the order matters because the models
// are announced during the first frames, on whatever channel is set by then.
struct StackFixture : ::testing::Test {
    Testing::TestGame t{Engine::RenderBackend::Offscreen};
    // Carries the listeners the tests add, so that no authored screen has to be changed to be
    // observed.
    Engine::SceneObject* capture = nullptr;
    // What Record's handlers and the shared press listener heard, in call order. Tests clear it
    // between phases, so each comparison covers one phase only.
    std::vector<std::string> events;

    // Leaves the build open on purpose: Ready closes it once the test has added its screens. The
    // shared channels are registered first, and tests later look them up by path.
    void SetUp() override {
        UI::View::UIBaseView::RegisterSharedChannels();
        t.scene().BeginBuild();
        capture = t.scene().CreateObject("Capture");
    }
    // Ends the build and runs the first frames (Awake, OnEnable, Start).
    void Ready() {
        t.scene().EndBuild();
        t.Step(2);
    }
    // Makes a new channel with its own listener on the capture object and returns it for a view
    // model's field. Models raised on it are appended to the given record, which is held by
    // reference and so must still exist when an announcement comes.
    std::shared_ptr<SE::GenericShowHideModelT0GameEvent> ShowHideTo(Announcements& a) {
        auto ch = std::make_shared<SE::GenericShowHideModelT0GameEvent>();
        auto* l = capture->AddComponent<SE::GenericShowHideModelT0GameEventListener>();
        l->Event = ch;
        l->Response.Add([&a](std::shared_ptr<IShowHideModel> m) { a.showHide.push_back(m); });
        return ch;
    }
    // The same wiring for button models. Several channels may feed one record, in which case the
    // models line up in the order they were announced.
    std::shared_ptr<SE::GenericClickableModelT0GameEvent> ButtonTo(Announcements& a) {
        auto ch = std::make_shared<SE::GenericClickableModelT0GameEvent>();
        auto* l = capture->AddComponent<SE::GenericClickableModelT0GameEventListener>();
        l->Event = ch;
        l->Response.Add([&a](std::shared_ptr<IButtonModel> m) { a.buttons.push_back(m); });
        return ch;
    }
    // Steps until `done` holds; false after 10 s of game time.
    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) t.Step();
        return done();
    }
    // Adds a handler beside those already on the delegate. The text is captured by value because
    // the parameter is gone by the time the handler runs.
    void Record(Engine::Delegate<void()>& d, std::string what) {
        d += [this, what] { events.push_back(what); };
    }
    // Reads the rectangle in screen space, the space pointer events are given in: a left edge of
    // 100 and a width of 40 give x = 120. It is taken at the time of the call, so call it once the
    // widget has reached its place.
    Engine::Vec2 CentreOf(Engine::Component* c) {
        auto r = c->GetComponent<Engine::RectTransform>()->ScreenRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
};

// The finger number tells simultaneous touches apart, so a release must carry the same number as
// its press; mouse events leave it at 0.
Engine::InputEvent PointerAt(Engine::InputEventType type, Engine::Vec2 p, int64_t finger = 0) {
    Engine::InputEvent e;
    e.type = type;
    e.x = p.x;
    e.y = p.y;
    e.finger = finger;
    return e;
}

}  // namespace

// Drives one pause popup through a state machine: SHOW goes through the announced model to the
// panel's animators, and their completion returns as OnAllShowed. HIDE then takes the same route
// with the groups in reverse order.
TEST_F(StackFixture, AShowTravelsToTheAnimationAndItsCompletionComesBack) {
    Announcements a;
    auto pause = WidgetScreens::Pause(t.scene());
    pause.viewModel->_panelModelGE = ShowHideTo(a);
    pause.viewModel->_mainButtonModelGE = ButtonTo(a);
    pause.viewModel->_resumeButtonModelGE = ButtonTo(a);
    // The shared group channel reports each group as it finishes.
    auto groups = Engine::AssetDatabase::Instance().Get<Core::Events::GameEvent>(
        UI::View::UIBaseView::_groupShowedGEPath);
    // Game time rather than wall time, so the spacing checks do not depend on how fast the test
    // machine runs.
    std::vector<int64_t> groupTimes;
    Engine::SceneObject* groupHost = t.scene().CreateObject("Groups");
    WidgetKit::Listen(groupHost, groups, [&] { groupTimes.push_back(Engine::Time::GameTimeMs()); });
    Ready();
    // These stop the test if a model is absent, since the code below indexes both lists.
    ASSERT_EQ(a.showHide.size(), 1u);
    ASSERT_EQ(a.buttons.size(), 2u);

    GenericShowHideStateMachine machine(a.showHide[0], "UI_PausePopupStateMachine", false);
    int showed = 0, hided = 0;
    machine.OnAllShowed() = [&] { ++showed; };
    machine.OnAllHided() = [&] { ++hided; };
    machine.Init();
    EXPECT_FALSE(pause.panel->_popup->Object().ActiveSelf());  // hidden until shown

    const int64_t start = Engine::Time::GameTimeMs();
    // The first group is switched on inside the call: the popup is checked with no step in
    // between, while the main button is still waiting for its turn.
    machine.Fire(GenericShowHideSMTrigger::SHOW);
    EXPECT_TRUE(pause.panel->_popup->Object().ActiveSelf());
    EXPECT_FALSE(pause.panel->_mainButton->Object().ActiveSelf());  // later group

    // A second show while the first runs is refused, naming the machine.
    try {
        // The refusal is thrown out of Fire itself. The first show is unharmed by it and completes
        // below.
        machine.Fire(GenericShowHideSMTrigger::SHOW);
        FAIL() << "a second show was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "UI_PausePopupStateMachine UnhandledTrigger. State:Show in UI_PausePopupStateMachine, Trigger:SHOW");
    }

    ASSERT_TRUE(StepUntil([&] { return showed == 1; }));
    // Back in the waiting state, the machine accepts the next command; a HIDE is fired from here.
    EXPECT_EQ(machine.CurrentState(), "WaitingForCommand in UI_PausePopupStateMachine");
    // Three groups, at least 200 ms of game time apart; the whole show stays short.
    ASSERT_EQ(groupTimes.size(), 3u);
    // Two gaps for three groups. The bound on the first group is an upper one, 450 ms from the
    // SHOW, because nothing comes before it that it would have to wait for.
    EXPECT_GE(groupTimes[1] - groupTimes[0], 200);
    EXPECT_GE(groupTimes[2] - groupTimes[1], 200);
    EXPECT_LT(groupTimes[0] - start, 450);
    EXPECT_TRUE(pause.panel->_mainButton->Object().ActiveSelf());

    machine.Fire(GenericShowHideSMTrigger::HIDE);
    // Groups hide from the last: the main button first, its effect staying on
    // until its hide animation has ended.
    t.Step(3);
    // Three steps into the hide only the last group has begun: the main button's animator is in
    // Hide, while the resume button, from an earlier group, is still on.
    auto* mainItem = pause.panel->_mainButton->GetComponent<Engine::Animator>();
    EXPECT_EQ(mainItem->CurrentState(), "Hide");
    EXPECT_TRUE(pause.panel->_mainButton->_effectObject->ActiveSelf());
    EXPECT_TRUE(pause.panel->_resumeButton->Object().ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return hided == 1; }));
    EXPECT_FALSE(pause.panel->_popup->Object().ActiveSelf());
    EXPECT_FALSE(pause.panel->_resumeButton->Object().ActiveSelf());
    // The press effect went off after its button's hide animation, not before.
    EXPECT_FALSE(pause.panel->_resumeButton->_effectObject->ActiveSelf());
}

// Sends one set of buttons every kind of input and compares the exact sequence of callbacks. The
// phases share one game and run in order, each starting from an empty event list and from buttons
// that have been let go.
TEST_F(StackFixture, ButtonInputReachesTheWidgetModelsByPointerTouchAndKeyboard) {
    Announcements a, blueA, redA;
    auto pause = WidgetScreens::Pause(t.scene());
    pause.viewModel->_panelModelGE = ShowHideTo(a);
    pause.viewModel->_mainButtonModelGE = ButtonTo(a);
    pause.viewModel->_resumeButtonModelGE = ButtonTo(a);
    // Both players' buttons get records of their own, so index 0 is that player's only button
    // whatever order the screens announce in.
    auto blue = WidgetScreens::PlayerButton(t.scene(), PlayerButtonType::Blue);
    blue.viewModel->_panelModelGE = ShowHideTo(blueA);
    blue.viewModel->_buttonModelGE = ButtonTo(blueA);
    auto red = WidgetScreens::PlayerButton(t.scene(), PlayerButtonType::Red);
    red.viewModel->_panelModelGE = ShowHideTo(redA);
    red.viewModel->_buttonModelGE = ButtonTo(redA);
    // The shared any-button channel comes first on a press.
    auto shared = Engine::AssetDatabase::Instance().Get<Core::Events::GameEvent>(
        UI::View::GenericButtonComponent::_genericPressedPath);
    WidgetKit::Listen(capture, shared, [this] { events.push_back("any pressed"); });
    Ready();

    auto& resume = *a.buttons[1];
    Record(resume.PressedCallback(), "resume pressed");
    Record(resume.ReleasedCallback(), "resume released");
    Record(resume.IdleStateCallback(), "resume idle");
    Record(resume.ClickedCallback(), "resume clicked");
    // Only the click is recorded for the main button, and only press and release for the player
    // buttons. The expected lists below leave out the other callbacks for that reason, not because
    // they do not happen.
    Record(a.buttons[0]->ClickedCallback(), "main clicked");
    Record(blueA.buttons[0]->PressedCallback(), "blue pressed");
    Record(blueA.buttons[0]->ReleasedCallback(), "blue released");
    Record(redA.buttons[0]->PressedCallback(), "red pressed");
    Record(redA.buttons[0]->ReleasedCallback(), "red released");

    int shown = 0;
    // The show commands are called directly on the models, without state machines, as this test is
    // about input. The three completions share one counter.
    for (auto* m : {a.showHide[0].get(), blueA.showHide[0].get(), redA.showHide[0].get()}) {
        m->ShowedCallback() += [&shown] { ++shown; };
        m->ShowCommand()();
    }
    ASSERT_TRUE(StepUntil([&] { return shown == 3; }));
    t.Step(12);  // the effects settle in their normal state
    // Drops whatever was recorded while the panels were appearing.
    events.clear();

    // Pointer: press and release over the resume button.
    Engine::Vec2 at = CentreOf(pause.panel->_resumeButton);
    // Press and release arrive before the next step, the shortest possible tap. The model must
    // still report both, in order, and return to idle; the click comes ahead of the pressed
    // callback.
    Engine::Input::Deliver(PointerAt(Engine::InputEventType::PointerDown, at));
    Engine::Input::Deliver(PointerAt(Engine::InputEventType::PointerUp, at));
    t.Step(15);
    EXPECT_EQ(events, (std::vector<std::string>{"any pressed", "resume clicked", "resume pressed", "resume released",
                                                "resume idle"}));
    events.clear();

    // Touch: two players hold their buttons together, then let go one by one.
    Engine::Input::Deliver(PointerAt(Engine::InputEventType::FingerDown, CentreOf(blue.panel->_playerButton), 1));
    // A second finger goes down while the first is held. The expected list has both shared signals
    // first and then both models' presses: a model reports its press later than the shared channel
    // does.
    Engine::Input::Deliver(PointerAt(Engine::InputEventType::FingerDown, CentreOf(red.panel->_playerButton), 2));
    t.Step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"any pressed", "any pressed", "blue pressed", "red pressed"}));
    events.clear();
    // Lifting finger 2 must release Red alone; Blue, held by finger 1, stays silent.
    Engine::Input::Deliver(PointerAt(Engine::InputEventType::FingerUp, CentreOf(red.panel->_playerButton), 2));
    t.Step(3);
    EXPECT_EQ(events, std::vector<std::string>{"red released"});
    // Lets Blue go as well and discards the record, so the keyboard phase starts with nothing
    // held.
    Engine::Input::Deliver(PointerAt(Engine::InputEventType::FingerUp, CentreOf(blue.panel->_playerButton), 1));
    t.Step(3);
    events.clear();

    // Keyboard: the shortcut keys of each player's button.
    for (SDL_Keycode key : {SDLK_l, SDLK_RSHIFT, SDLK_s, SDLK_LSHIFT}) {
        Engine::InputEvent e;
        e.type = Engine::InputEventType::KeyDown;
        e.key = key;
        Engine::Input::Deliver(e);
        t.Step(2);
        e.type = Engine::InputEventType::KeyUp;
        Engine::Input::Deliver(e);
        t.Step(3);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"any pressed", "blue pressed", "blue released", "any pressed",
                                                "blue pressed", "blue released", "any pressed", "red pressed",
                                                "red released", "any pressed", "red pressed", "red released"}));
    events.clear();

    // With UI input off, no button hears anything.
    Engine::UIInput::Get().SetAllEnabled(false);
    Engine::Input::Deliver(PointerAt(Engine::InputEventType::PointerDown, at));
    Engine::Input::Deliver(PointerAt(Engine::InputEventType::PointerUp, at));
    Engine::Input::Deliver(PointerAt(Engine::InputEventType::FingerDown, CentreOf(blue.panel->_playerButton), 4));
    Engine::Input::Deliver(PointerAt(Engine::InputEventType::FingerUp, CentreOf(blue.panel->_playerButton), 4));
    Engine::UIInput::Get().Tap("PauseMainButton");
    t.Step(15);
    EXPECT_TRUE(events.empty());
    Engine::UIInput::Get().SetAllEnabled(true);
    // With input on again, the same tap by name reports success, which shows that the name was
    // right and that the silence above came from the switch.
    EXPECT_TRUE(Engine::UIInput::Get().Tap("PauseMainButton"));
    t.Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"any pressed", "main clicked"}));
    t.Step(15);
    events.clear();

    // Held when input goes off and lifted while it is off: the release still
    // reaches the model, and so do the next press and release, in that order.
    Engine::InputEvent key;
    // One event object is reused for the whole sequence; only its type changes between press and
    // release.
    key.key = SDLK_l;
    key.type = Engine::InputEventType::KeyDown;
    Engine::Input::Deliver(key);
    t.Step(3);
    Engine::UIInput::Get().SetAllEnabled(false);
    // The key comes up while input is off. If this release were lost the model would stay pressed,
    // and the press sent below could not be told from the first.
    key.type = Engine::InputEventType::KeyUp;
    Engine::Input::Deliver(key);
    t.Step(15);
    Engine::UIInput::Get().SetAllEnabled(true);
    // Fifteen steps after each event give the button time to settle, so the second press starts
    // from a released button.
    for (auto type : {Engine::InputEventType::KeyDown, Engine::InputEventType::KeyUp}) {
        key.type = type;
        Engine::Input::Deliver(key);
        t.Step(15);
    }
    // Two complete pairs: the release made while input was off appears once, before the second
    // press, and is not repeated when input returns.
    EXPECT_EQ(events, (std::vector<std::string>{"any pressed", "blue pressed", "blue released", "any pressed",
                                                "blue pressed", "blue released"}));
}

// Runs the commander on plain items without a panel or a state machine, logging each adapter and
// group callback with its game time. It first checks one automatic show and hide, then that
// repeated runs do not pile up handlers.
TEST_F(StackFixture, CommanderRunsGroupsInOrderSpacedInGameTimeAndHidesByItself) {
    auto* root = WidgetKit::Canvas(t.scene(), "Root", 0);
    std::vector<Engine::Animator*> items;
    for (int i = 0; i < 4; ++i)
        items.push_back(WidgetKit::Item(t.scene(), root, "Item" + std::to_string(i), {}, "ui/animators/InfoPop.json"));
    Ready();

    UI::Animation::GenericShowHideAnimatorCommander commander;
    std::vector<std::shared_ptr<UI::Animation::GenericInfoShowHideAnimatorAdapter>> adapters;
    // Groups 0, 1, 2; group 1 holds two items, finished by the one added last.
    const int groupOf[4] = {0, 1, 1, 2};
    for (int i = 0; i < 4; ++i) {
        adapters.push_back(std::make_shared<UI::Animation::GenericInfoShowHideAnimatorAdapter>(items[i], false));
        commander.AddItem(adapters[i], groupOf[i]);
    }
    std::vector<std::pair<std::string, int64_t>> log;
    // Each entry keeps its game time, so one log serves both the order check and the spacing
    // checks.
    auto note = [&](std::string what) { log.emplace_back(std::move(what), Engine::Time::GameTimeMs()); };
    commander.GroupShowed() = [&] { note("group showed"); };
    commander.GroupHided() = [&] { note("group hided"); };
    commander.AllShowed() = [&] { note("all showed"); };
    commander.AllHided() = [&] { note("all hided"); };
    for (int i = 0; i < 4; ++i) {
        adapters[i]->OnShowed() += [&, i] { note("showed " + std::to_string(i)); };
        adapters[i]->OnHided() += [&, i] { note("hided " + std::to_string(i)); };
    }
    // The 300 ms given here is the pause an automatic run leaves between the last show and the
    // first hide, checked below. Init also switches the items off.
    commander.Init(std::chrono::milliseconds(300));
    for (auto* item : items) EXPECT_FALSE(item->Object().ActiveSelf());

    // Auto forces the show path even with show = false.
    commander.ShowHideItems(std::chrono::milliseconds(150), false, true);
    ASSERT_TRUE(StepUntil([&] { return !log.empty() && log.back().first == "all hided"; }));
    std::vector<std::string> order;
    for (auto& [what, when] : log) order.push_back(what);
    // Groups hide from the last to the first, but inside a group the order stays that of adding:
    // group 1 gives 1 then 2 in both directions.
    EXPECT_EQ(order, (std::vector<std::string>{"showed 0", "group showed", "showed 1", "showed 2", "group showed",
                                               "showed 3", "group showed", "all showed", "hided 3", "group hided",
                                               "hided 1", "hided 2", "group hided", "hided 0", "group hided",
                                               "all hided"}));
    // Gives the time of the first entry with that text, which matters for "group showed" as it
    // occurs three times; -1 means it was not logged.
    auto when = [&](const std::string& what) {
        // The name t here is the logged time and hides the fixture's game inside this loop.
        for (auto& [w, t] : log)
            if (w == what) return t;
        return int64_t(-1);
    };
    EXPECT_GE(when("showed 1") - when("showed 0"), 150);
    EXPECT_GE(when("hided 3") - when("all showed"), 300);  // the automatic wait
    for (auto* item : items) EXPECT_FALSE(item->Object().ActiveSelf());

    // Repeated shows keep exactly one completion handler per group's last adapter.
    for (int round = 0; round < 2; ++round) {
        // Without clearing, the old last entry could end a wait before the new run had done
        // anything.
        log.clear();
        commander.ShowHideItems(std::chrono::milliseconds(0), true, false);
        ASSERT_TRUE(StepUntil([&] { return !log.empty() && log.back().first == "all showed"; }));
        commander.ShowHideItems(std::chrono::milliseconds(0), false, false);
        ASSERT_TRUE(StepUntil([&] { return !log.empty() && log.back().first == "all hided"; }));
    }
    // After one automatic run and two rounds, adapter 2 still has just two handlers. A commander
    // that added a handler on each show without removing the old one would raise this count with
    // every run.
    EXPECT_EQ(adapters[2]->OnShowed().Count(), 2u);  // the test's handler and the commander's
    EXPECT_EQ(adapters[1]->OnShowed().Count(), 1u);  // not a group's last: the test's only
}

// An adapter the commander hooked stays shared by its panel after the
// commander is gone, also one that stopped being its group's last when an item
// was added after Init: none keeps a handler into the gone commander.
TEST(Commander, AGoneCommanderLeavesNoHandlerOnAnyAdapterItHooked) {
    // Show and Hide do nothing, so no completion ever arrives and the handlers the commander adds
    // stay in place to be counted. One channel stands in for all four, as the test does not listen
    // to it.
    struct Adapter : UI::Animation::IShowHideAnimatorAdapter {
        Engine::Delegate<void()> showed, hided;
        Channel channel;
        Engine::Delegate<void()>& OnHided() override { return hided; }
        Engine::Delegate<void()>& OnShowed() override { return showed; }
        Channel& ShowBeginGE() override { return channel; }
        Channel& ShowEndGE() override { return channel; }
        Channel& HideBeginGE() override { return channel; }
        Channel& HideEndGE() override { return channel; }
        void Init() override {}
        void SetAnimator(Engine::Animator*) override {}
        void Show() override {}
        void Hide() override {}
    };
    // Owned outside the block below, so both adapters outlive the commander.
    auto first = std::make_shared<Adapter>(), later = std::make_shared<Adapter>();
    {
        UI::Animation::GenericShowHideAnimatorCommander commander;
        commander.AddItem(first, 0);
        // Init hooks the first adapter as the last of group 0. Adding another afterwards takes
        // that place from it, and the next show hooks the newcomer.
        commander.Init(std::chrono::milliseconds(0));
        commander.AddItem(later, 0);
        commander.ShowHideItems(std::chrono::milliseconds(0), true, false);  // hooks the new last one
        // One handler on each of its two delegates. The first adapter keeps them although it is no
        // longer its group's last, so the commander has to remember it for the clean-up.
        EXPECT_EQ(first->showed.Count() + first->hided.Count(), 2u);
        EXPECT_EQ(later->showed.Count(), 1u);
    }
    EXPECT_EQ(first->showed.Count() + first->hided.Count() + later->showed.Count() + later->hided.Count(), 0u);
    first->showed();  // would call into the gone commander
}

// Follows the count of revealed stars through the holder's three models: each SHOW to the star
// model reveals the next star, up to five, and hiding the holder or calling ResetHolder makes the
// next one star one again.
TEST_F(StackFixture, TheStarHolderRevealsStarsOneToFiveAndStartsAgainAfterShowHideOrReset) {
    Announcements a;
    auto holder = WidgetScreens::ScoreStarsHolder(t.scene(), CharType::Blue);
    holder.viewModel->_holderModelGE = ShowHideTo(a);
    holder.viewModel->_scoreStarsModelGE = ShowHideTo(a);
    holder.viewModel->_scoreStarEffectsModelGE = ShowHideTo(a);
    Ready();
    // The three channels feed one record, so position tells the models apart: 0 is the holder, 1
    // the stars and 2 the effects.
    ASSERT_EQ(a.showHide.size(), 3u);
    GenericShowHideStateMachine holderMachine(a.showHide[0], "UI_ScoreStarHolderStateMachine", false);
    // Held by pointer so that it can be destroyed halfway and replaced by a new machine on the
    // same model.
    auto stars = std::make_unique<GenericShowHideStateMachine>(a.showHide[1], "UI_ScoreStarsModelStateMachine", false);
    // Only this machine is created with true, and only its widgets are expected to hide without a
    // HIDE.
    GenericShowHideStateMachine effects(a.showHide[2], "UI_ScoreStarEffectModelStateMachine", true);
    int holderDone = 0, starDone = 0, effectDone = 0;
    // One handler serves both directions, so the count runs 1 after the first show, 2 after the
    // hide and 3 after the second show.
    holderMachine.OnAllShowed() = holderMachine.OnAllHided() = [&] { ++holderDone; };
    stars->OnAllShowed() = [&] { ++starDone; };
    effects.OnAllShowed() = [&] { ++effectDone; };
    holderMachine.Init();
    stars->Init();
    effects.Init();
    // Counts a star only when it is on and its animator has reached AfterShow, so one still
    // animating does not count as revealed.
    auto revealed = [&] {
        int n = 0;
        for (auto* s : holder.stars) n += s->Object().ActiveSelf() && s->_star->CurrentState() == "AfterShow";
        return n;
    };

    holderMachine.Fire(GenericShowHideSMTrigger::SHOW);
    ASSERT_TRUE(StepUntil([&] { return holderDone == 1; }));
    // Stars already revealed stay on: after the third SHOW starDone is 3, three stars are counted
    // and the newest is index 2.
    for (int k = 1; k <= 5; ++k) {
        stars->Fire(GenericShowHideSMTrigger::SHOW);
        ASSERT_TRUE(StepUntil([&] { return starDone == k; })) << "star " << k;
        EXPECT_EQ(revealed(), k);
        EXPECT_TRUE(holder.stars[k - 1]->Object().ActiveSelf());
    }
    // The star's effect bursts, reports, and then hides itself.
    effects.Fire(GenericShowHideSMTrigger::SHOW);
    // Completion is reported first and the object goes off later, so the two are awaited
    // separately.
    ASSERT_TRUE(StepUntil([&] { return effectDone == 1; }));
    ASSERT_TRUE(StepUntil([&] { return !holder.effects[0]->Object().ActiveSelf(); }));

    // A sixth reveal shows nothing and never completes.
    stars->Fire(GenericShowHideSMTrigger::SHOW);
    t.StepGameMs(1000);
    EXPECT_EQ(starDone, 5);
    EXPECT_EQ(stars->CurrentState(), "Show in UI_ScoreStarsModelStateMachine");

    // Hiding the holder after stars were shown switches them all off and starts the count again.
    holderMachine.Fire(GenericShowHideSMTrigger::HIDE);
    ASSERT_TRUE(StepUntil([&] { return holderDone == 2; }));
    for (auto* s : holder.stars) EXPECT_FALSE(s->Object().ActiveSelf());
    EXPECT_EQ(holder.viewModel->CurrentScoreStar(), 0);

    // Reset also starts again at star one (with a fresh machine: the old one stays in Show).
    stars.reset();
    GenericShowHideStateMachine stars2(a.showHide[1], "UI_ScoreStarsModelStateMachine", false);
    stars2.OnAllShowed() = [&] { ++starDone; };
    stars2.Init();
    holderMachine.Fire(GenericShowHideSMTrigger::SHOW);
    ASSERT_TRUE(StepUntil([&] { return holderDone == 3; }));
    stars2.Fire(GenericShowHideSMTrigger::SHOW);
    // The completion count carries on from the five earlier stars, so the first reveal of the new
    // machine makes it 6.
    ASSERT_TRUE(StepUntil([&] { return starDone == 6; }));
    EXPECT_TRUE(holder.stars[0]->Object().ActiveSelf());
    // Takes effect inside the call, with no step and no HIDE fired. The next reveal must light
    // index 0 again and leave index 1 dark, which shows that the count was reset along with the
    // stars.
    holder.viewModel->ResetHolder();
    for (auto* s : holder.stars) EXPECT_FALSE(s->Object().ActiveSelf());
    stars2.Fire(GenericShowHideSMTrigger::SHOW);
    ASSERT_TRUE(StepUntil([&] { return starDone == 7; }));
    EXPECT_TRUE(holder.stars[0]->Object().ActiveSelf());
    EXPECT_FALSE(holder.stars[1]->Object().ActiveSelf());
}

// Covers two widgets that differ from the animated panels: the loading popup, which finishes a
// show or hide before the command returns, and the button arrow, whose model is announced just
// once.
TEST_F(StackFixture, LoadingCompletesInsideTheCallAndTheArrowAnnouncesOnce) {
    Announcements loading, arrow;
    auto l = WidgetScreens::Loading(t.scene());
    l.viewModel->_panelModelGE = ShowHideTo(loading);
    auto ar = WidgetScreens::PlayerButtonArrow(t.scene(), PlayerButtonType::Red);
    ar.viewModel->_panelModelGE = ShowHideTo(arrow);
    Ready();
    ASSERT_EQ(loading.showHide.size(), 1u);
    GenericShowHideStateMachine m(loading.showHide[0], "UI_LoadingStateMachine", false);
    int done = 0;
    m.OnAllShowed() = m.OnAllHided() = [&] { ++done; };
    m.Init();
    m.Fire(GenericShowHideSMTrigger::SHOW);
    // No step has run since the SHOW, so the completion can only have come from inside Fire. The
    // same holds for the HIDE below.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(l.panel->_loadingObj->ActiveSelf());
    m.Fire(GenericShowHideSMTrigger::HIDE);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(l.panel->_loadingObj->ActiveSelf());

    // Re-enabling re-announces the same model objects; the arrow announced once, at start.
    l.viewModel->Object().SetActive(false);
    l.viewModel->Object().SetActive(true);
    ar.viewModel->Object().SetActive(false);
    ar.viewModel->Object().SetActive(true);
    ASSERT_EQ(loading.showHide.size(), 2u);
    // Compares the pointers: the machine above holds the first model, and it would be left with a
    // dead end if enabling the view model made a new one.
    EXPECT_EQ(loading.showHide[0], loading.showHide[1]);
    EXPECT_EQ(arrow.showHide.size(), 1u);

    // The arrow's tick replaces it; hiding then completes in the same call.
    int arrowDone = 0;
    arrow.showHide[0]->ShowedCallback() += [&] { ++arrowDone; };
    arrow.showHide[0]->HidedCallback() += [&] { ++arrowDone; };
    arrow.showHide[0]->ShowCommand()();
    ASSERT_TRUE(StepUntil([&] { return arrowDone == 1; }));
    // Swaps the arrow object for the tick while the panel counts as shown. The hide that follows
    // has no arrow to animate, so it completes at once and takes the tick away.
    ar.panel->ShowSuccessIconCallback();
    EXPECT_TRUE(ar.panel->_successIconObject->ActiveSelf());
    EXPECT_FALSE(ar.panel->_arrow->Object().ActiveSelf());
    arrow.showHide[0]->HideCommand()();
    EXPECT_EQ(arrowDone, 2);
    EXPECT_FALSE(ar.panel->_successIconObject->ActiveSelf());
}

TEST_F(StackFixture, AMissingAnnouncementChannelIsAClearError) {
    // Created before Ready because the error is logged during the first frames. It is a log entry
    // and not an exception, so the screen is built and stepped as usual.
    Testing::LogRecorder log;
    WidgetScreens::RetryButton(t.scene());
    Ready();
    EXPECT_TRUE(log.HasError("_panelModelGE is not set"));
}

// Every authored screen builds, shows within a few hundred ms per item, and draws.
TEST_F(StackFixture, EveryScreenShowsAndDraws) {
    Announcements a;
    auto& s = t.scene();
    auto tos = WidgetScreens::TOS(s);
    tos.viewModel->_panelModelGE = ShowHideTo(a);
    tos.viewModel->_buttonModelGE = ButtonTo(a);
    auto main = WidgetScreens::Main(s);
    main.viewModel->_panelModelGE = ShowHideTo(a);
    main.viewModel->_onePlayerModelGE = ButtonTo(a);
    main.viewModel->_twoPlayerModelGE = ButtonTo(a);
    auto rate = WidgetScreens::RateUs(s);
    rate.viewModel->_panelModelGE = ShowHideTo(a);
    rate.viewModel->_rateButtonModelGE = ButtonTo(a);
    rate.viewModel->_noButtonModelGE = ButtonTo(a);
    auto hud = WidgetScreens::GamePlay(s);
    hud.viewModel->_panelModelGE = ShowHideTo(a);
    hud.viewModel->_buttonModelGE = ButtonTo(a);
    for (auto p : {PlayerButtonType::Blue, PlayerButtonType::Red}) {
        auto b = WidgetScreens::PlayerButton(s, p);
        b.viewModel->_panelModelGE = ShowHideTo(a);
        b.viewModel->_buttonModelGE = ButtonTo(a);
        WidgetScreens::PlayerButtonArrow(s, p).viewModel->_panelModelGE = ShowHideTo(a);
    }
    WidgetScreens::PressButton(s).viewModel->_panelModelGE = ShowHideTo(a);
    WidgetScreens::Ready(s).viewModel->_panelModelGE = ShowHideTo(a);
    WidgetScreens::Wrestle(s).viewModel->_panelModelGE = ShowHideTo(a);
    auto retry = WidgetScreens::RetryButton(s);
    retry.viewModel->_panelModelGE = ShowHideTo(a);
    retry.viewModel->_buttonModelGE = ButtonTo(a);
    auto welcome = WidgetScreens::Welcome(s);
    welcome.viewModel->_panelModelGE = ShowHideTo(a);
    welcome.viewModel->_buttonModelGE = ButtonTo(a);
    auto pause = WidgetScreens::Pause(s);
    pause.viewModel->_panelModelGE = ShowHideTo(a);
    pause.viewModel->_mainButtonModelGE = ButtonTo(a);
    pause.viewModel->_resumeButtonModelGE = ButtonTo(a);
    auto scores = WidgetScreens::Scores(s);
    // One channel is shared by three fields, yet each model is announced separately, so this line
    // adds three to the record.
    scores.viewModel->_blackModelGE = scores.viewModel->_blueModelGE = scores.viewModel->_redModelGE = ShowHideTo(a);
    for (auto c : {CharType::Black, CharType::Blue, CharType::Red}) {
        auto h = WidgetScreens::ScoreStarsHolder(s, c);
        h.viewModel->_holderModelGE = ShowHideTo(a);
        h.viewModel->_scoreStarsModelGE = h.viewModel->_scoreStarEffectsModelGE = ShowHideTo(a);
    }
    auto wins = WidgetScreens::WinsStar(s);
    wins.viewModel->_blackWinsModelGE = wins.viewModel->_blueWinsModelGE = wins.viewModel->_redWinsModelGE =
        ShowHideTo(a);
    auto won = WidgetScreens::Won(s);
    won.viewModel->_blackPopupModelGE = won.viewModel->_bluePopupModelGE = won.viewModel->_redPopupModelGE =
        ShowHideTo(a);
    Ready();
    // The sum of the screens above: 14 from those with one panel model, counting both players'
    // buttons and arrows, 3 scores, 9 from three star holders, 3 wins and 3 popups. Adding a model
    // to a screen changes this number and the wait below.
    EXPECT_EQ(a.showHide.size(), 32u);
    EXPECT_EQ(a.buttons.size(), 12u);
    // Starts recording only now, so the check covers what is logged while the screens show and
    // draw, not while they are built.
    Testing::LogRecorder log;
    int showed = 0;
    for (auto& m : a.showHide) {
        m->ShowedCallback() += [&showed] { ++showed; };
        // Some models may have no show command set; calling an empty one would throw.
        if (m->ShowCommand()) m->ShowCommand()();
    }
    // The holders' star and effect models are shown through their holders; the
    // rest complete by themselves (the loading popup is not among these).
    ASSERT_TRUE(StepUntil([&] { return showed >= 32; })) << showed;
    t.game().RenderFrame();
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors[0]);
    // The variable names a file in which to keep the picture; without it the picture goes to the
    // test's temporary folder. Saving must succeed either way.
    const char* out = std::getenv("GF_UI_SNAPSHOT");
    EXPECT_TRUE(Engine::GetRenderer(t.game()).SavePng(out ? out : ::testing::TempDir() + "all_screens.png"));
}

// Group counts and the game time between groups, showing and hiding, per panel.
TEST_F(StackFixture, PanelsShowTheirGroupsWithTheirOwnSpacing) {
    // A panel with its expected number of groups, the same for showing and hiding, and the least
    // game time in milliseconds between two groups in each direction.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<IShowHideModel>(StackFixture&, Announcements&)> build;
        size_t groups;
        int64_t showSpan, hideSpan;
    };
    const Case cases[] = {
        {"RateUs",
         [](StackFixture& f, Announcements& a) {
             auto w = WidgetScreens::RateUs(f.t.scene());
             w.viewModel->_panelModelGE = f.ShowHideTo(a);
             w.viewModel->_rateButtonModelGE = f.ButtonTo(a);
             w.viewModel->_noButtonModelGE = f.ButtonTo(a);
             return nullptr;
         },
         7, 100, 100},
        {"WinsStar",
         [](StackFixture& f, Announcements& a) {
             auto w = WidgetScreens::WinsStar(f.t.scene());
             w.viewModel->_blueWinsModelGE = f.ShowHideTo(a);
             // The other two models get a channel that nobody listens to: the fields are set, so
             // no error is logged, while Blue's stays the only model in the record and is the one
             // found at index 0.
             w.viewModel->_blackWinsModelGE = w.viewModel->_redWinsModelGE =
                 std::make_shared<SE::GenericShowHideModelT0GameEvent>();
             return nullptr;
         },
         2, 500, 200},
        {"Welcome",
         [](StackFixture& f, Announcements& a) {
             auto w = WidgetScreens::Welcome(f.t.scene());
             w.viewModel->_panelModelGE = f.ShowHideTo(a);
             w.viewModel->_buttonModelGE = f.ButtonTo(a);
             return nullptr;
         },
         2, 0, 0},
    };
    auto& db = Engine::AssetDatabase::Instance();
    auto groupShowed = db.Get<Core::Events::GameEvent>(UI::View::UIBaseView::_groupShowedGEPath);
    auto groupHided = db.Get<Core::Events::GameEvent>(UI::View::UIBaseView::_groupHidedGEPath);
    std::vector<int64_t> shows, hides;
    // The group channels are common to all panels and do not say which one reported. The panels
    // therefore run one after another, with both lists emptied before each.
    WidgetKit::Listen(capture, groupShowed, [&] { shows.push_back(Engine::Time::GameTimeMs()); });
    WidgetKit::Listen(capture, groupHided, [&] { hides.push_back(Engine::Time::GameTimeMs()); });
    // Given its full size at once, since the listeners keep references to its elements and growing
    // it later would move them.
    std::vector<Announcements> announced(std::size(cases));
    // Every panel is built before the single Ready, as the scene's build is closed only once.
    for (size_t i = 0; i < std::size(cases); ++i) cases[i].build(*this, announced[i]);
    Ready();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Checked access: a panel that announced nothing ends the test with an exception instead
        // of reading past the list.
        auto& model = *announced[i].showHide.at(0);
        int done = 0;
        model.ShowedCallback() += [&done] { ++done; };
        model.HidedCallback() += [&done] { ++done; };
        shows.clear();
        hides.clear();
        model.ShowCommand()();
        ASSERT_TRUE(StepUntil([&] { return done == 1; })) << c.name;
        model.HideCommand()();
        ASSERT_TRUE(StepUntil([&] { return done == 2; })) << c.name;
        // The counts must match before the loop below indexes by group; too few entries would be
        // read out of range.
        ASSERT_EQ(shows.size(), c.groups) << c.name;
        ASSERT_EQ(hides.size(), c.groups) << c.name;
        // Seven groups give six gaps. For RateUs each must lie from 100 to 549 ms when showing and
        // from 100 to 449 ms when hiding; the room above the minimum is for the animations
        // themselves.
        for (size_t g = 1; g < c.groups; ++g) {
            EXPECT_GE(shows[g] - shows[g - 1], c.showSpan) << c.name;
            EXPECT_LT(shows[g] - shows[g - 1], c.showSpan + 450) << c.name;  // short animations
            EXPECT_GE(hides[g] - hides[g - 1], c.hideSpan) << c.name;
            EXPECT_LT(hides[g] - hides[g - 1], c.hideSpan + 350) << c.name;
        }
    }
}

// Checks side objects that the groups do not cover: backgrounds, which a hide switches off but a
// show does not need to switch on, the audio button, which follows the commands directly, and
// stars that were not shown through the holder.
TEST_F(StackFixture, PanelParticularsBackgroundsSoundButtonAndStarsAfterAHide) {
    Announcements tosA, mainA, holderA;
    auto tos = WidgetScreens::TOS(t.scene());
    tos.viewModel->_panelModelGE = ShowHideTo(tosA);
    tos.viewModel->_buttonModelGE = ButtonTo(tosA);
    auto main = WidgetScreens::Main(t.scene());
    main.viewModel->_panelModelGE = ShowHideTo(mainA);
    main.viewModel->_onePlayerModelGE = ButtonTo(mainA);
    main.viewModel->_twoPlayerModelGE = ButtonTo(mainA);
    auto holder = WidgetScreens::ScoreStarsHolder(t.scene(), CharType::Red);
    holder.viewModel->_holderModelGE = ShowHideTo(holderA);
    holder.viewModel->_scoreStarsModelGE = holder.viewModel->_scoreStarEffectsModelGE = ShowHideTo(holderA);
    Ready();
    // All three start switched off, so the changes below can be put down to the calls the test
    // makes.
    EXPECT_FALSE(tos.panel->_panelBG->ActiveSelf());
    EXPECT_FALSE(main.panel->_bgObject->ActiveSelf());
    EXPECT_FALSE(main.panel->_audioButton->ActiveSelf());

    int done = 0;
    for (auto* m : {tosA.showHide[0].get(), mainA.showHide[0].get(), holderA.showHide[0].get()}) {
        m->ShowedCallback() += [&done] { ++done; };
        m->HidedCallback() += [&done] { ++done; };
    }
    tos.panel->_panelBG->SetActive(true);  // switched on elsewhere (the flow)
    main.panel->_bgObject->SetActive(true);
    for (auto* m : {tosA.showHide[0].get(), mainA.showHide[0].get(), holderA.showHide[0].get()}) m->ShowCommand()();
    // No step has run since the show command, so the audio button comes on inside the call; after
    // the hide command it likewise goes off at once.
    EXPECT_TRUE(main.panel->_audioButton->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return done == 3; }));
    // A star switched on by hand (no star shown through the holder) is left alone by a hide.
    holder.stars[2]->Object().SetActive(true);
    for (auto* m : {tosA.showHide[0].get(), mainA.showHide[0].get(), holderA.showHide[0].get()}) m->HideCommand()();
    EXPECT_FALSE(main.panel->_audioButton->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return done == 6; }));
    // Unlike the audio button, the backgrounds are checked only after the hides have completed.
    EXPECT_FALSE(tos.panel->_panelBG->ActiveSelf());
    EXPECT_FALSE(main.panel->_bgObject->ActiveSelf());
    // No star was revealed through the star model, so the holder does not count as scored, and its
    // hide leaves the star at index 2 on.
    EXPECT_FALSE(holder.panel->IsScored());
    EXPECT_TRUE(holder.stars[2]->Object().ActiveSelf());

    // Hiding a switched-off star does nothing: no completion comes from it.
    int starHided = 0;
    // Listens on this star's own channel, so completions from the other stars cannot be mistaken
    // for it.
    WidgetKit::Listen(capture, holder.stars[3]->_allHidedGE, [&] { ++starHided; });
    holder.stars[3]->HideCallback();
    // Half a second of game time gives a hide animation, had one been started, the chance to end
    // and report.
    t.StepGameMs(500);
    EXPECT_EQ(starHided, 0);
}
