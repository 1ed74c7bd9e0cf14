/*
 * Drives the show/hide and button state machines through their models, with the tests playing the
 * widget. Fire makes a machine run a command on the model, and calling the model's callback
 * reports that the widget has finished, which brings the machine back to WaitingForCommand and
 * runs the owner's completion handler. The tests cover requests that wait, are refused or come
 * from inside a handler, and what stays subscribed after a completion, a restart or destruction.
 * Init has to come before the first Fire.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ui/MVVM/Model/ButtonModel.h"
#include "ui/MVVM/Model/ShowHideModel.h"
#include "ui/StateMachine/GenericButton/GenericButtonStateMachine.h"
#include "ui/StateMachine/GenericShowHide/GenericShowHideStateMachine.h"

using UI::MVVM::Model::ButtonModel;
using UI::MVVM::Model::ShowHideModel;
using UI::StateMachine::GenericButton::GenericButtonSMTrigger;
using UI::StateMachine::GenericButton::GenericButtonStateMachine;
using UI::StateMachine::GenericShowHide::GenericShowHideSMTrigger;
using UI::StateMachine::GenericShowHide::GenericShowHideStateMachine;

namespace {

// A show/hide model whose commands only count; the test plays the widget.
struct CountingModel {
    // Shared with the machine under test, and kept here so that a test can still call the
    // callbacks after the machine is gone.
    std::shared_ptr<ShowHideModel> model = std::make_shared<ShowHideModel>();
    int shows = 0, hides = 0;
    // The commands capture this, so a copy would share the model but leave its own counters at
    // zero. Use the object where it was built.
    CountingModel() {
        model->ShowCommand() = [this] { ++shows; };
        model->HideCommand() = [this] { ++hides; };
    }
};

// Returns the message of a refused trigger, or an empty string when the trigger was taken, whether
// it ran at once or was put in the waiting line. Only std::invalid_argument is caught; another
// kind of exception ends the test.
std::string FireError(GenericShowHideStateMachine& m, GenericShowHideSMTrigger t) {
    try {
        m.Fire(t);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

}  // namespace

// Follows one show from request to completion: Fire runs the command at once, but OnAllShowed has
// to wait until the widget calls back.
TEST(GenericShowHideStateMachine, ShowRunsTheCommandAndCompletesOnTheWidgetsCallback) {
    CountingModel w;
    GenericShowHideStateMachine m(w.model, "UI_PausePopupStateMachine", false);
    int showed = 0, hided = 0;
    m.OnAllShowed() = [&] { ++showed; };
    m.OnAllHided() = [&] { ++hided; };
    m.Init();

    m.Fire(GenericShowHideSMTrigger::SHOW);
    EXPECT_EQ(w.shows, 1);
    EXPECT_EQ(showed, 0);
    EXPECT_EQ(m.CurrentState(), "Show in UI_PausePopupStateMachine");
    w.model->ShowedCallback()();
    EXPECT_EQ(showed, 1);
    EXPECT_EQ(m.CurrentState(), "WaitingForCommand in UI_PausePopupStateMachine");
    // The handler left with the show: a late second callback does nothing.
    EXPECT_EQ(w.model->ShowedCallback().Count(), 0u);
    w.model->ShowedCallback()();
    EXPECT_EQ(showed, 1);

    // A finished show accepts SHOW again as well as HIDE.
    m.Fire(GenericShowHideSMTrigger::SHOW);
    w.model->ShowedCallback()();
    EXPECT_EQ(w.shows, 2);
    EXPECT_EQ(showed, 2);
    m.Fire(GenericShowHideSMTrigger::HIDE);
    w.model->HidedCallback()();
    EXPECT_EQ(w.hides, 1);
    EXPECT_EQ(hided, 1);
}

// Checks the full message, since it carries the machine name, the state and the trigger that tell
// one popup's misuse from another's.
TEST(GenericShowHideStateMachine, TriggersOutsideTheTableAreRejectedWithTheMachineName) {
    CountingModel w;
    GenericShowHideStateMachine m(w.model, "UI_MainStateMachine", false);
    m.Init();
    EXPECT_EQ(FireError(m, GenericShowHideSMTrigger::DONE),
              "UI_MainStateMachine UnhandledTrigger. State:WaitingForCommand in UI_MainStateMachine, Trigger:DONE");

    // A show asked for again while it runs is refused; the state is kept.
    m.Fire(GenericShowHideSMTrigger::SHOW);
    EXPECT_EQ(FireError(m, GenericShowHideSMTrigger::SHOW),
              "UI_MainStateMachine UnhandledTrigger. State:Show in UI_MainStateMachine, Trigger:SHOW");
    EXPECT_EQ(m.CurrentState(), "Show in UI_MainStateMachine");
    EXPECT_EQ(w.shows, 1);
    // The rejected triggers did not disturb the running show.
    w.model->ShowedCallback()();
    EXPECT_EQ(m.CurrentState(), "WaitingForCommand in UI_MainStateMachine");
}

// Requests made while a show or hide runs, as scripts: SHOW/HIDE are the
// owner's requests, "showed"/"hided" the widget finishing its animation.
// The log has "+show"/"+hide" when the widget is told to animate, the
// machine's completions, and "!<trigger>" for a refused request.
TEST(GenericShowHideStateMachine, ARequestForTheOppositeWaitsForTheRunningOneAndTwiceInARowIsRefused) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        std::string log;
    };
    // A new request is compared with the last one accepted, not with the one running. In "show,
    // hide, show" the second SHOW is taken although a show is running, because HIDE is the last in
    // line. In "the same twice in a row" the second HIDE is refused because a HIDE already waits.
    const std::vector<Case> cases = {
        {"hide during a show", {"SHOW", "HIDE", "showed", "hided"}, "+show showed +hide hided"},
        {"show during a hide", {"HIDE", "SHOW", "hided", "showed"}, "+hide hided +show showed"},
        {"show, hide, show", {"SHOW", "HIDE", "SHOW", "showed", "hided", "showed"},
         "+show showed +hide hided +show showed"},
        {"the same twice in a row", {"SHOW", "HIDE", "HIDE", "showed", "hided"}, "+show !HIDE showed +hide hided"},
        {"hide when hidden", {"HIDE", "hided", "HIDE", "hided"}, "+hide hided +hide hided"},
        {"show when shown", {"SHOW", "showed", "SHOW", "showed"}, "+show showed +show showed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = std::make_shared<ShowHideModel>();
        std::string log;
        // Puts a space between entries but not before the first, so the log can be compared with
        // the expected text as a whole.
        auto add = [&](const std::string& e) { log += (log.empty() ? "" : " ") + e; };
        model->ShowCommand() = [&] { add("+show"); };
        model->HideCommand() = [&] { add("+hide"); };
        GenericShowHideStateMachine m(model, "UI_Test", false);
        m.OnAllShowed() = [&] { add("showed"); };
        m.OnAllHided() = [&] { add("hided"); };
        m.Init();
        for (const auto& step : c.steps) {
            if (step == "showed") model->ShowedCallback()();
            else if (step == "hided") model->HidedCallback()();
            else {
                // A step that is neither a callback nor "SHOW" fires HIDE, so a misspelt step
                // would not be reported.
                const auto t = step == "SHOW" ? GenericShowHideSMTrigger::SHOW : GenericShowHideSMTrigger::HIDE;
                // Only refusals are logged here. A request that has to wait returns an empty error
                // and shows up later as its "+show" or "+hide".
                if (!FireError(m, t).empty()) add("!" + step);
            }
        }
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(m.CurrentState(), "WaitingForCommand in UI_Test");
        // The scripts finish the requests they start, so nothing may be left in line.
        EXPECT_EQ(m.Waiting(), 0u);
    }
}

// A completion handler that throws: the machine still reaches
// WaitingForCommand, lets go of the widget's callback, serves a request that
// was waiting, and the error still leaves through the widget's callback.
TEST(GenericShowHideStateMachine, ACompletionHandlerThatThrowsLeavesTheMachineWaitingAndWorking) {
    for (bool showing : {true, false}) {
        SCOPED_TRACE(showing ? "OnAllShowed throws" : "OnAllHided throws");
        CountingModel w;
        GenericShowHideStateMachine m(w.model, "UI_Test", false);
        int completions = 0;
        // Counts before throwing, so the test can tell that the handler ran exactly once and was
        // not called again while the error was passed on.
        auto fail = [&] {
            ++completions;
            throw std::runtime_error("handler failed");
        };
        if (showing) m.OnAllShowed() = fail;
        else m.OnAllHided() = fail;
        m.Init();
        const auto first = showing ? GenericShowHideSMTrigger::SHOW : GenericShowHideSMTrigger::HIDE;
        const auto other = showing ? GenericShowHideSMTrigger::HIDE : GenericShowHideSMTrigger::SHOW;
        // A reference to the model's own callback, so Count() below reads the current
        // subscriptions and not those of an earlier moment.
        auto& firstDone = showing ? w.model->ShowedCallback() : w.model->HidedCallback();

        m.Fire(first);
        m.Fire(other);  // waits for the first
        // The exception comes out of the widget's call only after the machine has finished its own
        // work: the next two checks find the handler removed and the waiting request already
        // running.
        EXPECT_THROW(firstDone(), std::runtime_error);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(firstDone.Count(), 0u);
        EXPECT_EQ(m.CurrentState(), std::string(showing ? "Hide" : "Show") + " in UI_Test")
            << "the waiting request ran";
        (showing ? w.model->HidedCallback() : w.model->ShowedCallback())();
        EXPECT_EQ(m.CurrentState(), "WaitingForCommand in UI_Test");

        // And again: the failing handler does not wedge the next round.
        m.Fire(first);
        EXPECT_THROW(firstDone(), std::runtime_error);
        EXPECT_EQ(m.CurrentState(), "WaitingForCommand in UI_Test");
        // Three commands in all: the first request, the opposite one that waited, and the first
        // again.
        EXPECT_EQ(w.shows + w.hides, 3);
    }
}

// A handler may ask for the same thing again: by the time OnAllShowed runs, the finished show no
// longer counts as running, so SHOW is not refused as a repeat.
TEST(GenericShowHideStateMachine, ShowFiredFromOnAllShowedShowsAgain) {
    CountingModel w;
    GenericShowHideStateMachine m(w.model, "UI_Test", false);
    int showed = 0;
    m.OnAllShowed() = [&] {
        // Only the first completion fires again; without the count each finished show would start
        // another.
        if (++showed == 1) m.Fire(GenericShowHideSMTrigger::SHOW);
    };
    m.Init();
    m.Fire(GenericShowHideSMTrigger::SHOW);
    w.model->ShowedCallback()();
    // The second command has run before the widget's first callback returns, and the machine is in
    // Show again, waiting for a second callback.
    EXPECT_EQ(w.shows, 2);
    EXPECT_EQ(m.CurrentState(), "Show in UI_Test");
    w.model->ShowedCallback()();
    EXPECT_EQ(showed, 2);
    EXPECT_EQ(m.CurrentState(), "WaitingForCommand in UI_Test");
}

// The HIDE comes from inside the show's completion, so it must not be lost or run within the old
// state. The hide has started when the callback returns, and stays in Hide because the widget
// never reports it finished.
TEST(GenericShowHideStateMachine, HideFiredFromOnAllShowedRunsAfterTheShowHasFinished) {
    CountingModel w;
    GenericShowHideStateMachine m(w.model, "UI_Test", false);
    m.OnAllShowed() = [&] { m.Fire(GenericShowHideSMTrigger::HIDE); };
    m.Init();
    m.Fire(GenericShowHideSMTrigger::SHOW);
    w.model->ShowedCallback()();
    EXPECT_EQ(w.hides, 1);
    EXPECT_EQ(m.CurrentState(), "Hide in UI_Test");
}

TEST(GenericShowHideStateMachine, CompletionInsideTheCommandIsServedAfterTheTransition) {
    // A widget that finishes within its own show command (the loading popup does).
    auto model = std::make_shared<ShowHideModel>();
    // Calls back before the command has returned, so the machine must subscribe before it runs the
    // command, and must hold the completion until it has fully entered Show.
    model->ShowCommand() = [&] { model->ShowedCallback()(); };
    model->HideCommand() = [&] { model->HidedCallback()(); };
    GenericShowHideStateMachine m(model, "UI_LoadingStateMachine", false);
    std::vector<std::string> log;
    m.OnAllShowed() = [&] { log.push_back("showed"); };
    // OnAllHided left unset: the hide completes silently.
    m.Init();
    m.Fire(GenericShowHideSMTrigger::SHOW);
    // Taken without an error only because the show above completed within its own Fire.
    m.Fire(GenericShowHideSMTrigger::HIDE);
    EXPECT_EQ(log, std::vector<std::string>{"showed"});
    EXPECT_EQ(m.CurrentState(), "WaitingForCommand in UI_LoadingStateMachine");
}

// With the last constructor argument true, Hide is a final state: the widget's callback neither
// runs OnAllHided nor leads back to WaitingForCommand.
TEST(GenericShowHideStateMachine, AutoHideStaysInHideAfterTheWidgetHidItself) {
    CountingModel w;
    GenericShowHideStateMachine m(w.model, "UI_ScoreStarEffectModelStateMachine", true);
    int hided = 0;
    m.OnAllHided() = [&] { ++hided; };
    m.Init();
    m.Fire(GenericShowHideSMTrigger::HIDE);
    w.model->HidedCallback()();
    EXPECT_EQ(hided, 0);
    EXPECT_EQ(m.CurrentState(), "Hide in UI_ScoreStarEffectModelStateMachine");
    // SHOW is refused here, whereas a machine without auto-hide lets it wait for the running hide.
    // Waiting would never end, since this Hide is not left on completion.
    EXPECT_NE(FireError(m, GenericShowHideSMTrigger::SHOW).find("State:Hide in"), std::string::npos);
}

// The model outlives the machine, so a handler left on it would point at a destroyed object.
// Destruction has to unsubscribe even when the show has not finished.
TEST(GenericShowHideStateMachine, DestroyingAMachineMidShowLeavesNoHandlerBehind) {
    CountingModel w;
    {
        GenericShowHideStateMachine m(w.model, "UI_Test", false);
        m.Init();
        m.Fire(GenericShowHideSMTrigger::SHOW);
        EXPECT_EQ(w.model->ShowedCallback().Count(), 1u);
    }
    EXPECT_EQ(w.model->ShowedCallback().Count(), 0u);
    w.model->ShowedCallback()();  // must not reach the destroyed machine
}

// EXPECT_THROW also accepts exceptions derived from std::logic_error, so the exact type is not
// fixed here.
TEST(GenericShowHideStateMachine, FiringBeforeInitIsAClearError) {
    CountingModel w;
    GenericShowHideStateMachine m(w.model, "UI_Test", false);
    EXPECT_THROW(m.Fire(GenericShowHideSMTrigger::SHOW), std::logic_error);
}

// The button machine has the same command and callback cycle, but keeps its handlers on the model
// for its whole run instead of for one request.
TEST(GenericButtonStateMachine, EnableAndDisableCompleteOnTheirCallbacks) {
    auto model = std::make_shared<ButtonModel>();
    int enables = 0, disables = 0;
    model->EnableButtonCommand() = [&] { ++enables; };
    model->DisableButtonCommand() = [&] { ++disables; };
    GenericButtonStateMachine m(model, "UI_ButtonStateMachine");
    int enabled = 0, disabled = 0;
    m.OnEnabled() = [&] { ++enabled; };
    m.OnDisabled() = [&] { ++disabled; };
    m.Init();

    m.Fire(GenericButtonSMTrigger::ENABLE);
    EXPECT_EQ(enables, 1);
    model->EnabledCallback()();
    EXPECT_EQ(enabled, 1);
    m.Fire(GenericButtonSMTrigger::DISABLE);
    model->DisabledCallback()();
    EXPECT_EQ(disables, 1);
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(m.CurrentState(), "WaitingForCommand in UI_ButtonStateMachine");

    // The states stay subscribed: a completion while waiting is an unhandled DONE.
    try {
        model->EnabledCallback()();
        // Reached only if the callback did not throw; FAIL also returns from the test.
        FAIL() << "expected an unhandled trigger";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "UI_ButtonStateMachine UnhandledTrigger. State:WaitingForCommand in UI_ButtonStateMachine, "
                     "Trigger:DONE");
    }
    // Still one handler after a full round and a refused trigger: entering a state again does not
    // add a second one.
    EXPECT_EQ(model->EnabledCallback().Count(), 1u);
}

// A view initialised again starts its machine over instead of building one:
// caught mid-show or mid-hide (an auto-hiding one rests in Hide), it must
// come back clean, hear nothing more from the old request and serve the next.
TEST(GenericShowHideStateMachine, RestartLeavesARunningRequestCleanlyAndServesTheNext) {
    // Each row puts the machine in a different place before Restart: in Show with a HIDE waiting,
    // in Hide, or in the Hide that an auto-hiding machine does not leave by itself.
    struct Case {
        const char* name;
        bool autoHide;
        GenericShowHideSMTrigger first;
    } cases[] = {{"mid-show", false, GenericShowHideSMTrigger::SHOW},
                 {"mid-hide", false, GenericShowHideSMTrigger::HIDE},
                 {"auto-hide at rest in Hide", true, GenericShowHideSMTrigger::SHOW}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingModel w;
        GenericShowHideStateMachine m(w.model, "UI_Test", c.autoHide);
        int oldCompletions = 0;
        m.OnAllShowed() = [&] { ++oldCompletions; };
        m.OnAllHided() = [&] { ++oldCompletions; };
        m.Init();
        m.Fire(c.first);
        if (c.autoHide) w.model->ShowedCallback()();  // shown, then hiding itself for good
        // Adds a waiting request to the mid-show case, so Restart has to empty the line as well as
        // leave the state.
        if (c.first == GenericShowHideSMTrigger::SHOW && !c.autoHide) m.Fire(GenericShowHideSMTrigger::HIDE);  // waits
        // Completions from the setup do not count; from here on the counter shows only what
        // reaches the old handlers after Restart.
        oldCompletions = 0;

        // Restart takes the constructor's arguments and returns true only if they match the ones
        // the machine was built with.
        ASSERT_TRUE(m.Restart(w.model, "UI_Test", c.autoHide));
        EXPECT_EQ(m.CurrentState(), "WaitingForCommand in UI_Test");
        EXPECT_EQ(m.Waiting(), 0u);
        EXPECT_EQ(w.model->ShowedCallback().Count() + w.model->HidedCallback().Count(), 0u);
        // Plays a widget that finishes its old animation late. With no subscription left, this
        // must neither complete anything nor raise an unhandled DONE.
        w.model->ShowedCallback()();
        w.model->HidedCallback()();
        EXPECT_EQ(oldCompletions, 0);

        int showed = 0;
        m.OnAllShowed() = [&] { ++showed; };
        // The setup may already have run the show command: the count is 1 for mid-show and
        // auto-hide but 0 for mid-hide, so the check is for one more than before.
        const int shows = w.shows;
        m.Fire(GenericShowHideSMTrigger::SHOW);
        EXPECT_EQ(w.shows, shows + 1);
        w.model->ShowedCallback()();
        EXPECT_EQ(showed, 1);
        EXPECT_EQ(oldCompletions, 0);
    }
    // Other arguments, or a machine never initialised: build a new one instead.
    CountingModel w, other;
    GenericShowHideStateMachine m(w.model, "UI_Test", false);
    // Same arguments, but Init has not been called, so there is no started machine to bring back.
    EXPECT_FALSE(m.Restart(w.model, "UI_Test", false));
    m.Init();
    // From here each call changes one argument: the model, the name, then the auto-hide flag. The
    // other model is set up alike, so it is the object itself that has to match.
    EXPECT_FALSE(m.Restart(other.model, "UI_Test", false));
    EXPECT_FALSE(m.Restart(w.model, "UI_Other", false));
    EXPECT_FALSE(m.Restart(w.model, "UI_Test", true));
    // The refused calls left the machine usable, so matching arguments still succeed.
    EXPECT_TRUE(m.Restart(w.model, "UI_Test", false));
}
