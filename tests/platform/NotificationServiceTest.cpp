// The reminders file and the desktop notification service: atomic writes
// that read back, a file that is not a store, the listing, cancelling by
// due time, and the permission answers of the settings.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "engine/core/Preferences.h"
#include "engine/ui/UIInput.h"
#include "platform/Dialogs/SystemDialog.h"
#include "platform/Notifications/DesktopNotificationService.h"
#include "platform/PlatformSettings.h"
#include "tests/support/TestGame.h"

namespace {

using namespace Platform;
using namespace std::chrono_literals;

// Gives each test a new folder with the preferences opened inside it. The reminders file takes its
// place from the preferences, so tests cannot see each other's reminders or touch those of a real
// player.
class Reminders : public ::testing::Test {
protected:
    std::string dir;
    std::string prefs;
    Testing::LogRecorder log;

    void SetUp() override {
        // mkdtemp replaces the X letters in place, so the pattern has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/gf-reminders-XXXXXX";
        dir = mkdtemp(pattern);
        prefs = dir + "/prefs.sqlite";
        Engine::Preferences::Open(prefs);
    }
    void TearDown() override {
        // Closed before the folder is removed, so the database is not deleted while open.
        Engine::Preferences::Close();
        PlatformSettings::Set({});
        std::filesystem::remove_all(dir);
    }
    // Only the due time and, where a test tells reminders apart, the title vary; the rest is fixed
    // so that it can be compared after reading back.
    static Notification At(Clock::time_point t, const std::string& title = "Time To Have FUN!") {
        return {title, "Wrestling Time!", "icon_origin_small", "icon_origin_large", false, t};
    }
};

TEST_F(Reminders, TheFileIsBesideThePreferencesWrittenWholeAndReadsBackAndLists) {
    EXPECT_EQ(ReminderStore::PathBesidePreferences(), dir + "/reminders.json");
    // Taken once, so that all due times and the later comparison count from the same moment.
    const auto now = Clock::now();
    {
        // The service lives only in this block, so what is read further down can come only from
        // the file.
        DesktopNotificationService service;
        service.RegisterNotificationChannelGroup({"GrappleFiesta2", "Main notifications", ""});
        service.RegisterNotificationChannel({"DefaultChannelID", "Default Channel", "Generic notifications", "GrappleFiesta2", 3});
        service.SendNotification(At(now + 3h, "later"), "DefaultChannelID");
        service.SendNotification(At(now - 1h, "earlier"), "DefaultChannelID");
        // An unknown channel is reported as an error, but the reminder is kept all the same: three
        // are expected below.
        service.SendNotification(At(now + 1h), "NoSuchChannel");
    }
    EXPECT_TRUE(log.HasError("channel \"NoSuchChannel\", which is not registered"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/reminders.json.tmp"));

    ReminderStore store;
    ASSERT_TRUE(store.Load());
    ASSERT_EQ(store.notifications.size(), 3u);
    // The store keeps the order of sending, so the one due last comes first here; only the listing
    // sorts by time.
    EXPECT_EQ(store.notifications[0].content.title, "later");
    // Compared in whole seconds, so a file that drops the fraction still passes.
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(store.notifications[0].content.fireTime),
              std::chrono::floor<std::chrono::seconds>(now + 3h));
    EXPECT_EQ(store.notifications[0].content.largeIcon, "icon_origin_large");
    // Three sends, counted from 1, have moved the next id on to 4.
    EXPECT_EQ(store.nextId, 4);
    ASSERT_EQ(store.channels.size(), 1u);
    EXPECT_EQ(store.channels[0].group, "GrappleFiesta2");
    EXPECT_EQ(store.channels[0].importance, 3);
    ASSERT_EQ(store.groups.size(), 1u);
    EXPECT_EQ(store.groups[0].name, "Main notifications");

    std::ostringstream out;
    // A static call that needs no service: it reads the file beside the preferences and returns
    // how many reminders it listed.
    EXPECT_EQ(DesktopNotificationService::ListReminders(out), 3);
    const std::string text = out.str();
    EXPECT_TRUE(text.starts_with("3 reminders in " + dir + "/reminders.json:\n")) << text;
    // The middle reminder has the default title, so it is found by its channel name. The three
    // positions then give the order of the lines.
    const auto earlier = text.find("\"earlier\""), soon = text.find("NoSuchChannel"), later = text.find("\"later\"");
    EXPECT_TRUE(earlier < soon && soon < later) << text;  // earliest first
    // Only the reminder whose time has passed carries the mark; the one three hours ahead must
    // not.
    EXPECT_NE(text.find("\"earlier\" / \"Wrestling Time!\"  (due)"), std::string::npos) << text;
    EXPECT_EQ(text.find("\"later\" / \"Wrestling Time!\"  (due)"), std::string::npos) << text;
}

TEST_F(Reminders, CancellingDisplayedKeepsWhatIsStillToComeAndTheOtherWayRound) {
    const auto now = Clock::now();
    DesktopNotificationService service;
    // "Displayed" goes by due time alone: two hours past counts as shown, two hours ahead as
    // scheduled. Both are far enough from now that the time the test takes does not matter.
    service.SendNotification(At(now - 2h, "shown"), "c");
    service.SendNotification(At(now + 2h, "to come"), "c");
    service.CancelAllDisplayedNotifications();
    // Read from disk while the service is still alive, which shows that cancelling writes the file
    // straight away.
    ReminderStore store;
    store.Load();
    ASSERT_EQ(store.notifications.size(), 1u);
    EXPECT_EQ(store.notifications[0].content.title, "to come");
    service.CancelAllScheduledNotifications();
    // The same store is loaded again with one reminder in it, so a load has to replace its
    // contents and not add to them.
    store.Load();
    EXPECT_TRUE(store.notifications.empty());
    std::ostringstream out;
    EXPECT_EQ(DesktopNotificationService::ListReminders(out), 0);
    EXPECT_EQ(out.str(), "No reminders are scheduled (" + dir + "/reminders.json).\n");
}

TEST_F(Reminders, AFileThatIsNotAStoreReadsEmptyAndAFailedWriteLeavesNoTemporaryFile) {
    // In turn: broken JSON, a JSON value that is not an object, an object with no "reminders"
    // list, and an empty file.
    for (const char* content : {"{not json", "[]", R"({"groups": [], "channels": []})", ""}) {
        SCOPED_TRACE(content);
        // The unnamed stream is closed at the end of the statement, so the text is on disk before
        // the load.
        std::ofstream(dir + "/reminders.json") << content;
        // Without this, an error from the case before would satisfy the check.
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

    std::filesystem::create_directory(dir + "/blocked.json");  // a rename onto a folder fails
    ReminderStore blocked(dir + "/blocked.json");
    blocked.notifications.push_back({1, "c", At(Clock::now())});
    EXPECT_FALSE(blocked.Save());
    // The caller gets false and the log names the path; the temporary file, already written by
    // then, has to be removed as well.
    EXPECT_TRUE(log.HasError("Reminders file " + dir + "/blocked.json could not be written"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/blocked.json.tmp"));
}

// What stood in place of the file once threw past the reader, hung the start
// or ran out of memory.
TEST_F(Reminders, AFileThatCannotBeReadIsReportedKeptAsideAndTheServiceGoesOn) {
    const std::string path = dir + "/reminders.json";
    const struct {
        const char* name;
        // Run just before its case, since each kind of obstacle is made differently and all of
        // them stand at the same path.
        std::function<void()> plant;
        const char* reason;
    } cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(path); }, "not a regular file (a folder)"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "not a regular file (a FIFO)"},
        {"180 MB", [&] {
             std::ofstream(path).flush();
             // truncate lengthens the empty file without writing data: 180 << 20 is 188,743,680
             // bytes, far over the limit, and costs next to no disk space.
             ASSERT_EQ(::truncate(path.c_str(), 180 << 20), 0);
         }, "larger than 1 MiB"},
        {"100000 levels", [&] { std::ofstream(path) << std::string(100000, '[') + std::string(100000, ']'); },
         "nested deeper than 64"},
        {"a fraction for an id", [&] {
             // The JSON is valid and has every list, so only the id can be refused; 1.5 must not
             // be rounded to a whole number.
             std::ofstream(path) << R"({"groups": [], "channels": [], "reminders": [{"id": 1.5}], "nextId": 2})";
         }, "\"id\" is 1.5, not a whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.plant();
        // symlink_status describes the entry itself without following it. The kind is remembered
        // to show later that the very same thing was left in place or moved aside.
        const auto type = std::filesystem::symlink_status(path).type();
        log.Clear();
        ReminderStore store;
        // Returning at all is part of the check: opening a FIFO to read would normally wait until
        // somebody opens it to write.
        EXPECT_FALSE(store.Load());
        EXPECT_TRUE(log.HasError("Reminders file " + path + " is not readable ("));
        EXPECT_TRUE(log.Contains(c.reason));
        std::ostringstream listed;  // listing reports it and leaves it where it is
        EXPECT_EQ(DesktopNotificationService::ListReminders(listed), 0);
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), type);

        {
            DesktopNotificationService service;  // the start: the damaged file moves aside, whole
            service.SendNotification(At(Clock::now() + 1h), "c");
        }
        int keptAside = 0;
        // Found by the start of the name, as the test does not fix what follows it; the
        // preferences database in the same folder is skipped.
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (!entry.path().filename().string().starts_with("reminders.json.corrupt-")) continue;
            ++keptAside;
            EXPECT_EQ(entry.symlink_status().type(), type);
            // Cleared so the next case counts only its own, with remove_all because the entry may
            // be a folder.
            std::filesystem::remove_all(entry.path());
        }
        EXPECT_EQ(keptAside, 1);
        // The store that was refused above now reads the new file the service wrote with its one
        // reminder.
        EXPECT_TRUE(store.Load());
        EXPECT_EQ(store.notifications.size(), 1u);
        // The next case needs the path free: mkfifo, for one, fails on a name that exists.
        std::filesystem::remove(path);
    }
}

// Nothing at the file's place is followed: its temporary file has a name of
// its own each time, made afresh, and the file is the player's alone.
TEST_F(Reminders, SavingFollowsNoPlantedLinkKeepsTheFilePrivateAndTwoWritersDoNotCollide) {
    const std::string path = dir + "/reminders.json", victim = dir + "/victim.txt";
    // The link stands first at the obvious temporary name, then at the file's own place. If either
    // were written through, the victim's text would change.
    for (const char* planted : {"reminders.json.tmp", "reminders.json"}) {
        SCOPED_TRACE(planted);
        std::ofstream(victim) << "someone else's";
        // Clears the file saved by the pass before, so the link can be made at that name; removing
        // nothing in the first pass is no error.
        std::filesystem::remove(path);
        std::filesystem::create_symlink(victim, dir + "/" + planted);
        ReminderStore store;
        store.notifications.push_back({1, "c", At(Clock::now())});
        ASSERT_TRUE(store.Save());
        std::ifstream in(victim);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "someone else's");
        struct stat info {};
        // lstat looks at the name itself, so a link still standing there would show as a link and
        // fail the next check, where stat would report its target.
        ASSERT_EQ(::lstat(path.c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        // The mask leaves the permission bits; 0600 is read and write for the owner and nothing
        // for anyone else.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        // In the second pass this removes the saved file itself, which had taken the link's place,
        // so the two writers below start without one.
        std::filesystem::remove(dir + "/" + planted);
    }

    // Two copies of the game saving at once: every save lands, the file reads.
    auto saveMany = [&](int id, bool& allSaved) {
        // Each thread has a store of its own; the path is all they share.
        ReminderStore store(path);
        store.notifications.push_back({id, "c", At(Clock::now())});
        // Save() stands on the left so that it still runs after a failure; the other way round,
        // the first false would skip all later saves.
        for (int i = 0; i < 200; ++i) allSaved = store.Save() && allSaved;
    };
    bool firstSaved = true, secondSaved = true;
    // std::thread copies its arguments, so std::ref is needed to reach the two flags. Each flag
    // belongs to one thread and is read only after both joins.
    std::thread first(saveMany, 1, std::ref(firstSaved)), second(saveMany, 2, std::ref(secondSaved));
    first.join();
    second.join();
    EXPECT_TRUE(firstSaved && secondSaved);
    // Either writer may have been last, so only a readable file is asked for, not whose reminder
    // it holds.
    ReminderStore store;
    EXPECT_TRUE(store.Load());
    // Matched by prefix, because temporary names differ from save to save.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_FALSE(entry.path().filename().string().starts_with("reminders.json.tmp")) << entry.path();
}

TEST_F(Reminders, WithThePreferencesInMemoryNothingIsWritten) {
    // With no preferences file open there is no folder to put the reminders in, so the path is
    // empty.
    Engine::Preferences::Close();
    EXPECT_EQ(ReminderStore::PathBesidePreferences(), "");
    DesktopNotificationService service;
    service.SendNotification(At(Clock::now() + 1h), "c");
    // The reminder is still held in memory for as long as the service lives, though the listing,
    // which goes by the file, finds none.
    EXPECT_EQ(service.Store().notifications.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir + "/reminders.json"));
    std::ostringstream out;
    EXPECT_EQ(DesktopNotificationService::ListReminders(out), 0);
}

TEST_F(Reminders, ThePermissionRequestAnswersAsTheSettingsSay) {
    Testing::TestGame t;
    // The status straight after the request, the number of frames until the answer, and the status
    // after that many.
    struct Case {
        const char* setting;
        PermissionStatus first;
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
    // One service answers all the cases in turn, so each request has to follow the current
    // setting: an earlier "deny-forever" must not carry over.
    DesktopNotificationService service;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        PlatformSettings settings;
        settings.permission = c.setting;
        PlatformSettings::Set(settings);
        auto request = service.RequestPermission();
        EXPECT_EQ(request->Status(), c.first);
        // For "pending:3" frames 1 and 2 must still be pending, and the step after the loop is the
        // third, which brings the answer. For 0 the loop is skipped, and that step shows that an
        // immediate answer stays as it was.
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
        // The prompt is given three frames to come up, and the request has to stay pending all the
        // while.
        t.Step(3);
        ASSERT_NE(SystemDialog::Showing(t.scene()), nullptr);
        EXPECT_EQ(SystemDialog::Showing(t.scene())->Content().title, "Allow Grapple Fiesta to send you notifications?");
        EXPECT_EQ(request->Status(), PermissionStatus::RequestPending);
        ASSERT_TRUE(Engine::UIInput::Get().Tap(button));
        // No frame runs after the tap, so the button has to settle the request within its own
        // click.
        EXPECT_EQ(request->Status(), status);
    }
}

}  // namespace
