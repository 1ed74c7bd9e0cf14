// The onboarding steps of the application machine, on a later start (terms
// accepted): the notification permission on both sides of SDK level 12, the
// reminders, the consent steps, and the desktop stand-ins' dialogs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UIInput.h"
#include "flow/App/WireAppFlow.h"
#include "foundation/Events/Channels.h"
#include "platform/Consent/ScriptedConsentService.h"
#include "platform/Dialogs/SystemDialog.h"
#include "platform/Notifications/ReminderStore.h"
#include "platform/Notifications/ScriptedNotificationService.h"
#include "platform/PlatformSettings.h"
#include "screens/Model/TOSModel.h"
#include "tests/flow/FlowRig.h"
#include "tests/support/TestGame.h"

namespace {

using namespace Logic::StateMachine::App;
using namespace FlowTesting;
using namespace std::chrono_literals;
using Engine::Preferences;
using Platform::PermissionStatus;
using TOSScreen = FakeScreen<UI::MetaMVVM::Model::TOSModel, ScriptableObjects::Events::GenericTOSMetaModelT0GameEvent>;

// A test calls Build, adjusts the scripted services or the state's clock, then calls Start and
// steps frames. Build can run several times in one test: it replaces `machine` and, when scripted,
// makes fresh services, so pointers and call records taken from an earlier build no longer
// describe the current one. Tests that rebuild switch the earlier machine's object off first.
class Onboarding : public ::testing::Test {
protected:
    Testing::TestGame t;
    TempPrefs prefs;
    Testing::LogRecorder log;
    Journal journal;
    AppStateMachine* machine = nullptr;
    std::shared_ptr<Platform::ScriptedNotificationService> notifications;
    std::shared_ptr<Platform::ScriptedOperatingSystem> os;
    std::shared_ptr<Platform::ScriptedConsentService> consent;

    // The settings are static and outlive the fixture, so a consent answer set by one test would
    // otherwise decide the consent step of the next.
    void TearDown() override { Platform::PlatformSettings::Set({}); }

    // A later start; `scripted` false leaves the desktop stand-ins in place.
    void Build(bool scripted = true) {
        Preferences::SetString("TOS", "TRUE");
        Preferences::Save();
        auto& scene = t.scene();
        scene.BeginBuild();
        // AddScreen fills this through its last argument, so the screen has to be added before
        // `tosGroups` is assembled.
        Core::MVVMInitializer* tosGroup = nullptr;
        auto* tos = AddScreen<TOSScreen>(scene, "tos", journal, &tosGroup);
        AppFlowPorts ports;
        ports.tosReady = tos->_modelGE;
        ports.tosGroups = {tosGroup};
        ports.uiIsClickable = Heard(scene, journal, "ui on");
        ports.uiIsNotClickable = Heard(scene, journal, "ui off");
        ports.enableAdsGE = Heard(scene, journal, "ads on");
        ports.startSecondAdsGE = Heard(scene, journal, "second ads on");
        ports.showMainMenuGE = Heard(scene, journal, "show main menu");
        // Without scripted services the three ports stay empty, and so do the fixture's own
        // pointers on a first build. A test that calls Build(false) must therefore look at the
        // dialogs, the preferences and the reminders file instead of `notifications`, `os` or
        // `consent`.
        if (scripted) {
            notifications = std::make_shared<Platform::ScriptedNotificationService>();
            os = std::make_shared<Platform::ScriptedOperatingSystem>();
            consent = std::make_shared<Platform::ScriptedConsentService>();
            ports.notifications = notifications;
            ports.operatingSystem = os;
            ports.consent = consent;
        }
        machine = WireAppFlow(scene, ports);
        scene.EndBuild();
    }

    // Kept apart from Build because the ports share the scripted services with the fixture: values
    // set between the two calls are in place before the machine takes its first step.
    void Start() { machine->Init(); }

    bool In(::StateMachine::Mono::FlowState* state) const { return machine->CurrentState() == state; }

    // Steps until the machine rests in IdleState; false after `frames`.
    bool StepUntilIdle(int frames = 30) {
        // The state is tested before each step, so a machine already idle uses no frame. The test
        // after the loop lets a machine that arrives on the very last step still count.
        for (int i = 0; i < frames && !In(machine->_idleState); ++i) t.Step();
        return In(machine->_idleState);
    }
};

// Extends a copy of the expected calls with the scheduling part: both cancels come first, so old
// reminders are gone before the seven new ones are sent. With the two channel calls as input the
// result has 2 + 2 + 7 = 11 entries.
std::vector<std::string> Scheduled(std::vector<std::string> before) {
    before.insert(before.end(), {"cancel displayed", "cancel scheduled"});
    for (int i = 0; i < 7; ++i) before.push_back("send DefaultChannelID");
    return before;
}

// Each row fixes the exact order of service calls. Channels are registered and reminders sent only
// once permission is there; a refusal, a missing answer or an unknown status ends after the
// request, stores nothing and still lets the machine reach idle.
TEST_F(Onboarding, ThePermissionPathsByOsVersionStoredPermissionAndAnswer) {
    const std::vector<std::string> channels = {"group GrappleFiesta2", "channel DefaultChannelID"};
    struct Case {
        const char* name;
        int sdk;
        bool storedBefore;
        // The scripted answer matters only if the permission is requested. The SDK 12 and "allowed
        // before" rows use Denied on purpose: reminders are scheduled all the same, which shows
        // that the answer was not consulted.
        PermissionStatus status;
        std::vector<std::string> calls;
        bool storedAfter;
        // A part of the expected log line is enough; nullptr skips this check.
        const char* logged;
    } cases[] = {
        {"SDK 12", 12, false, PermissionStatus::Denied, Scheduled(channels), true, "Running on Android version below 13."},
        {"SDK 33, allowed", 33, false, PermissionStatus::Allowed,
         Scheduled({"request permission", "group GrappleFiesta2", "channel DefaultChannelID"}), true,
         "Running on Android version 13 or above."},
        {"SDK 33, denied", 33, false, PermissionStatus::Denied, {"request permission"}, false, "13 or above"},
        {"SDK 33, do not ask again", 33, false, PermissionStatus::DeniedAndDontAskAgain, {"request permission"}, false, "13 or above"},
        {"SDK 33, blocked", 33, false, PermissionStatus::NotificationsBlocked, {"request permission"}, false, "13 or above"},
        {"SDK 33, not requested", 33, false, PermissionStatus::NotRequested, {"request permission"}, false,
         "Notification permission request reads status 0 (not requested); going on without reminders"},
        {"SDK 33, out of range", 33, false, static_cast<PermissionStatus>(9), {"request permission"}, false,
         "reads status 9 (unknown)"},
        // The scripted OS starts with no channels: ones lost are registered again.
        {"allowed before", 33, true, PermissionStatus::Denied, Scheduled(channels), true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the permission stored by the previous row. The accepted terms go too, but Build
        // writes them again.
        Preferences::DeleteAll();
        if (c.storedBefore) Preferences::SetString("NotifyPermission", "TRUE");
        Preferences::Save();
        log.Clear();
        Build();
        // Has to follow Build, which creates new scripted services for each row, and precede
        // Start.
        os->sdkLevel = c.sdk;
        notifications->status = c.status;
        Start();
        ASSERT_TRUE(StepUntilIdle());
        EXPECT_EQ(notifications->calls, c.calls);
        prefs.Reopen();  // what was saved
        EXPECT_EQ(Preferences::HasKey("NotifyPermission"), c.storedAfter);
        if (c.storedAfter) {
            EXPECT_EQ(Preferences::GetString("NotifyPermission"), "TRUE");
        }
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        // Both version messages begin with this text, so one check covers either side of the SDK
        // limit. A permission stored earlier must produce neither of them.
        EXPECT_EQ(log.Contains("Running on Android"), !c.storedBefore);
        // The next row builds another machine in the same scene, so this one is switched off
        // first.
        machine->Object().SetActive(false);
    }
}

// With six pending frames the request is read seven times: once in the frame that makes it, five
// times in the loop below, and once more when the answer is there.
TEST_F(Onboarding, APendingPromptIsReadOncePerFrameUntilItIsAnswered) {
    Build();
    notifications->pendingFrames = 6;
    Start();
    // Stops in the very frame in which the request appears, so the read count below starts from a
    // known point.
    for (int i = 0; i < 30 && !notifications->lastRequest; ++i) t.Step();
    ASSERT_TRUE(notifications->lastRequest);
    const int readsAtStart = notifications->lastRequest->Reads();
    EXPECT_EQ(readsAtStart, 1);
    // The first of the six pending reads has already happened, which leaves five frames in which
    // the machine must stay where it is. In frame 5 the count is 1 + 5 = 6.
    for (int frame = 1; frame <= 5; ++frame) {
        t.Step();
        EXPECT_TRUE(In(machine->_androidLocalNotificationState));
        EXPECT_EQ(notifications->lastRequest->Reads(), 1 + frame);
    }
    ASSERT_TRUE(StepUntilIdle(3));
    EXPECT_EQ(notifications->lastRequest->Reads(), 7);  // the last read saw it allowed
    EXPECT_EQ(notifications->sent.size(), 7u);
}

TEST_F(Onboarding, TheSevenRemindersAreTimedFromTheirOwnSchedulingAndAlike) {
    Build();
    const auto t0 = Platform::Clock::time_point(std::chrono::seconds(1'700'000'000));
    int reads = 0;
    // Every read moves this clock on by one second, so a fire time reveals which read it was based
    // on. One reading shared by all reminders would leave the later ones short of the expected
    // time.
    machine->_androidLocalNotificationState->_clock = [&reads, t0] { return t0 + std::chrono::seconds(reads++); };
    Start();
    ASSERT_TRUE(StepUntilIdle());
    const std::chrono::hours delays[] = {1h, 3h, 5h, 8h, 24h, 48h, 72h};
    ASSERT_EQ(notifications->sent.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const auto& n = notifications->sent[i];
        // Reminder i must use clock read number i, counted from zero. For i = 2 that is t0 + 2 s +
        // 5 h.
        EXPECT_EQ(n.fireTime, t0 + std::chrono::seconds(i) + delays[i]);
        EXPECT_EQ(n.title, "Time To Have FUN!");
        EXPECT_EQ(n.text, "Wrestling Time!");
        EXPECT_EQ(n.smallIcon, "icon_origin_small");
        EXPECT_EQ(n.largeIcon, "icon_origin_large");
        EXPECT_FALSE(n.repeats);
    }
    ASSERT_EQ(notifications->groups.size(), 1u);
    EXPECT_EQ(notifications->groups[0].name, "Main notifications");
    EXPECT_EQ(notifications->groups[0].description, "");
    ASSERT_EQ(notifications->channels.size(), 1u);
    const auto& channel = notifications->channels[0];
    EXPECT_EQ(channel.name, "Default Channel");
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_EQ(channel.group, "GrappleFiesta2");
    EXPECT_EQ(channel.importance, 3);
}

// An update error ends the consent step before a form is asked for, while a form error comes after
// the asking. Neither may keep the machine from reaching idle.
TEST_F(Onboarding, ConsentErrorsAreLoggedAndTheMachineGoesOnToIdle) {
    struct Case {
        const char* name;
        std::optional<Platform::ConsentError> update, form;
        int formsAsked;
        const char* logged;
    } cases[] = {
        {"no error", std::nullopt, std::nullopt, 1, nullptr},
        {"update error", Platform::ConsentError{7, "offline"}, std::nullopt, 0, "Consent information update failed: offline (code 7)"},
        {"form error", std::nullopt, Platform::ConsentError{3, "no form"}, 1, "Consent form failed: no form (code 3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        Build();
        consent->update = {c.update, 2};
        consent->form = {c.form, 3};
        Start();
        ASSERT_TRUE(StepUntilIdle());
        // The service is new in each pass, so this counts the update requests of a single start.
        ASSERT_EQ(consent->updates.size(), 1u);
        EXPECT_FALSE(consent->updates[0].tagForUnderAgeOfConsent);
        EXPECT_EQ(consent->formsAsked, c.formsAsked);
        if (c.logged) {
            EXPECT_TRUE(log.HasError(c.logged));
        } else {
            // Stricter than looking for one message: a run without consent errors may not log an
            // error of any kind.
            EXPECT_TRUE(log.errors.empty());
        }
        machine->Object().SetActive(false);
    }
}

TEST_F(Onboarding, OnTheDesktopThePlayerAnswersTwoDialogsOnceAndLaterStartsAskNothing) {
    Build(false);
    Start();
    // Steps until a button of that name can be found, for at most 30 frames, and looks it up once
    // more so that a button appearing in the last frame counts.
    auto showing = [this](const char* button) {
        for (int i = 0; i < 30 && !Engine::UIInput::Get().FindButton(button); ++i) t.Step();
        return Engine::UIInput::Get().FindButton(button) != nullptr;
    };
    ASSERT_TRUE(showing("PermissionAllowButton"));
    EXPECT_TRUE(In(machine->_androidLocalNotificationState));
    // The machine waits in the notification state until this tap; only then can the consent dialog
    // come up.
    ASSERT_TRUE(Engine::UIInput::Get().Tap("PermissionAllowButton"));
    ASSERT_TRUE(showing("ConsentAgreeButton"));
    EXPECT_TRUE(In(machine->_androidGdprState));
    ASSERT_TRUE(Engine::UIInput::Get().Tap("ConsentAgreeButton"));
    ASSERT_TRUE(StepUntilIdle());
    prefs.Reopen();
    EXPECT_EQ(Preferences::GetString("NotifyPermission"), "TRUE");
    EXPECT_EQ(Preferences::GetString("ConsentAnswer"), "agree");
    Platform::ReminderStore reminders;
    ASSERT_TRUE(reminders.Load());
    EXPECT_EQ(reminders.notifications.size(), 7u);

    // The next start: nothing to ask, the reminders re-scheduled from now.
    machine->Object().SetActive(false);
    Build(false);
    Start();
    // Nothing is tapped during this start, so reaching idle already means that no dialog held the
    // machine up.
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(Platform::SystemDialog::Showing(t.scene()), nullptr);
    ASSERT_TRUE(reminders.Load());
    // Still seven rather than fourteen: the reminders of the first start were replaced, not added
    // to.
    EXPECT_EQ(reminders.notifications.size(), 7u);
    EXPECT_EQ(reminders.channels.size(), 1u);

    // Settings answer without a dialog and replace the stored consent.
    Platform::PlatformSettings settings;
    settings.consent = "decline";
    Platform::PlatformSettings::Set(settings);
    machine->Object().SetActive(false);
    Build(false);
    Start();
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(Preferences::GetString("ConsentAnswer"), "decline");
}

// Allowed on an earlier start, but the reminders file (the desktop's record
// of the channels) is gone or damaged, or the first start was killed after
// storing the permission: the channels are registered again, no reminder goes
// to an unknown channel, and a damaged file is kept aside.
TEST_F(Onboarding, ALaterStartRegistersChannelsThatWereLostAndKeepsADamagedFile) {
    // Answers the consent step without a dialog, so each pass reaches idle untapped and only the
    // reminders file differs.
    Platform::PlatformSettings settings;
    settings.consent = "agree";
    Platform::PlatformSettings::Set(settings);
    const std::string path = Platform::ReminderStore::PathBesidePreferences();
    const std::string killedDuringFirstStart =
        R"({"groups": [], "channels": [], "reminders": [], "nextId": 1})";
    const struct {
        const char* name;
        const char* content;  // nullptr: no file
        // Only the text that breaks off in the middle counts as damaged. The "killed" file has
        // empty lists but is well-formed JSON, so it must be loaded and filled, not set aside.
        bool damaged;
    } cases[] = {
        {"file gone", nullptr, false},
        {"file damaged", "{\"groups\": [{\"id\": ", true},
        {"killed before the channels were registered", killedDuringFirstStart.c_str(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous pass leaves a complete reminders file behind, which would hide the loss
        // being tested. Removing a file that does not exist is no error here.
        std::filesystem::remove(path);
        // The temporary stream closes at the end of this statement, so the content is on file
        // before the machine is built.
        if (c.content) std::ofstream(path) << c.content;
        Preferences::SetString("NotifyPermission", "TRUE");
        Preferences::Save();
        log.Clear();
        Build(false);
        Start();
        ASSERT_TRUE(StepUntilIdle());
        EXPECT_FALSE(log.HasError("which is not registered"));
        Platform::ReminderStore reminders;
        ASSERT_TRUE(reminders.Load());
        ASSERT_EQ(reminders.channels.size(), 1u);
        EXPECT_EQ(reminders.channels[0].id, "DefaultChannelID");
        EXPECT_EQ(reminders.groups.size(), 1u);
        EXPECT_EQ(reminders.notifications.size(), 7u);
        int keptAside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
            // Only the start of the name is compared, because what follows the prefix is not
            // fixed.
            if (!entry.path().filename().string().starts_with("reminders.json.corrupt-")) continue;
            std::ifstream in(entry.path());
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.content);
            // Removed after the comparison so that the next pass counts only files set aside in
            // its own run.
            std::filesystem::remove(entry.path());
            ++keptAside;
        }
        EXPECT_EQ(keptAside, c.damaged ? 1 : 0);
        machine->Object().SetActive(false);
    }
}

}  // namespace
