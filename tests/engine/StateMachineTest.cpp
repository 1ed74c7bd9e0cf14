// The trigger state machine's queued firing.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/StateMachine.h"

namespace {

enum class S { Idle, Play, Pause, Won };
const char* Name(S s) {
    switch (s) {
        case S::Idle: return "Idle";
        case S::Play: return "Play";
        case S::Pause: return "Pause";
        case S::Won: return "Won";
    }
    return "?";
}

// A machine whose every entry and exit writes a line, with hooks for the
// actions a test wants to run inside them.
struct Fixture {
    Engine::StateMachine<S, std::string> m{S::Idle};
    std::vector<std::string> log;
    std::map<S, std::function<void()>> onEntry;

    Fixture() {
        for (S s : {S::Idle, S::Play, S::Pause, S::Won}) {
            m.Configure(s)
                .OnEntry([this, s] {
                    log.push_back(std::string("enter ") + Name(s));
                    if (onEntry.count(s)) onEntry[s]();
                    log.push_back(std::string("entered ") + Name(s));
                })
                .OnExit([this, s] { log.push_back(std::string("exit ") + Name(s)); });
        }
        m.Configure(S::Idle).Permit("Play", S::Play).PermitReentry("Startup");
        m.Configure(S::Play).Permit("Pause", S::Pause).Permit("Won", S::Won);
        m.Configure(S::Pause).Permit("Resume", S::Play);
        m.OnUnhandledTrigger([this](S s, const std::string& t) {
            throw std::invalid_argument("SM UnhandledTrigger. State:" + std::string(Name(s)) + ", Trigger:" + t);
        });
    }
};

}  // namespace

TEST(StateMachine, CreatingRunsNoEntryAndFireRunsExitThenEntry) {
    Fixture f;
    EXPECT_EQ(f.m.GetState(), S::Idle);
    EXPECT_TRUE(f.log.empty());
    f.m.Fire("Play");
    EXPECT_EQ(f.log, (std::vector<std::string>{"exit Idle", "enter Play", "entered Play"}));
    EXPECT_TRUE(f.m.IsInState(S::Play));
}

TEST(StateMachine, ReentryRunsExitThenEntryAndStays) {
    Fixture f;
    f.m.Fire("Startup");
    f.m.Fire("Startup");
    EXPECT_EQ(f.log, (std::vector<std::string>{"exit Idle", "enter Idle", "entered Idle", "exit Idle", "enter Idle",
                                               "entered Idle"}));
    EXPECT_EQ(f.m.GetState(), S::Idle);
}

TEST(StateMachine, AFireFromAnEntryActionRunsAfterTheTransitionCompletes) {
    Fixture f;
    f.m.Fire("Play");
    f.log.clear();
    // Pause fires straight back to Play from inside its own entry action.
    f.onEntry[S::Pause] = [&] {
        f.m.Fire("Resume");
        f.log.push_back("fire returned");  // queued, so Fire came back at once
        EXPECT_EQ(f.m.GetState(), S::Pause);
    };
    f.m.Fire("Pause");
    EXPECT_EQ(f.log, (std::vector<std::string>{"exit Play", "enter Pause", "fire returned", "entered Pause",
                                               "exit Pause", "enter Play", "entered Play"}));
    EXPECT_EQ(f.m.GetState(), S::Play);
}

TEST(StateMachine, FiresQueuedFromActionsRunInOrder) {
    Fixture f;
    bool fired = false;
    f.onEntry[S::Play] = [&] {
        if (std::exchange(fired, true)) return;
        f.m.Fire("Pause");
        f.m.Fire("Resume");
        f.m.Fire("Won");
    };
    f.m.Fire("Play");
    EXPECT_EQ(f.m.GetState(), S::Won);
    EXPECT_EQ(f.log, (std::vector<std::string>{"exit Idle", "enter Play", "entered Play", "exit Play", "enter Pause",
                                               "entered Pause", "exit Pause", "enter Play", "entered Play",
                                               "exit Play", "enter Won", "entered Won"}));
}

TEST(StateMachine, AnUnhandledTriggerFailsAndChangesNoState) {
    Fixture f;
    try {
        f.m.Fire("Won");
        FAIL() << "expected the unhandled-trigger error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "SM UnhandledTrigger. State:Idle, Trigger:Won");
    }
    EXPECT_EQ(f.m.GetState(), S::Idle);
    EXPECT_TRUE(f.log.empty());
    f.m.Fire("Play");  // the machine is usable afterwards
    EXPECT_EQ(f.m.GetState(), S::Play);
}

TEST(StateMachine, AnUnhandledTriggerWithoutAHandlerIsAnError) {
    Engine::StateMachine<int, std::string> m{0};
    EXPECT_THROW(m.Fire("Anything"), std::invalid_argument);
    EXPECT_EQ(m.GetState(), 0);
}

TEST(StateMachine, AThrowingActionKeepsWhatIsStillQueued) {
    Fixture f;
    f.onEntry[S::Play] = [&] {
        f.m.Fire("Pause");  // queued behind this transition
        throw std::runtime_error("entry failed");
    };
    EXPECT_THROW(f.m.Fire("Play"), std::runtime_error);
    EXPECT_EQ(f.m.GetState(), S::Play);  // the switch happened before the entry action
    EXPECT_EQ(f.m.Pending(), 1u);
    f.onEntry.clear();
    f.log.clear();
    // Not stuck "inside a fire": the next fire runs the kept Pause first, then its own trigger.
    f.m.Fire("Resume");
    EXPECT_EQ(f.m.GetState(), S::Play);
    EXPECT_EQ(f.log, (std::vector<std::string>{"exit Play", "enter Pause", "entered Pause", "exit Pause", "enter Play",
                                               "entered Play"}));
}

TEST(StateMachine, AnUnhandledTriggerQueuedBehindAGoodOneKeepsTheRest) {
    Fixture f;
    f.onEntry[S::Play] = [&] {
        f.m.Fire("Startup");  // not permitted in Play
        f.m.Fire("Pause");
    };
    EXPECT_THROW(f.m.Fire("Play"), std::invalid_argument);
    EXPECT_EQ(f.m.GetState(), S::Play);
    f.onEntry.clear();
    f.m.Fire("Resume");  // the kept Pause runs first, so Resume is permitted
    EXPECT_EQ(f.m.GetState(), S::Play);
    EXPECT_EQ(f.m.Pending(), 0u);
}

// A trigger fired from a buffer the caller reuses at once (a view into it) is
// still the trigger that runs later from the queue, however often the queue's
// slots are reused.
TEST(StateMachine, AQueuedTriggerIsItsOwnCopyOfTheCallersText) {
    Fixture f;
    f.m.Fire("Play");
    int rounds = 0;
    f.onEntry[S::Pause] = [&] {
        std::string text = "Resume";
        f.m.Fire(std::string_view(text));
        text = "Nonsuch";
    };
    f.onEntry[S::Play] = [&] {
        if (++rounds > 3) return;
        std::string text = "Pause";
        f.m.Fire(std::string_view(text));
        text.assign("Xxxxx");
    };
    f.m.Fire("Pause");
    EXPECT_EQ(rounds, 4);
    EXPECT_EQ(f.m.GetState(), S::Play);
    EXPECT_EQ(f.m.Pending(), 0u);
}
