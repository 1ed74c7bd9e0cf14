// Screens on the real stack, driven only through their screen models: the
// builders' meta layer over the authored widgets (panels, adapters, commanders
// and animators), with real input through the UI receiver.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/Events/Wire.h"
#include "engine/core/Input.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIInput.h"
#include "foundation/Activation/MVVMInitializer.h"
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
#include "tests/screens/ScreenStack.h"
#include "tests/support/TestGame.h"
#include "ui/View/FrontPanels.h"
#include "ui/View/GamePanels.h"
#include "ui/View/StarPanels.h"
#include "ui/View/UIBaseView.h"

namespace {

using namespace UI::MetaMVVM;
using namespace Testing::Screens;


// A screen as a flow state sees it: show, hide and their completion counts.
struct Driver {
    // Both are empty until a model is announced, and calling an empty std::function throws, so the
    // tests wait for `announced` first. A later announcement overwrites them, which leaves the
    // newest model in control.
    std::function<void()> show, hide;
    std::function<void()> onShowed, onHided;  // optional, after the counts
    // The counts are totals over the whole life of the driver and are not reset between requests.
    // `announced` goes up once for each model handed to one of the Drive functions.
    int showed = 0, hided = 0, announced = 0;
    void Showed() {
        ++showed;
        if (onShowed) onShowed();
    }
    void Hided() {
        ++hided;
        if (onHided) onHided();
    }
};

// Connects a driver to a model whose commands and callbacks take no argument. The command lambdas
// hold the shared pointer and so keep the model alive, while the handlers refer to the driver
// itself, which therefore must not be moved or copied after this call.
template <class M>
void DrivePlain(Driver& d, std::shared_ptr<M> m) {
    d.show = [m] { m->ShowCommand()(); };
    d.hide = [m] { m->HideCommand()(); };
    m->ShowedCallback() += [&d] { d.Showed(); };
    m->HidedCallback() += [&d] { d.Hided(); };
    ++d.announced;
}
// Does the same for models that carry Popup in the names of both commands and callbacks. The
// templates rest on member names alone, so a model has to be paired with the function whose names
// it has.
template <class M>
void DrivePopup(Driver& d, std::shared_ptr<M> m) {
    d.show = [m] { m->ShowPopupCommand()(); };
    d.hide = [m] { m->HidePopupCommand()(); };
    m->PopupShowedCallback() += [&d] { d.Showed(); };
    m->PopupHidedCallback() += [&d] { d.Hided(); };
    ++d.announced;
}
// The pause model mixes the two naming schemes, plain names for the commands and Popup names for
// the callbacks, and so fits neither function above.
template <class M>
void DrivePause(Driver& d, std::shared_ptr<M> m) {
    d.show = [m] { m->ShowCommand()(); };
    d.hide = [m] { m->HideCommand()(); };
    m->PopupShowedCallback() += [&d] { d.Showed(); };
    m->PopupHidedCallback() += [&d] { d.Hided(); };
    ++d.announced;
}
// One model serves both players' instances and passes the player along with each completion.
// Completions for another player are filtered out, so the counts describe the Red instance alone.
// The player buttons and their arrows share this function.
template <class M>
void DrivePlayer(Driver& d, std::shared_ptr<M> m) {  // the Red instance
    d.show = [m] { m->ShowCommand()(PlayerButtonType::Red); };
    d.hide = [m] { m->HideCommand()(PlayerButtonType::Red); };
    m->ShowedCallback() += [&d](PlayerButtonType t) {
        if (t == PlayerButtonType::Red) d.Showed();
    };
    m->HidedCallback() += [&d](PlayerButtonType t) {
        if (t == PlayerButtonType::Red) d.Hided();
    };
    ++d.announced;
}
// The choice of Blue is tied to the table below, where the machine names of the Scores, WinsStar
// and Won screens contain Blue. Driving another colour here would need other names there.
template <class M>
void DriveColour(Driver& d, std::shared_ptr<M> m) {  // the Blue instance
    d.show = [m] { m->ShowPopupCommand()(CharType::Blue); };
    d.hide = [m] { m->HidePopupCommand()(CharType::Blue); };
    m->PopupShowedCallback() += [&d](CharType t) {
        if (t == CharType::Blue) d.Showed();
    };
    m->PopupHidedCallback() += [&d](CharType t) {
        if (t == CharType::Blue) d.Hided();
    };
    ++d.announced;
}
// The holder has its own member names, but the filter works as in DriveColour: completions of the
// other colours' rows leave the counts alone.
template <class M>
void DriveHolder(Driver& d, std::shared_ptr<M> m) {
    d.show = [m] { m->ShowHolderCommand()(CharType::Blue); };
    d.hide = [m] { m->HideHolderCommand()(CharType::Blue); };
    m->HolderShowedCallback() += [&d](CharType t) {
        if (t == CharType::Blue) d.Showed();
    };
    m->HolderHidedCallback() += [&d](CharType t) {
        if (t == CharType::Blue) d.Hided();
    };
    ++d.announced;
}

// One table row holds what the generic tests need to run a screen without knowing its model type:
// how to build it, how to connect a driver, and which state machine its error text will name.
struct ScreenCase {
    std::string name;
    Authoring::ScreenBuildFunction build;
    std::string machine;  // empty: the show completes within the call
    std::function<void(const ScreenReadyChannels&, Engine::SceneObject*, Driver&)> attach;
};

// This has to be a macro because `field` is a member name and `how` is a function template, and
// neither can be passed as an ordinary argument. The inner `auto m` takes the model type from the
// channel, which then selects the template instance. The listener keeps a reference to the driver
// after attach has returned.
#define ATTACH(field, how) \
    [](const ScreenReadyChannels& r, Engine::SceneObject* h, Driver& d) { \
        Take(h, r.field, [&d](auto m) { how(d, m); });                    \
    }

// The table is created on the first call and the same vector is returned afterwards. The key test
// depends on this, as it takes begin and end from separate calls.
const std::vector<ScreenCase>& Cases() {
    using namespace Authoring;
    static const std::vector<ScreenCase> cases = {
        {"Loading", BuildLoadingScreen, "", ATTACH(loading, DrivePlain)},
        {"Main", BuildMainScreen, "UI_MainStateMachine", ATTACH(main, DrivePlain)},
        {"RateUs", BuildRateUsScreen, "UI_RateUsStateMachine", ATTACH(rateUs, DrivePlain)},
        {"TOS", BuildTOSScreen, "UI_TOSStateMachine", ATTACH(tos, DrivePlain)},
        {"GamePlay", BuildGamePlayScreen, "UI_GamePlayPanelStateMachine", ATTACH(gamePlay, DrivePlain)},
        {"PlayerButton", BuildPlayerButtonScreen, "UI_PlayerButtonStateMachine", ATTACH(playerButton, DrivePlayer)},
        {"PlayerButtonArrow", BuildPlayerButtonArrowScreen, "UI_PlayerButtonArrowPopupStateMachine",
         ATTACH(playerButtonArrow, DrivePlayer)},
        {"PressButton", BuildPressButtonScreen, "UI_PressButtonPopupStateMachine", ATTACH(pressButton, DrivePlain)},
        {"Ready", BuildReadyScreen, "UI_ReadyPopupStateMachine", ATTACH(ready, DrivePopup)},
        {"Wrestle", BuildWrestleScreen, "UI_WrestlePopupStateMachine", ATTACH(wrestle, DrivePopup)},
        {"RetryButton", BuildRetryButtonScreen, "UI_RetryButtonStateMachine", ATTACH(retryButton, DrivePopup)},
        {"Welcome", BuildWelcomeScreen, "UI_WelcomePopupStateMachine", ATTACH(welcome, DrivePopup)},
        {"Pause", BuildPauseScreen, "PausePopupMetaViewStateMachine", ATTACH(pause, DrivePause)},
        {"Scores", BuildScoresScreen, "UI_BlueScoresPopupStateMachine", ATTACH(scores, DriveColour)},
        {"ScoreStarsHolder", BuildScoreStarsHolderScreen, "UI_ScoreStarHolderStateMachine",
         ATTACH(scoreStarsHolder, DriveHolder)},
        {"WinsStar", BuildWinsStarScreen, "UI_BlueWinsStarPopupStateMachine", ATTACH(winsStar, DriveColour)},
        {"Won", BuildWonScreen, "UI_BlueWonPopupStateMachine", ATTACH(won, DriveColour)},
    };
    return cases;
}
#undef ATTACH

}  // namespace

// Every screen: the model is announced; a show runs its animation and comes
// back as the model's callback; a second show meanwhile is the unhandled-
// trigger error naming the screen's machine; the hide comes back too.
TEST(ScreenStackTest, EveryScreenShowsAndHidesThroughItsModelAndRefusesASecondShowMeanwhile) {
    // A new game and driver for each screen mean that the counts start at zero and no other
    // screen's model or input is present.
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        Stack s;
        Driver d;
        s.Build(c.build);
        // Attaching comes between Build and Ready: the channel has to be set up by the builder,
        // and the listener has to be on the host before the build is closed and the model can be
        // announced.
        c.attach(s.ready, s.host, d);
        s.Ready();
        ASSERT_TRUE(s.StepUntil([&] { return d.announced == 1; }));

        d.show();
        if (c.machine.empty()) {
            EXPECT_EQ(d.showed, 1) << "completes within the call";
        } else {
            // No step has run since the show, so an animated screen must not have reported yet; a
            // count of 1 here would mean the callback skipped the animation.
            EXPECT_EQ(d.showed, 0);
            try {
                // The second request follows without a step in between, which guarantees that the
                // machine is still in its Show state when the trigger arrives.
                d.show();
                ADD_FAILURE() << "a second show was accepted";
            } catch (const std::invalid_argument& e) {
                // The text is compared in full. For the Main screen it reads "UI_MainStateMachine
                // UnhandledTrigger. State:Show in UI_MainStateMachine, Trigger:SHOW".
                EXPECT_EQ(std::string(e.what()),
                          c.machine + " UnhandledTrigger. State:Show in " + c.machine + ", Trigger:SHOW");
            }
            // The refused request must not disturb the running one: the first show still completes
            // and counts once.
            ASSERT_TRUE(s.StepUntil([&] { return d.showed == 1; }));
        }
        d.hide();
        ASSERT_TRUE(s.StepUntil([&] { return d.hided == 1; }));
        // StepUntil stops the moment the count is reached, so a duplicate callback a little later
        // would go unseen. Thirty further steps give it time to appear before the counts are
        // checked again.
        s.t.Step(30);
        EXPECT_EQ(d.showed, 1);
        EXPECT_EQ(d.hided, 1);
    }
}

// What the flows ask of every screen besides a plain show and hide: a hide of
// a screen never shown (the teardown hides what may not be up) and a hide of a
// hidden screen report hided; a show of a shown screen reports showed; a hide
// asked for while the show still runs (and a show during a hide) waits for it,
// and both completions arrive in order.
TEST(ScreenStackTest, EveryScreenAnswersRepeatedAndOverlappingRequests) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        Stack s;
        Driver d;
        s.Build(c.build);
        c.attach(s.ready, s.host, d);
        s.Ready();
        ASSERT_TRUE(s.StepUntil([&] { return d.announced == 1; }));
        // Both totals have to match at the same time. If a request reports twice, the count runs
        // past its target, the condition can no longer hold and the wait ends in false.
        auto settle = [&](int showed, int hided) {
            return s.StepUntil([&] { return d.showed == showed && d.hided == hided; });
        };

        d.hide();
        ASSERT_TRUE(settle(0, 1)) << "hide of a screen never shown";
        d.hide();
        ASSERT_TRUE(settle(0, 2)) << "hide of a hidden screen";
        d.show();
        ASSERT_TRUE(settle(1, 2));
        d.show();
        ASSERT_TRUE(settle(2, 2)) << "show of a shown screen";

        // Overlapping requests: each completion is checked as it arrives.
        std::string order;
        // The hooks are set after the four simple requests, so `order` records the overlapping
        // part alone.
        d.onShowed = [&] { order += "S"; };
        d.onHided = [&] { order += "H"; };
        // The screen is shown at this point. The hide starts and the show is requested before a
        // single step has run, so the show has to wait; the totals go from 2 and 2 to 3 and 3.
        d.hide();
        d.show();
        ASSERT_TRUE(settle(3, 3));
        // This hide on its own brings the screen back to hidden, the starting point for the
        // opposite overlap, a show with a hide right behind it.
        d.hide();
        ASSERT_TRUE(settle(3, 4));
        d.show();
        d.hide();
        ASSERT_TRUE(settle(4, 5));
        // The first pair gives "HS", the single hide adds "H" and the second pair adds "SH". The
        // totals alone could not show that a waiting request finished after the one before it.
        EXPECT_EQ(order, "HSHSH");
        s.t.Step(30);
        EXPECT_EQ(d.showed, 4);
        EXPECT_EQ(d.hided, 5);
    }
}

// Every button's keys, as the controls table lists them: each screen shown
// alone, a key tapped, and the button it belongs to clicks.
TEST(ScreenStackTest, EveryButtonAnswersItsShortcutKeys) {
    // `screen` must match a name in Cases() exactly, because the search result is dereferenced
    // without a check. A screen with several buttons has one row per button.
    struct KeyCase {
        const char* screen;  // a name from Cases()
        std::vector<SDL_Keycode> keys;
        const char* button;
    };
    // PlayerButton lists the Red button's keys because DrivePlayer shows the Red instance, and
    // Blue's button is not shown in this test.
    const std::vector<KeyCase> keyCases = {
        {"TOS", {SDLK_RETURN, SDLK_SPACE}, "TOSAcceptButton"},
        {"Main", {SDLK_1, SDLK_RETURN, SDLK_SPACE}, "MainOnePlayerButton"},
        {"Main", {SDLK_2}, "MainTwoPlayersButton"},
        {"RateUs", {SDLK_RETURN, SDLK_SPACE}, "RateUsRateButton"},
        {"RateUs", {SDLK_n}, "RateUsNoButton"},
        {"GamePlay", {SDLK_ESCAPE, SDLK_p}, "HUDPauseButton"},
        {"PlayerButton", {SDLK_s, SDLK_LSHIFT}, "RedPlayerButton"},
        {"RetryButton", {SDLK_RETURN, SDLK_SPACE}, "RetryButton"},
        {"Welcome", {SDLK_RETURN, SDLK_SPACE}, "WelcomeOkayButton"},
        {"Pause", {SDLK_RETURN, SDLK_SPACE, SDLK_ESCAPE, SDLK_p}, "PauseResumeButton"},
        {"Pause", {SDLK_m}, "PauseMainButton"},
    };
    for (const auto& k : keyCases) {
        SCOPED_TRACE(std::string(k.screen) + " " + k.button);
        const auto& c = *std::find_if(Cases().begin(), Cases().end(),
                                      [&](const ScreenCase& sc) { return sc.name == k.screen; });
        Stack s;
        Driver d;
        s.Build(c.build);
        c.attach(s.ready, s.host, d);
        s.Ready();
        ASSERT_TRUE(s.StepUntil([&] { return d.announced == 1; }));
        d.show();
        // The keys are tapped after the show has completed, so the result does not depend on how a
        // button behaves during its animation.
        ASSERT_TRUE(s.StepUntil([&] { return d.showed == 1; }));
        auto* button = Engine::UIInput::Get().FindButton(k.button);
        ASSERT_NE(button, nullptr);
        int clicks = 0;
        // The counter listens to the button itself and not to the screen's model, so a failure
        // here points to the key handling and not to the layers above it.
        button->OnClick += [&clicks] { ++clicks; };
        for (SDL_Keycode key : k.keys) {
            // The comparison is relative to the count before this key, so one key that fails or
            // clicks twice does not make the remaining keys of the row fail too.
            const int before = clicks;
            Engine::Input::Deliver(Key(Engine::InputEventType::KeyDown, key));
            s.t.Step(2);
            Engine::Input::Deliver(Key(Engine::InputEventType::KeyUp, key));
            s.t.Step(2);
            EXPECT_EQ(clicks, before + 1) << "key " << key;
        }
    }
}

// Follows one show and one hide of the pause screen from both sides: the model's callbacks are
// logged while the panel's animators are read directly. That ties the moment of the callback to
// the state of the animation, which the counts in the other tests cannot do.
TEST(ScreenStackTest, AShowRunsTheItemAnimationsBeforeItsCallbackArrives) {
    Stack s;
    auto screen = s.Build(Authoring::BuildPauseScreen);
    std::shared_ptr<Model::IPausePopupModel> model;
    Take(s.host, s.ready.pause, [&](std::shared_ptr<Model::IPausePopupModel> m) { model = m; });
    s.Ready();
    ASSERT_TRUE(s.StepUntil([&] { return model != nullptr; }));
    auto* panel = s.Find<UI::View::PausePopup>(screen);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->_popup->Object().ActiveSelf()) << "items start hidden";

    std::vector<std::string> seen;
    // This animator stands for the group that finishes last. If another group became the last one,
    // the check would have to read that one to keep its meaning.
    auto* lastGroup = panel->_mainButton->GetComponent<Engine::Animator>();
    // The state is read inside the callback, at the moment it fires. Reading it after StepUntil
    // returned could pick up a state reached later in the same step.
    model->PopupShowedCallback() += [&] { seen.push_back("showed " + lastGroup->CurrentState()); };
    model->PopupHidedCallback() += [&] { seen.push_back("hided"); };
    model->ShowCommand()();
    // After three steps the items are switched on but still animating. The check below depends on
    // the show animation lasting longer than that.
    s.t.Step(3);
    EXPECT_TRUE(panel->_popup->Object().ActiveSelf());
    EXPECT_NE(panel->_popup->CurrentState(), "AfterShow") << "the callback waits for the animation";
    ASSERT_TRUE(s.StepUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen, std::vector<std::string>{"showed AfterShow"}) << "the last group had finished showing";
    EXPECT_EQ(panel->_popup->CurrentState(), "AfterShow");

    model->HideCommand()();
    // "showed" is already in the log, so a size of 2 means that the hide has reported.
    ASSERT_TRUE(s.StepUntil([&] { return seen.size() == 2; }));
    EXPECT_FALSE(panel->_popup->Object().ActiveSelf()) << "hidden items are switched off";
}

// A click, press or release reaches the screen model's callback through the
// button, its component, the widget view model and model, the meta view and
// the meta view model; with UI input off nothing arrives.
TEST(ScreenStackTest, ButtonInputReachesTheScreenModelsThroughEveryLayer) {
    Stack s;
    s.Build(Authoring::BuildGamePlayScreen);
    s.Build(Authoring::BuildPlayerButtonScreen);
    s.Build(Authoring::BuildPauseScreen);
    std::shared_ptr<Model::IGamePlayModel> hud;
    std::shared_ptr<Model::IPlayerButtonPopupModel> players;
    std::shared_ptr<Model::IPausePopupModel> pause;
    Take(s.host, s.ready.gamePlay, [&](std::shared_ptr<Model::IGamePlayModel> m) { hud = m; });
    Take(s.host, s.ready.playerButton, [&](std::shared_ptr<Model::IPlayerButtonPopupModel> m) { players = m; });
    Take(s.host, s.ready.pause, [&](std::shared_ptr<Model::IPausePopupModel> m) { pause = m; });
    s.Ready();
    ASSERT_TRUE(s.StepUntil([&] { return hud && players && pause; }));

    std::vector<std::string> events;
    hud->PauseClickedCallback() += [&] { events.push_back("pause"); };
    pause->ResumeClickedCallback() += [&] { events.push_back("resume"); };
    pause->MainClickedCallback() += [&] { events.push_back("main"); };
    players->ButtonPressedCallback() += [&](PlayerButtonType t) { events.push_back(std::string("press ") + ToString(t)); };
    players->ButtonReleasedCallback() += [&](PlayerButtonType t) { events.push_back(std::string("release ") + ToString(t)); };

    int shown = 0;
    hud->ShowedCallback() += [&] { ++shown; };
    pause->PopupShowedCallback() += [&] { ++shown; };
    players->ShowedCallback() += [&](PlayerButtonType) { ++shown; };
    hud->ShowCommand()();
    pause->ShowCommand()();
    players->ShowCommand()(PlayerButtonType::Blue);
    // A press is forwarded even while the Red button's show is still running.
    players->ShowCommand()(PlayerButtonType::Red);
    s.t.Step(2);
    ASSERT_TRUE(s.StepUntil([&] { return shown == 4; }));
    s.t.Step(12);

    auto& input = Engine::UIInput::Get();
    auto run = [&](const std::function<void()>& act) {
        events.clear();
        act();
        s.t.Step(15);
        return events;
    };
    using T = Engine::InputEventType;
    // Pointer on the resume button.
    const Engine::Vec2 resume = CentreOf(s.t.scene(), "PauseResumeButton");
    EXPECT_EQ(run([&] {
                  Engine::Input::Deliver(At(T::PointerDown, resume));
                  Engine::Input::Deliver(At(T::PointerUp, resume));
              }),
              std::vector<std::string>{"resume"});
    // Two fingers hold both players' buttons together, then lift one by one.
    const Engine::Vec2 blue = CentreOf(s.t.scene(), "BluePlayerButton");
    const Engine::Vec2 red = CentreOf(s.t.scene(), "RedPlayerButton");
    EXPECT_EQ(run([&] {
                  Engine::Input::Deliver(At(T::FingerDown, blue, 1));
                  Engine::Input::Deliver(At(T::FingerDown, red, 2));
                  s.t.Step(3);
                  Engine::Input::Deliver(At(T::FingerUp, red, 2));
                  s.t.Step(3);
                  Engine::Input::Deliver(At(T::FingerUp, blue, 1));
              }),
              (std::vector<std::string>{"press Blue", "press Red", "release Red", "release Blue"}));
    // Keyboard: the pause popup's keys, then a player's key. Escape belongs to
    // the popup on top (resume); with the popup hidden it is the HUD's pause.
    auto tapKey = [&](SDL_Keycode key) {
        Engine::Input::Deliver(Key(T::KeyDown, key));
        s.t.Step(2);
        Engine::Input::Deliver(Key(T::KeyUp, key));
        s.t.Step(2);
    };
    EXPECT_EQ(run([&] {
                  for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_m, SDLK_s}) tapKey(key);
              }),
              (std::vector<std::string>{"resume", "main", "press Red", "release Red"}));
    int hided = 0;
    pause->PopupHidedCallback() += [&] { ++hided; };
    pause->HideCommand()();
    ASSERT_TRUE(s.StepUntil([&] { return hided == 1; }));
    EXPECT_EQ(run([&] { tapKey(SDLK_ESCAPE); }), std::vector<std::string>{"pause"});

    // UI input off: pointer, touch, keys and scripted taps reach nobody
    // while it is off; a key pressed meanwhile is acted on once it is back.
    input.SetAllEnabled(false);
    EXPECT_TRUE(run([&] {
                    Engine::Input::Deliver(At(T::PointerDown, resume));
                    Engine::Input::Deliver(At(T::PointerUp, resume));
                    Engine::Input::Deliver(At(T::FingerDown, blue, 3));
                    Engine::Input::Deliver(At(T::FingerUp, blue, 3));
                    Engine::Input::Deliver(Key(T::KeyDown, SDLK_ESCAPE));
                    Engine::Input::Deliver(Key(T::KeyUp, SDLK_ESCAPE));
                    input.Tap("HUDPauseButton");
                }).empty());
    input.SetAllEnabled(true);
    EXPECT_EQ(run([] {}), std::vector<std::string>{"pause"});
    EXPECT_EQ(run([&] { input.Tap("HUDPauseButton"); }), std::vector<std::string>{"pause"});
}

// Drives Blue's row through the model and reads the star objects directly after each command. The
// position of the next star is not exposed by the model, so the test infers it from which stars
// are lit after a score, a hide, a new show and a reset.
TEST(ScreenStackTest, TheStarHolderRevealsStarsOneToFiveAndStartsAgainAfterShowHideOrReset) {
    Stack s;
    auto screen = s.Build(Authoring::BuildScoreStarsHolderScreen);
    std::shared_ptr<Model::IScoreStarsHolderModel> model;
    Take(s.host, s.ready.scoreStarsHolder, [&](std::shared_ptr<Model::IScoreStarsHolderModel> m) { model = m; });
    s.Ready();
    ASSERT_TRUE(s.StepUntil([&] { return model != nullptr; }));
    // Views are listed Black, Blue, Red.
    auto* holder = screen.views[1]->GetComponent<UI::View::ScoreStarsHolderPopup>();
    ASSERT_NE(holder, nullptr);
    // The order matters: lit() writes one character per star in this order, so the first character
    // stands for star one.
    const std::vector<UI::View::ScoreStarComponent*> stars = {holder->_starOneObj, holder->_starTwoObj,
                                                              holder->_starThreeObj, holder->_starFourObj,
                                                              holder->_starFiveObj};
    // Turns the row into text, with '*' for an active star and '.' for an inactive one; two
    // revealed stars read "**...".
    auto lit = [&] {
        std::string s;
        for (auto* star : stars) s += star->Object().ActiveSelf() ? '*' : '.';
        return s;
    };
    int holderShowed = 0, holderHided = 0, scored = 0, effects = 0;
    // The comparison adds 1 for Blue and 0 for another colour, so these counters ignore the other
    // rows.
    model->HolderShowedCallback() += [&](CharType t) { holderShowed += t == CharType::Blue; };
    model->HolderHidedCallback() += [&](CharType t) { holderHided += t == CharType::Blue; };
    model->ScoreShowedCallback() += [&](CharType t) { scored += t == CharType::Blue; };
    model->ScoreEffectShowedCallback() += [&](CharType t) { effects += t == CharType::Blue; };
    // Asks for one star and waits for its own completion before returning, so consecutive calls do
    // not overlap. The target is relative to the current count, which lets the helper be used at
    // any point of the test.
    auto score = [&] {
        const int before = scored;
        model->ShowScoreCommand()(CharType::Blue);
        return s.StepUntil([&] { return scored == before + 1; });
    };

    model->ShowHolderCommand()(CharType::Blue);
    ASSERT_TRUE(s.StepUntil([&] { return holderShowed == 1; }));
    EXPECT_TRUE(model->IsHolderShowed());
    // Each score lights one more star from the left and leaves the earlier ones on, so the row
    // after the third score is "***..".
    const char* expected[] = {"*....", "**...", "***..", "****.", "*****"};
    for (const char* row : expected) {
        ASSERT_TRUE(score());
        EXPECT_EQ(lit(), row);
    }
    // The effect machine runs apart from the stars machine; the effect hides itself.
    model->ShowScoreEffectCommand()(CharType::Blue);
    ASSERT_TRUE(s.StepUntil([&] { return effects == 1; }));

    // Hiding switches the revealed stars off; the next show starts at one.
    model->HideHolderCommand()(CharType::Blue);
    ASSERT_TRUE(s.StepUntil([&] { return holderHided == 1; }));
    EXPECT_FALSE(model->IsHolderShowed());
    // All five were lit before the hide, so this also shows that the hide clears the complete row
    // and not just the latest star.
    EXPECT_EQ(lit(), ".....");
    model->ShowHolderCommand()(CharType::Blue);
    ASSERT_TRUE(s.StepUntil([&] { return holderShowed == 2; }));
    ASSERT_TRUE(score());
    ASSERT_TRUE(score());
    // Two scores after the new show light stars one and two. A position carried over from before
    // the hide would not give this row.
    EXPECT_EQ(lit(), "**...");

    // A reset switches the stars off at once, with no callback; star one is next.
    const int hidedBefore = holderHided;
    model->ResetHolderCommand()(CharType::Blue);
    // No step runs between the reset and this check, so the stars have to be off by the time the
    // command returns.
    EXPECT_EQ(lit(), ".....");
    // The row accepts a score straight after the reset, without a new show, because a reset clears
    // the stars but does not hide the holder.
    ASSERT_TRUE(score());
    EXPECT_EQ(lit(), "*....");
    // The count is checked after the score has stepped the game, so a hided callback that arrived
    // late would be noticed as well.
    EXPECT_EQ(holderHided, hidedBefore);

    // Other colours keep their own rows and machines.
    auto* black = screen.views[0]->GetComponent<UI::View::ScoreStarsHolderPopup>();
    // Blue has been given eight stars by now, 5, 2 and 1, and Black's first star must still be
    // off.
    EXPECT_FALSE(black->_starOneObj->Object().ActiveSelf());
    // The value 3 is cast in to name a colour that has no row. The error has to leave the command
    // call itself, because EXPECT_THROW watches just that expression.
    EXPECT_THROW(model->ShowScoreCommand()(static_cast<CharType>(3)), Engine::ArgumentOutOfRangeError);
}

// This screen has no show animation to wait for, so the test never steps between a command and its
// check: callback and indicator must both have changed when the call returns.
TEST(ScreenStackTest, TheLoadingScreenCompletesWithinTheCall) {
    Stack s;
    s.Build(Authoring::BuildLoadingScreen);
    std::shared_ptr<Model::ILoadingModel> model;
    Take(s.host, s.ready.loading, [&](std::shared_ptr<Model::ILoadingModel> m) { model = m; });
    s.Ready();
    ASSERT_TRUE(s.StepUntil([&] { return model != nullptr; }));
    auto* indicator = s.t.scene().Find("LoadingWidget")->GetComponent<UI::View::LoadingPopup>()->_loadingObj;
    int showed = 0, hided = 0;
    model->ShowedCallback() += [&] { ++showed; };
    model->HidedCallback() += [&] { ++hided; };
    model->ShowCommand()();
    EXPECT_EQ(showed, 1);
    EXPECT_TRUE(indicator->ActiveSelf());
    model->HideCommand()();
    EXPECT_EQ(hided, 1);
    EXPECT_FALSE(indicator->ActiveSelf());
    model->ShowCommand()();  // and again at once: the machine is waiting
    EXPECT_EQ(showed, 2);
}

// Switching a screen group off and on runs the handshake again: a new model is
// announced, the old one's handlers hear nothing, and a click arrives once.
TEST(ScreenStackTest, ReactivatingAScreenGroupAnnouncesANewModelWithOneButtonHandler) {
    // The group object takes over the screen's four lists of objects, so that switching it off and
    // on restarts the whole screen. Two rounds are run, which gives three models in total,
    // counting the one from the start.
    Stack s;
    auto screen = s.Build(Authoring::BuildMainScreen);
    // The group is filled before Ready(), while the scene is still being built, so it already
    // knows its objects when the game starts.
    auto* group = s.host->AddComponent<Core::MVVMInitializer>();
    for (auto* o : screen.views) group->_views.emplace_back(o);
    for (auto* o : screen.metaViews) group->_metaViews.emplace_back(o);
    for (auto* o : screen.viewModels) group->_viewModels.emplace_back(o);
    for (auto* o : screen.metaViewModels) group->_metaViewModels.emplace_back(o);
    // The vector keeps the old models alive. That makes the inequality checks below meaningful,
    // because a new model cannot be given the address of one that still exists.
    std::vector<std::shared_ptr<Model::IMainModel>> models;
    Take(s.host, s.ready.main, [&](std::shared_ptr<Model::IMainModel> m) { models.push_back(m); });
    s.Ready();
    ASSERT_TRUE(s.StepUntil([&] { return models.size() == 1; }));

    for (int round = 0; round < 2; ++round) {
        group->Deactivate();
        s.t.Step(2);
        group->Activate();
        // Round 0 waits for the second model and round 1 for the third.
        ASSERT_TRUE(s.StepUntil([&] { return models.size() == static_cast<size_t>(round + 2); }));
    }
    // The wait ended as soon as the third model arrived; ten more steps would let a surplus
    // announcement show up before the size is checked.
    s.t.Step(10);
    ASSERT_EQ(models.size(), 3u) << "one announcement per activation";
    EXPECT_NE(models[2], models[1]);
    EXPECT_NE(models[1], models[0]);

    int oldClicks = 0, newClicks = 0;
    // Both replaced models share one counter, so a click that reaches either of them makes the
    // final check fail.
    models[0]->OnePlayerClickedCallback() += [&] { ++oldClicks; };
    models[1]->OnePlayerClickedCallback() += [&] { ++oldClicks; };
    models[2]->OnePlayerClickedCallback() += [&] { ++newClicks; };
    int showed = 0;
    models[2]->ShowedCallback() += [&] { ++showed; };
    models[2]->ShowCommand()();
    ASSERT_TRUE(s.StepUntil([&] { return showed == 1; }));
    ASSERT_TRUE(Engine::UIInput::Get().Tap("MainOnePlayerButton"));
    s.t.Step(5);
    // A handler left on the button by an earlier activation would show up here as a second click,
    // or in `oldClicks` as a click on a replaced model.
    EXPECT_EQ(newClicks, 1);
    EXPECT_EQ(oldClicks, 0);
}

// The same for every screen: one new model per activation, and the newest
// drives the screen. The arrows are the exception: their widget view model
// announces once, when it starts, so after a re-activation their meta views
// wait and no new model comes; the old model still drives the screen.
TEST(ScreenStackTest, EveryScreenAnnouncesOneNewModelPerActivationOfItsGroup) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        Stack s;
        Driver d;
        auto screen = s.Build(c.build);
        // Same wiring as in the test above, here for whichever screen the row builds.
        auto* group = s.host->AddComponent<Core::MVVMInitializer>();
        for (auto* o : screen.views) group->_views.emplace_back(o);
        for (auto* o : screen.metaViews) group->_metaViews.emplace_back(o);
        for (auto* o : screen.viewModels) group->_viewModels.emplace_back(o);
        for (auto* o : screen.metaViewModels) group->_metaViewModels.emplace_back(o);
        c.attach(s.ready, s.host, d);
        s.Ready();
        ASSERT_TRUE(s.StepUntil([&] { return d.announced == 1; }));
        group->Deactivate();
        s.t.Step(3);
        // Switching the group off must not announce anything; the new model belongs to the
        // activation that follows.
        EXPECT_EQ(d.announced, 1);
        group->Activate();
        const int expected = c.name == "PlayerButtonArrow" ? 1 : 2;
        // The target is one more than expected, so on a correct run this wait times out, and its
        // result is ignored on purpose. It gives a surplus announcement the full 600 steps to
        // appear before the exact count is checked.
        s.StepUntil([&] { return d.announced == expected + 1; });
        EXPECT_EQ(d.announced, expected);
        // `show` belongs to the model announced last: the second one for most screens, the first
        // one for the arrows. Both models' handlers count into the same driver, so if the old one
        // reported too in the same step, the count would jump to 2 and the wait would fail.
        d.show();
        ASSERT_TRUE(s.StepUntil([&] { return d.showed == 1; }));
    }
}
