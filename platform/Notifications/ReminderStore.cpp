/*
 * Moves the three lists and the id counter between memory and one JSON file. Load() empties the
 * store before reading, and Save() writes everything each time, so the file mirrors the whole
 * store and is not added to piecemeal. The two must agree on the JSON keys, since Load() treats a
 * missing one as an unreadable file. The path is fixed at construction, and an empty one turns
 * both into successful calls that touch no file.
 */
#include "platform/Notifications/ReminderStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Preferences.h"

namespace Platform {

namespace {

using nlohmann::json;

// Whole seconds only: a fire time 10.7 s after the epoch is kept as 10 and comes back as 10.0.
int64_t ToUnix(Clock::time_point t) { return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count(); }
Clock::time_point FromUnix(int64_t s) { return Clock::time_point(std::chrono::seconds(s)); }

// write() may take fewer bytes than asked for, so the loop goes on from `done`: if 600 of 1000
// bytes were taken, the next call offers the remaining 400.
bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            // Interrupted by a signal before anything was written, so the same range is tried
            // again.
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

// Only the file name is exchanged: "/data/game/prefs.json" leads to "/data/game/reminders.json".
std::string ReminderStore::PathBesidePreferences() {
    const std::string prefs = Engine::Preferences::Path();
    if (prefs.empty()) return {};
    return (std::filesystem::path(prefs).parent_path() / kFileName).string();
}

ReminderStore::ReminderStore(std::string path) : _path(std::move(path)) {}

std::string ReminderStore::FormatLocal(Clock::time_point t) {
    const std::time_t s = Clock::to_time_t(t);
    std::tm local{};
    // Fills the local `tm`; plain localtime() would return a buffer shared by the whole process.
    localtime_r(&s, &local);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S %z", &local);
    return buffer;
}

// The old contents are dropped first in every case, so a store without a path is empty after
// Load() too.
bool ReminderStore::Load() {
    groups.clear();
    channels.clear();
    notifications.clear();
    nextId = 1;
    if (_path.empty()) return true;
    std::ifstream in(_path, std::ios::binary);
    if (!in) return true;  // nothing kept yet
    try {
        // at() throws for a missing key and the conversions throw for a wrong type, both as
        // json::exception, so the single catch below covers bad syntax and bad structure alike.
        const json root = json::parse(in);
        for (const auto& g : root.at("groups")) groups.push_back({g.at("id"), g.at("name"), g.at("description")});
        for (const auto& c : root.at("channels"))
            channels.push_back({c.at("id"), c.at("name"), c.at("description"), c.at("group"), c.at("importance")});
        for (const auto& n : root.at("reminders")) {
            ScheduledNotification s;
            s.id = n.at("id");
            s.channel = n.at("channel");
            s.content.title = n.at("title");
            s.content.text = n.at("text");
            s.content.smallIcon = n.at("smallIcon");
            s.content.largeIcon = n.at("largeIcon");
            s.content.repeats = n.at("repeats");
            // Only the number is read back. The "fireTime" text that Save() writes next to it is
            // for people, and editing it has no effect.
            s.content.fireTime = FromUnix(n.at("fireTimeUnix").get<int64_t>());
            notifications.push_back(std::move(s));
        }
        nextId = root.at("nextId");
        return true;
    } catch (const json::exception& e) {
        Engine::Log::Error("Reminders file {0} is not readable ({1}); starting with no reminders", _path, e.what());
        // The lists may be half filled by now: a fault in the third reminder leaves two behind.
        // They are cleared again so that callers see all of the file or none of it.
        groups.clear();
        channels.clear();
        notifications.clear();
        nextId = 1;
        return false;
    }
}

bool ReminderStore::Save() const {
    if (_path.empty()) return true;
    // The lists start as explicit arrays so that an empty one is written as [] and Load() still
    // finds its key.
    json root = {{"groups", json::array()}, {"channels", json::array()}, {"reminders", json::array()}, {"nextId", nextId}};
    for (const auto& g : groups) root["groups"].push_back({{"id", g.id}, {"name", g.name}, {"description", g.description}});
    for (const auto& c : channels)
        root["channels"].push_back({{"id", c.id},
                                    {"name", c.name},
                                    {"description", c.description},
                                    {"group", c.group},
                                    {"importance", c.importance}});
    for (const auto& n : notifications)
        root["reminders"].push_back({{"id", n.id},
                                     {"channel", n.channel},
                                     {"title", n.content.title},
                                     {"text", n.content.text},
                                     {"smallIcon", n.content.smallIcon},
                                     {"largeIcon", n.content.largeIcon},
                                     {"repeats", n.content.repeats},
                                     {"fireTime", FormatLocal(n.content.fireTime)},
                                     {"fireTimeUnix", ToUnix(n.content.fireTime)}});
    const std::string data = root.dump(2) + "\n";

    // In the same folder, hence on the same file system, where rename() can replace the old file
    // in one step.
    const std::string temp = _path + ".tmp";
    // O_TRUNC discards what an interrupted save may have left under this name.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // The data is synced before the rename; otherwise a power cut could leave the final name
    // pointing at contents that never reached the disk.
    bool ok = fd >= 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
    const int error = errno;
    // Closes the descriptor even after a failed write, and counts a failing close as a failed
    // save, so the rename is skipped.
    if (fd >= 0 && ::close(fd) != 0) ok = false;
    if (ok && ::rename(temp.c_str(), _path.c_str()) != 0) ok = false;
    if (!ok) {
        Engine::Log::Error("Reminders file {0} could not be written: {1}", _path, std::strerror(errno ? errno : error));
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself lasts only once the folder is synced.
    const std::string dir = std::filesystem::path(_path).parent_path().string();
    // A bare file name has an empty parent path, which stands for the current folder.
    const int dirFd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

int ReminderStore::List(std::ostream& out, Clock::time_point now) const {
    if (notifications.empty()) {
        out << "No reminders are scheduled" << (_path.empty() ? "." : " (" + _path + ").") << "\n";
        return 0;
    }
    // Sorting pointers leaves the stored order alone and copies no notification.
    std::vector<const ScheduledNotification*> sorted;
    for (const auto& n : notifications) sorted.push_back(&n);
    // Stable, so reminders with the same fire time are printed in the order they are stored.
    std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->content.fireTime < b->content.fireTime; });
    out << sorted.size() << (sorted.size() == 1 ? " reminder" : " reminders") << " in " << (_path.empty() ? "memory" : _path)
        << ":\n";
    for (const auto* n : sorted) {
        out << "  " << FormatLocal(n->content.fireTime) << "  " << n->channel << "  \"" << n->content.title << "\" / \""
            << n->content.text << "\"" << (n->content.fireTime <= now ? "  (due)" : "") << "\n";
    }
    return static_cast<int>(sorted.size());
}

}  // namespace Platform
