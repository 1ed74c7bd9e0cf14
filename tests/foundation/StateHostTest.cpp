/*
 * Drives states and their machine through entries, exits and frame steps. MachineFixture puts two
 * recording states under one machine and reads a shared journal to check the order of exits and
 * entries. StateFixture has no machine component: its tests call entry, exit and model callbacks
 * directly and watch Done() from frame to frame. Both set the components' fields between
 * BeginBuild and EndBuild, and the machine's Init or a state's entry follows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/Activation/MVVMInitializer.h"
#include "foundation/StateMachine/MonoState.h"
#include "foundation/StateMachine/MonoStateMachine.h"
#include "tests/support/TestGame.h"

namespace {

using StateMachine::Mono::MonoState;
using StateMachine::Mono::MonoStateMachine;

struct FakeModel {
    int id = 0;
};

// A state that needs up to two models and records its entries and exits.
class RecordingState : public MonoState {
public:
    // May stay null, as in the StateFixture tests; log() then records nothing.
    std::vector<std::string>* journal = nullptr;
    // Runs after the base entry but before the "entered" line, so a test can act while the entry
    // is still under way.
    std::function<void()> duringEntry;
    std::shared_ptr<FakeModel> _first, _second;

    // The last argument is the slot to fill, 0 here and 1 below, and must be less than
    // _modelCount.
    void FirstModelCallback(std::shared_ptr<FakeModel> m) { StoreModel(_first, std::move(m), 0); }
    void SecondModelCallback(std::shared_ptr<FakeModel> m) { StoreModel(_second, std::move(m), 1); }

    void OnStateEnter(bool clearStatus, bool activateMVVMs) override {
        log("enter " + Name());
        MonoState::OnStateEnter(clearStatus, activateMVVMs);
        if (duringEntry) duringEntry();
        log("entered " + Name());
    }
    void OnStateExit(bool clearStatus, bool deactivateMVVMs) override {
        log("exit " + Name());
        MonoState::OnStateExit(clearStatus, deactivateMVVMs);
    }

private:
    void log(const std::string& line) {
        if (journal) journal->push_back(line);
    }
};

// Idle --Go--> Busy --Back--> Idle; "Again" re-enters Idle.
class TestMachine : public MonoStateMachine {
public:
    RecordingState* idle = nullptr;
    RecordingState* busy = nullptr;

    void Init() override {
        MonoStateMachine::Init();
        AdoptStates({idle, busy});
        // Makes Idle the current state without running its entry, so the journal is still empty
        // after Init.
        CreateMachine(idle);
        ConfigureState(idle, {true, false}, {true, false}).Permit("Go", busy).PermitReentry("Again");
        ConfigureState(busy, {true, false}, {true, false}).Permit("Back", idle);
        InstallUnhandledTriggerHandler();
    }
};

struct MachineFixture : ::testing::Test {
    Testing::TestGame t;
    std::vector<std::string> journal;
    TestMachine* machine = nullptr;

    void SetUp() override {
        auto& scene = t.scene();
        scene.BeginBuild();
        auto* root = scene.CreateObject("GameSM");
        machine = root->AddComponent<TestMachine>();
        machine->idle = scene.CreateObject("Idle", root)->AddComponent<RecordingState>();
        machine->busy = scene.CreateObject("Busy", root)->AddComponent<RecordingState>();
        machine->idle->journal = machine->busy->journal = &journal;
        scene.EndBuild();
        // Comes last because it adopts and configures idle and busy, which must be assigned by
        // then.
        machine->Init();
    }
};

TEST_F(MachineFixture, InitAdoptsStatesAndEntersNothing) {
    EXPECT_EQ(machine->idle->Machine, machine);
    EXPECT_EQ(machine->busy->GetMachine(), machine);
    EXPECT_EQ(machine->CurrentState(), machine->idle);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine->idle->ToString(), "Idle in GameSM");
}

TEST_F(MachineFixture, UnhandledTriggerFailsWithTheMachineStateAndTriggerAndChangesNothing) {
    try {
        machine->Fire("Play");
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "GameSM UnhandledTrigger. State:Idle in GameSM, Trigger:Play");
    }
    EXPECT_EQ(machine->CurrentState(), machine->idle);
    EXPECT_TRUE(journal.empty());
    machine->Fire("Go");  // the machine still works after the failure
    EXPECT_EQ(machine->CurrentState(), machine->busy);
}

TEST_F(MachineFixture, ReentryRunsExitThenEntryAndStays) {
    machine->Fire("Again");
    EXPECT_EQ(journal, (std::vector<std::string>{"exit Idle", "enter Idle", "entered Idle"}));
    EXPECT_EQ(machine->CurrentState(), machine->idle);
}

// Back is fired while Busy's entry is still running and must wait for that entry to return, so
// "entered Busy" comes before "exit Busy"; an immediate transition would swap the two lines.
TEST_F(MachineFixture, FireFromAnEntryActionIsQueuedBehindTheTransition) {
    machine->busy->duringEntry = [this] { machine->Fire("Back"); };
    machine->Fire("Go");
    EXPECT_EQ(journal, (std::vector<std::string>{"exit Idle", "enter Busy", "entered Busy", "exit Busy",
                                                 "enter Idle", "entered Idle"}));
    EXPECT_EQ(machine->CurrentState(), machine->idle);
}

TEST(MonoStateMachine, FireBeforeInitIsAClearError) {
    Testing::TestGame t;
    auto* m = t.scene().CreateObject("AppSM")->AddComponent<MonoStateMachine>();
    EXPECT_THROW(m->Fire("Startup"), Engine::NullReferenceError);
}

// A lone state under a machine object, built so its fields are set before Awake.
struct StateFixture : ::testing::Test {
    Testing::TestGame t;
    RecordingState* state = nullptr;

    RecordingState* Build(int modelCount, std::vector<Core::MVVMInitializer*> groups = {}) {
        auto& scene = t.scene();
        scene.BeginBuild();
        auto* root = scene.CreateObject("GameSM");
        state = scene.CreateObject("Idle", root)->AddComponent<RecordingState>();
        state->_modelCount = modelCount;
        state->_mvvmInitializers = std::move(groups);
        scene.EndBuild();
        return state;
    }
};

// With zero slots there is nothing to wait for, so no Step is needed, not even the extra frame
// that a state with models takes.
TEST_F(StateFixture, NoModelsMeansDoneWithinTheCall) {
    Build(0)->OnStateEnter(true, true);
    EXPECT_TRUE(state->Done());
    state->OnStateExit(true, true);
    EXPECT_TRUE(state->Done());
}

// Frames alone do not finish the state: with one of two slots filled, three steps leave it
// waiting. Filling the last slot is not enough within the same call either; Done() turns true on
// the next step.
TEST_F(StateFixture, WaitsForEverySlotThenOneMoreFrame) {
    Build(2)->OnStateEnter(true, false);
    EXPECT_FALSE(state->Done());
    state->FirstModelCallback(std::make_shared<FakeModel>());
    t.Step(3);
    EXPECT_FALSE(state->Done());
    state->SecondModelCallback(std::make_shared<FakeModel>());
    EXPECT_FALSE(state->Done());
    t.Step();
    EXPECT_TRUE(state->Done());
}

TEST_F(StateFixture, EnteredWithoutClearingKeepsItsModelsAndStillWaitsAFrame) {
    Build(1);
    auto model = std::make_shared<FakeModel>();
    state->FirstModelCallback(model);
    state->OnStateExit(false, false);
    EXPECT_EQ(state->ModelStatus(), std::vector<bool>{true});  // exit without clearing keeps the flags
    state->OnStateExit(true, false);
    // This entry finds the slot still filled, even though the exit before it was passed
    // clearStatus true. Nothing is left to arrive, yet Done() stays false until the next frame.
    state->OnStateEnter(false, false);
    EXPECT_EQ(state->ModelStatus(), std::vector<bool>{true});
    EXPECT_FALSE(state->Done());
    t.Step();
    EXPECT_TRUE(state->Done());
    EXPECT_EQ(state->_first, model);
}

// Announces a model to the state when its object is switched on, the way a
// meta view model announces its screen model.
class Announcer : public Engine::Component {
public:
    RecordingState* target = nullptr;
    void OnEnable() override {
        if (target) target->FirstModelCallback(std::make_shared<FakeModel>());
    }
};

TEST_F(StateFixture, CallbackBeforeAClearingEntryDoesNotCountButTheGroupsAnnouncementDoes) {
    auto& scene = t.scene();
    auto* metaViewModel = scene.CreateObject("MetaViewModel");
    // Switched off before the component is added, so that OnEnable first runs when the group
    // switches the object on.
    metaViewModel->SetActive(false);
    auto* announcer = metaViewModel->AddComponent<Announcer>();
    auto* group = scene.CreateObject("Group")->AddComponent<Core::MVVMInitializer>();
    group->_metaViewModels = {metaViewModel};
    Build(1, {group});
    announcer->target = state;

    state->FirstModelCallback(std::make_shared<FakeModel>());  // before the entry: forgotten
    // Clearing drops the flag set just above, and the group stays off, so no new announcement
    // comes and three frames change nothing.
    state->OnStateEnter(true, false);
    t.Step(3);
    EXPECT_FALSE(state->Done());

    state->OnStateExit(true, true);
    // The flags must be cleared before the group goes on. The other way round, clearing would
    // erase the announcement made during the switch-on and the state would keep waiting.
    state->OnStateEnter(true, true);  // switching the group on announces the model
    EXPECT_TRUE(metaViewModel->ActiveSelf());
    EXPECT_FALSE(state->Done());
    t.Step();
    EXPECT_TRUE(state->Done());
    state->OnStateExit(false, true);
    EXPECT_FALSE(metaViewModel->ActiveSelf());
}

// With a count of 1 the only valid slot is 0, and SecondModelCallback stores into slot 1.
TEST_F(StateFixture, SlotOutsideTheModelCountIsAnErrorNamingTheState) {
    Build(1);
    try {
        state->SecondModelCallback(std::make_shared<FakeModel>());
        FAIL() << "no error";
    } catch (const Engine::ArgumentOutOfRangeError& e) {
        EXPECT_NE(std::string(e.what()).find("Idle in GameSM"), std::string::npos) << e.what();
    }
}

// A model count set after the component was created (and awoken) still sizes
// the slots: the state waits for its models and their callbacks are in range.
TEST_F(StateFixture, AModelCountSetAfterCreationStillGivesTheSlots) {
    Build(0);
    t.Step();
    state->_modelCount = 2;
    // The slots must match the new count when this entry returns. With the old count of 0 the
    // state would be done at once and both callbacks would be out of range.
    state->OnStateEnter(true, false);
    EXPECT_FALSE(state->Done());
    EXPECT_NO_THROW(state->FirstModelCallback(std::make_shared<FakeModel>()));
    EXPECT_NO_THROW(state->SecondModelCallback(std::make_shared<FakeModel>()));
    t.Step();
    EXPECT_TRUE(state->Done());
    EXPECT_EQ(state->ModelStatus(), (std::vector<bool>{true, true}));
}

}  // namespace
