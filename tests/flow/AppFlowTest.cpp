// The application machine end to end in a test scene: terms of service on a
// first start, the Android onboarding path, idle with its channels, restart.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "flow/App/WireAppFlow.h"
#include "foundation/Events/Channels.h"
#include "platform/Consent/ScriptedConsentService.h"
#include "platform/Notifications/ScriptedNotificationService.h"
#include "screens/Model/TOSModel.h"
#include "tests/flow/FlowRig.h"
#include "tests/support/TestGame.h"

namespace {

using namespace Logic::StateMachine::App;
using namespace FlowTesting;
using Engine::Preferences;
using TOSScreen = FakeScreen<UI::MetaMVVM::Model::TOSModel, ScriptableObjects::Events::GenericTOSMetaModelT0GameEvent>;

class AppFlow : public ::testing::Test {
protected:
    Testing::TestGame t;
    TempPrefs prefs;
    Testing::LogRecorder log;
    Journal journal;
    // Both pointers are overwritten by each Build, so they refer to the machine and screen built
    // last.
    AppStateMachine* machine = nullptr;
    TOSScreen* tos = nullptr;

    // Builds the machine; `stored` runs first, on the empty preferences store.
    void Build() {
        auto& scene = t.scene();
        scene.BeginBuild();
        Core::MVVMInitializer* tosGroup = nullptr;
        // AddScreen leaves the screen switched off and fills in tosGroup, so it has to run before
        // the group is put into the ports.
        tos = AddScreen<TOSScreen>(scene, "tos", journal, &tosGroup);
        auto uiOn = Heard(scene, journal, "ui on");
        auto uiOff = Heard(scene, journal, "ui off");

        AppFlowPorts ports;
        ports.tosReady = tos->_modelGE;
        ports.tosGroups = {tosGroup};
        ports.uiIsClickable = uiOn;
        ports.uiIsNotClickable = uiOff;
        ports.enableAdsGE = Heard(scene, journal, "ads on");
        ports.startSecondAdsGE = Heard(scene, journal, "second ads on");
        ports.showMainMenuGE = Heard(scene, journal, "show main menu");
        // Onboarding answered at once (its own paths are tested with the onboarding).
        ports.notifications = std::make_shared<Platform::ScriptedNotificationService>();
        ports.consent = std::make_shared<Platform::ScriptedConsentService>();
        machine = WireAppFlow(scene, ports);
        scene.EndBuild();
        // Init comes after EndBuild, with the channels already wired. When Build returns, the
        // machine is in its startup state and "ui off" is already in the journal.
        machine->Init();
    }

    void StepUntilIdle() {
        // The limit of 20 frames turns a machine that never gets to idle into a failed assertion
        // instead of an endless loop.
        for (int i = 0; i < 20 && machine->CurrentState() != machine->_idleState; ++i) t.Step();
        ASSERT_EQ(machine->CurrentState(), machine->_idleState);
        // Being in the idle state is not enough: its entry work may still wait for a frame, and
        // the callers expect "show main menu" in the journal.
        t.Step();
    }

    std::vector<std::string> Entries() const {
        std::vector<std::string> entries;
        for (auto& line : log.infos)
            if (line.starts_with("AppSM: ")) entries.push_back(line.substr(7));
        return entries;
    }
};

TEST_F(AppFlow, FirstStartAsksForTheTermsThenRunsTheAndroidOnboardingToIdle) {
    Preferences::SetInt("RATEUS", 7);  // an earlier count is reset by the acceptance
    Preferences::Save();
    Build();
    EXPECT_EQ(machine->CurrentState(), machine->_startupState);
    EXPECT_EQ(journal, Journal{"ui off"});
    EXPECT_EQ(tos->announced, 1);  // the entry switched the terms screen on

    t.Step(2);
    ASSERT_EQ(journal, (Journal{"ui off", "tos.show"}));
    tos->model->ShowedCallback()();
    tos->model->OnAcceptedCallback()();
    EXPECT_TRUE(log.Contains("Terms of service accepted"));
    prefs.Reopen();  // what the acceptance saved
    EXPECT_EQ(Preferences::GetString("TOS"), "TRUE");
    // The default of -1 tells a stored 0 from a key that was never saved.
    EXPECT_EQ(Preferences::GetInt("RATEUS", -1), 0);
    EXPECT_EQ(machine->CurrentState(), machine->_startupState);  // until the screen has hidden

    tos->model->HidedCallback()();
    EXPECT_EQ(machine->CurrentState(), machine->_platformState);
    StepUntilIdle();

    EXPECT_EQ(journal, (Journal{"ui off", "tos.show", "ui on", "ui off", "tos.hide", "ads on", "second ads on",
                                "show main menu"}));
    // The "Startup" re-entry that Init fires leaves the state unentered, so it counts once.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"StartupState", "PlatformState",
                                                   "GooglePlaySigninState", "AndroidLocalNotificationState",
                                                   "AndroidGDPRState", "IdleState"}));
    EXPECT_TRUE(machine->_idleState->_mainShowed);
    EXPECT_TRUE(machine->_startupState->_showed && machine->_startupState->_clicked && machine->_startupState->_hided);
    // A hide of the old screen after the state was left reaches nothing.
    tos->model->HidedCallback()();
    EXPECT_EQ(machine->CurrentState(), machine->_idleState);
}

TEST_F(AppFlow, StoredTermsAreComparedExactly) {
    struct Case {
        const char* stored;
        bool asksAgain;
    } cases[] = {{"TRUE", false}, {"true", true}, {"TRUE ", true}, {"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("TOS = \"") + c.stored + "\"");
        Preferences::SetString("TOS", c.stored);
        Preferences::SetInt("RATEUS", 2);
        Preferences::Save();
        journal.clear();
        log.Clear();
        Build();
        t.Step(4);
        // Four frames are enough for a show, which the first-start test sees after two.
        EXPECT_EQ(CountOf(journal, "tos.show"), c.asksAgain ? 1u : 0u);
        EXPECT_EQ(log.Contains("Terms of service already accepted"), !c.asksAgain);
        if (!c.asksAgain) {
            StepUntilIdle();
            EXPECT_EQ(journal, (Journal{"ui off", "ads on", "second ads on", "show main menu"}));
        }
        // The count stays at 2 in each case: either the terms were already accepted, or they were
        // asked for and the test never accepts them.
        EXPECT_EQ(Preferences::GetInt("RATEUS"), 2);
        // The cases share one scene, so the finished machine's object is switched off before the
        // next Build adds another.
        machine->Object().SetActive(false);
    }
}

TEST_F(AppFlow, RestartOnlyFromIdleAndItLoadsTheLoaderScene) {
    Preferences::SetString("TOS", "TRUE");
    Build();
    try {
        machine->Fire("Restart");
        FAIL() << "Restart outside IdleState was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "AppSM UnhandledTrigger. State:StartupState in AppSM, Trigger:Restart");
    }
    // A rejected trigger throws out of Fire and leaves the current state as it was.
    EXPECT_EQ(machine->CurrentState(), machine->_startupState);

    StepUntilIdle();
    bool loaderBuilt = false;
    // The name has to match the scene that the restart loads; the builder only sets a flag, which
    // shows when the load happens.
    t.game().RegisterScene("Startup", [&loaderBuilt](Engine::Scene&) { loaderBuilt = true; });
    machine->Fire("Restart");
    EXPECT_EQ(machine->CurrentState(), machine->_restartState);
    EXPECT_FALSE(loaderBuilt);  // at the end of the frame
    t.Step();
    EXPECT_TRUE(loaderBuilt);
    EXPECT_EQ(t.scene().Name(), "Startup");
}

}  // namespace
