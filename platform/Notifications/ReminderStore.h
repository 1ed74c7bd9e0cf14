// What the desktop notification service keeps between runs: channel groups,
// channels and the notifications it has scheduled, in a JSON file beside the
// preferences store ("reminders.json"), so a later start can list what is due.
//
// - Save() writes a temporary file of a unique name beside it (created anew,
//   0600, never through a link), syncs it to disk and renames it over the old
//   one: a crash leaves either the old file or the new one, and two copies of
//   the game never write into each other's temporary file.
// - A file that cannot be read as a store (damaged, a folder or a FIFO in its
//   place, larger than kMaxFileBytes) is logged as an error naming it and
//   read as empty; KeepAside() then moves it out of the way, never deleted.
// - With no path (the preferences store runs in memory) everything stays in
//   memory and Save() does nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Notifications/NotificationService.h"

namespace Platform {

struct ScheduledNotification {
    int id = 0;
    std::string channel;
    Notification content;
};

class ReminderStore {
public:
    static constexpr const char* kFileName = "reminders.json";
    // Seven reminders and a channel take a few kilobytes.
    static constexpr size_t kMaxFileBytes = 1024 * 1024;

    // "reminders.json" in the preferences store's folder; empty while the
    // preferences store has no file.
    static std::string PathBesidePreferences();
    // "reminders.json" beside the preferences file `preferencesPath`.
    static std::string PathBeside(const std::string& preferencesPath);

    explicit ReminderStore(std::string path = PathBesidePreferences());
    const std::string& Path() const { return _path; }

    std::vector<NotificationChannelGroup> groups;
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> notifications;
    int nextId = 1;

    // Replaces the contents with the file's (empty when there is none).
    // Returns false when the file exists but is not a readable store.
    bool Load();
    // Replaces the contents with those of `text`, a file's bytes; false (and
    // empty) when it is not a store.
    bool Read(std::string_view text);
    // What Save() writes.
    std::string Text() const;
    // Renames the file to PATH.corrupt-<UTC time> (a later one never replaces
    // an earlier one); returns the new name, empty when it could not be moved.
    std::string KeepAside() const;
    // Returns true when the contents are on disk (or there is no file to keep).
    bool Save() const;

    // Prints every kept notification, earliest first, marking the ones whose
    // time has come as due by `now`. Returns how many there are.
    int List(std::ostream& out, Clock::time_point now = Clock::now()) const;
    // Local time, e.g. "2024-05-01 15:00:00 +0200".
    static std::string FormatLocal(Clock::time_point t);

private:
    std::string _path;
};

}  // namespace Platform
