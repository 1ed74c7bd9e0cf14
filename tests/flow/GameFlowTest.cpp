// The game (menu) machine: the first show of the menu, one- and two-player
// starts, the return from a match, and triggers it does not permit.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/flow/GameRig.h"

namespace {

using namespace FlowTesting;

TEST(GameFlow, NothingRunsUntilTheFirstShowRequest) {
    GameRig rig;
    rig.t.Step(3);
    EXPECT_EQ(rig.machine->CurrentState(), rig.machine->_startupState);
    EXPECT_TRUE(rig.journal.empty());
    EXPECT_TRUE(rig.Entries().empty());
    EXPECT_EQ(rig.main->announced, 0);

    rig.showMainMenu->Raise("AppSM");
    EXPECT_EQ(rig.journal, Journal{"ui off"});
    EXPECT_EQ(rig.Entries(), std::vector<std::string>{"StartupState"});
    rig.StepUntilShown(1);
    EXPECT_EQ(rig.machine->CurrentState(), rig.machine->_mainState);
    EXPECT_EQ(rig.main->announced, 1);
    rig.main->model->ShowedCallback()();
    EXPECT_EQ(rig.machine->CurrentState(), rig.idle());
    rig.t.Step(2);
    EXPECT_EQ(rig.journal, (Journal{"ui off", "main.show", "ui on", "start tuning"}));
}

TEST(GameFlow, AClickHidesTheMenuThenStartsTheGameAndReturnsToIdle) {
    struct Case {
        const char* name;
        bool onePlayer;
        const char* channel;
        const char* state;
    } cases[] = {{"one player", true, "start one player", "OnePlayerGameState"},
                 {"two players", false, "start two players", "TwoPlayersGameState"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameRig rig;
        rig.ShowMenu();
        rig.journal.clear();
        auto& model = *rig.main->model;
        (c.onePlayer ? model.OnePlayerClickedCallback() : model.TwoPlayersClickedCallback())();
        EXPECT_EQ(rig.journal, Journal{"ui off"});
        EXPECT_EQ(rig.Entries().back(), c.state);
        rig.t.Step(2);
        ASSERT_EQ(rig.journal, (Journal{"ui off", "main.hide"}));

        model.HidedCallback()();
        EXPECT_EQ(rig.journal, (Journal{"ui off", "main.hide", c.channel}));
        EXPECT_EQ(rig.machine->CurrentState(), rig.idle());
        // The game-start state let go of the menu when it was left.
        rig.t.Step(2);
        model.HidedCallback()();
        EXPECT_EQ(CountOf(rig.journal, c.channel), 1u);
    }
}

TEST(GameFlow, ReturnFromAMatchShowsTheMenuAgainWithAFreshModel) {
    GameRig rig;
    rig.ShowMenu();
    auto first = rig.main->model;
    first->OnePlayerClickedCallback()();
    rig.t.Step(2);
    first->HidedCallback()();
    rig.t.Step(2);
    rig.journal.clear();

    rig.showMain->Raise("GPSM");
    EXPECT_EQ(rig.machine->CurrentState(), rig.machine->_startupState);
    rig.StepUntilShown(1);
    // Leaving StartupState switched the menu off, so MainState switching it on heard a new one.
    EXPECT_EQ(rig.main->announced, 2);
    auto second = rig.main->model;
    ASSERT_NE(second, first);
    second->ShowedCallback()();
    rig.t.Step(2);
    EXPECT_EQ(rig.journal, (Journal{"ui off", "main.show", "ui on", "start tuning"}));
    EXPECT_EQ(rig.idle()->_mainModel, second);
    EXPECT_EQ(rig.machine->_onePlayerGameState->_mainModel, second);

    first->TwoPlayersClickedCallback()();  // the old menu is heard by no one
    EXPECT_EQ(rig.machine->CurrentState(), rig.idle());
    second->TwoPlayersClickedCallback()();
    EXPECT_EQ(rig.machine->CurrentState(), rig.machine->_twoPlayersGameState);
    const auto entries = rig.Entries();
    EXPECT_EQ(std::vector<std::string>(entries.end() - 4, entries.end()),
              (std::vector<std::string>{"StartupState", "MainState", "IdleState", "TwoPlayersGameState"}));
}

// The match asks about the rate-us prompt in the frame after it started, while
// IdleState may still wait for its base work; the pass-through visit replaces
// that one, so IdleState's entry work runs once, not once per visit.
TEST(GameFlow, AVisitOvertakenBeforeItsBaseWorkDoesNothingLater) {
    GameRig rig;
    rig.ShowMenu();
    rig.main->model->OnePlayerClickedCallback()();
    rig.t.Step(2);
    rig.main->model->HidedCallback()();
    ASSERT_EQ(rig.machine->CurrentState(), rig.idle());
    rig.journal.clear();

    Engine::Preferences::SetInt("RATEUS", 3);
    rig.showRateus->Raise("GPSM");  // through AndroidRateusState and back, within the call
    rig.t.Step(3);
    EXPECT_EQ(rig.journal, (Journal{"rate-us done", "start tuning"}));
}

TEST(GameFlow, RequestsOutsideTheirStateFailWithTheMachinesMessage) {
    GameRig rig;
    auto expectUnhandled = [&rig](const std::function<void()>& request, const std::string& message) {
        auto* before = rig.machine->CurrentState();
        try {
            request();
            ADD_FAILURE() << "accepted: " << message;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), message);
        }
        EXPECT_EQ(rig.machine->CurrentState(), before);
    };
    expectUnhandled([&rig] { rig.idle()->ShowMainCallback(); },
                    "GameSM UnhandledTrigger. State:StartupState in GameSM, Trigger:Main");
    rig.ShowMenu();
    expectUnhandled([&rig] { rig.machine->_startupState->ShowMainCallback(); },
                    "GameSM UnhandledTrigger. State:IdleState in GameSM, Trigger:Startup");
    rig.main->model->OnePlayerClickedCallback()();
    Engine::Preferences::SetInt("RATEUS", 3);  // due: the rule fires "Rateus"
    expectUnhandled([&rig] { rig.idle()->ShowRateusCallback(); },
                    "GameSM UnhandledTrigger. State:OnePlayerGameState in GameSM, Trigger:Rateus");
}

}  // namespace
