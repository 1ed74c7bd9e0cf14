// The reminders file and the desktop notification service: atomic writes
// that read back, a file that is not a store, the listing, cancelling by
// due time, and the permission answers of the settings.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Preferences.h"
#include "engine/UIInput.h"
#include "platform/Dialogs/SystemDialog.h"
#include "platform/Notifications/DesktopNotificationService.h"
#include "platform/PlatformSettings.h"
#include "tests/support/TestGame.h"

namespace {

using namespace Platform;
using namespace std::chrono_literals;

// Tests the reminder store and the notification service on real files, in a folder made for each
// test. The service saves as it goes to reminders.json beside the open preferences, and the tests
// mostly read that back through a store of their own, so they see the disk and not the service's
// memory. Preferences therefore have to be open before a service or a store without a path is
// made. The permission test is apart from this: it follows requests over game frames, by the
// settings in force.
class Reminders : public ::testing::Test {
protected:
    std::string dir;
    std::string prefs;
    Testing::LogRecorder log;

    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/gf-reminders-XXXXXX";
        dir = mkdtemp(pattern);
        prefs = dir + "/prefs.sqlite";
        Engine::Preferences::Open(prefs);
    }
    // The preferences are closed before the folder holding their database is deleted. One test has
    // closed them already, so Close() must bear a second call. The settings go back to their
    // defaults because the permission test changes them.
    void TearDown() override {
        Engine::Preferences::Close();
        PlatformSettings::Set({});
        std::filesystem::remove_all(dir);
    }
    // Only due time and title vary; the listing and read-back checks rely on the fixed body and
    // icon names.
    static Notification At(Clock::time_point t, const std::string& title = "Time To Have FUN!") {
        return {title, "Wrestling Time!", "icon_origin_small", "icon_origin_large", false, t};
    }
};

TEST_F(Reminders, TheFileIsBesideThePreferencesWrittenWholeAndReadsBackAndLists) {
    EXPECT_EQ(ReminderStore::PathBesidePreferences(), dir + "/reminders.json");
    // One clock reading serves for all due times, so the checks below can work them out again
    // exactly.
    const auto now = Clock::now();
    {
        // The service lives in its own scope and is gone before the file is read, so the checks
        // depend on nothing but what it wrote.
        DesktopNotificationService service;
        service.RegisterNotificationChannelGroup({"GrappleFiesta2", "Main notifications", ""});
        service.RegisterNotificationChannel({"DefaultChannelID", "Default Channel", "Generic notifications", "GrappleFiesta2", 3});
        service.SendNotification(At(now + 3h, "later"), "DefaultChannelID");
        service.SendNotification(At(now - 1h, "earlier"), "DefaultChannelID");
        // An unregistered channel is logged as an error, yet the reminder is kept, which is why
        // three are stored.
        service.SendNotification(At(now + 1h), "NoSuchChannel");
    }
    EXPECT_TRUE(log.HasError("channel \"NoSuchChannel\", which is not registered"));
    // A save goes through this temporary name and is then renamed into place, so a finished save
    // leaves none behind.
    EXPECT_FALSE(std::filesystem::exists(dir + "/reminders.json.tmp"));

    ReminderStore store;
    ASSERT_TRUE(store.Load());
    ASSERT_EQ(store.notifications.size(), 3u);
    // The store keeps the order of sending: "later" is first although it is due last. Only the
    // listing sorts by due time.
    EXPECT_EQ(store.notifications[0].content.title, "later");
    // Cut to whole seconds on both sides, so a fraction lost on the way through the file does not
    // matter.
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(store.notifications[0].content.fireTime),
              std::chrono::floor<std::chrono::seconds>(now + 3h));
    EXPECT_EQ(store.notifications[0].content.largeIcon, "icon_origin_large");
    // Each send takes one id, so three sends leave 4 as the next.
    EXPECT_EQ(store.nextId, 4);
    ASSERT_EQ(store.channels.size(), 1u);
    EXPECT_EQ(store.channels[0].group, "GrappleFiesta2");
    EXPECT_EQ(store.channels[0].importance, 3);
    ASSERT_EQ(store.groups.size(), 1u);
    EXPECT_EQ(store.groups[0].name, "Main notifications");

    std::ostringstream out;
    EXPECT_EQ(DesktopNotificationService::ListReminders(out), 3);
    const std::string text = out.str();
    EXPECT_TRUE(text.starts_with("3 reminders in " + dir + "/reminders.json:\n")) << text;
    // Sent as +3 h, -1 h, +1 h, the entries must be listed as -1 h, +1 h, +3 h.
    const auto earlier = text.find("\"earlier\""), soon = text.find("NoSuchChannel"), later = text.find("\"later\"");
    EXPECT_TRUE(earlier < soon && soon < later) << text;  // earliest first
    EXPECT_NE(text.find("\"earlier\" / \"Wrestling Time!\"  (due)"), std::string::npos) << text;
    EXPECT_EQ(text.find("\"later\" / \"Wrestling Time!\"  (due)"), std::string::npos) << text;
}

TEST_F(Reminders, CancellingDisplayedKeepsWhatIsStillToComeAndTheOtherWayRound) {
    const auto now = Clock::now();
    DesktopNotificationService service;
    service.SendNotification(At(now - 2h, "shown"), "c");
    service.SendNotification(At(now + 2h, "to come"), "c");
    // Displayed means that the due time has passed: of the reminders at -2 h and +2 h, the first
    // goes and the second stays.
    service.CancelAllDisplayedNotifications();
    ReminderStore store;
    store.Load();
    ASSERT_EQ(store.notifications.size(), 1u);
    EXPECT_EQ(store.notifications[0].content.title, "to come");
    service.CancelAllScheduledNotifications();
    // Loading into the same store again must replace its contents, or the entry from the first
    // Load() would still be there.
    store.Load();
    EXPECT_TRUE(store.notifications.empty());
    std::ostringstream out;
    EXPECT_EQ(DesktopNotificationService::ListReminders(out), 0);
    EXPECT_EQ(out.str(), "No reminders are scheduled (" + dir + "/reminders.json).\n");
}

TEST_F(Reminders, AFileThatIsNotAStoreReadsEmptyAndAFailedWriteLeavesNoTemporaryFile) {
    // Broken JSON, a list at the top, an object with groups and channels only, and an empty file.
    // Each is refused as a whole.
    for (const char* content : {"{not json", "[]", R"({"groups": [], "channels": []})", ""}) {
        SCOPED_TRACE(content);
        // The unnamed stream is destroyed at the end of this statement, which closes the file
        // before Load() reads it.
        std::ofstream(dir + "/reminders.json") << content;
        // Cleared so the error found below belongs to this case and not to an earlier one.
        log.Clear();
        ReminderStore store;
        EXPECT_FALSE(store.Load());
        EXPECT_TRUE(store.notifications.empty());
        EXPECT_TRUE(log.HasError("Reminders file " + dir + "/reminders.json is not readable"));
    }
    DesktopNotificationService service;  // replaces the broken file on its first write
    service.SendNotification(At(Clock::now() + 1h), "c");
    ReminderStore store;
    EXPECT_TRUE(store.Load());
    EXPECT_EQ(store.notifications.size(), 1u);

    // The temporary file can still be written here and only the last step fails, so this checks
    // the clearing up after it.
    std::filesystem::create_directory(dir + "/blocked.json");  // a rename onto a folder fails
    ReminderStore blocked(dir + "/blocked.json");
    blocked.notifications.push_back({1, "c", At(Clock::now())});
    EXPECT_FALSE(blocked.Save());
    EXPECT_TRUE(log.HasError("Reminders file " + dir + "/blocked.json could not be written"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/blocked.json.tmp"));
}

TEST_F(Reminders, WithThePreferencesInMemoryNothingIsWritten) {
    Engine::Preferences::Close();
    EXPECT_EQ(ReminderStore::PathBesidePreferences(), "");
    DesktopNotificationService service;
    service.SendNotification(At(Clock::now() + 1h), "c");
    // The reminder still lives in the service's memory. ListReminders is static and has no service
    // to ask, so it counts 0.
    EXPECT_EQ(service.Store().notifications.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir + "/reminders.json"));
    std::ostringstream out;
    EXPECT_EQ(DesktopNotificationService::ListReminders(out), 0);
}

TEST_F(Reminders, ThePermissionRequestAnswersAsTheSettingsSay) {
    Testing::TestGame t;
    struct Case {
        const char* setting;
        PermissionStatus first;
        // Number of steps after which a pending request is answered; 0 means it is answered inside
        // RequestPermission().
        int framesPending;
        PermissionStatus last;
    } cases[] = {
        {"allow", PermissionStatus::Allowed, 0, PermissionStatus::Allowed},
        {"deny", PermissionStatus::Denied, 0, PermissionStatus::Denied},
        {"deny-forever", PermissionStatus::DeniedAndDontAskAgain, 0, PermissionStatus::DeniedAndDontAskAgain},
        {"blocked", PermissionStatus::NotificationsBlocked, 0, PermissionStatus::NotificationsBlocked},
        {"not-requested", PermissionStatus::NotRequested, 0, PermissionStatus::NotRequested},
        {"pending:3", PermissionStatus::RequestPending, 3, PermissionStatus::Allowed},
    };
    DesktopNotificationService service;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        PlatformSettings settings;
        settings.permission = c.setting;
        PlatformSettings::Set(settings);
        auto request = service.RequestPermission();
        EXPECT_EQ(request->Status(), c.first);
        // For "pending:3" this looks after steps 1 and 2, and the step below the loop is the
        // third, which brings Allowed. For 0 the loop is skipped and the single step checks that
        // the answer holds.
        for (int frame = 1; frame < c.framesPending; ++frame) {
            t.Step();
            EXPECT_EQ(request->Status(), PermissionStatus::RequestPending) << "frame " << frame;
        }
        t.Step();
        EXPECT_EQ(request->Status(), c.last);
        EXPECT_EQ(SystemDialog::Showing(t.scene()), nullptr);  // no prompt shown
    }

    PlatformSettings::Set({});  // "ask": the in-game prompt decides
    for (const auto& [button, status] : {std::pair{"PermissionAllowButton", PermissionStatus::Allowed},
                                         std::pair{"PermissionDenyButton", PermissionStatus::Denied}}) {
        auto request = service.RequestPermission();
        // Allows a few frames for the prompt to come up; the request stays pending for as long as
        // it is open.
        t.Step(3);
        ASSERT_NE(SystemDialog::Showing(t.scene()), nullptr);
        EXPECT_EQ(SystemDialog::Showing(t.scene())->Content().title, "Allow Grapple Fiesta to send you notifications?");
        EXPECT_EQ(request->Status(), PermissionStatus::RequestPending);
        ASSERT_TRUE(Engine::UIInput::Get().Tap(button));
        // Read straight after the tap, so the button has to settle the request within the call.
        EXPECT_EQ(request->Status(), status);
    }
}

}  // namespace
