#include "platform/Notifications/ReminderStore.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "engine/core/FileReader.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace Platform {

namespace {

// Renames `from` to `to` unless `to` exists (EEXIST then), in one step where
// the system offers it. A page runs one copy of the game, so there a check
// before the rename serves.
int RenameNoReplace(const char* from, const char* to) {
#ifdef __EMSCRIPTEN__
    struct stat st {};
    if (::lstat(to, &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from, to);
#else
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#endif
}

using nlohmann::json;

// Fire times as far as the clock (nanoseconds in 64 bits) can hold, some
// 285 years either side of 1970.
constexpr int64_t kEarliestUnix = -9'000'000'000;
constexpr int64_t kLatestUnix = 9'000'000'000;

// A whole number of the file within [low, high]; anything else (a fraction,
// a text, a number out of range) throws, so the file reads as damaged.
int64_t Whole(const json& object, const char* key, int64_t low, int64_t high) {
    const json& value = object.at(key);
    const bool inRange = value.is_number_unsigned()  ? value.get<uint64_t>() <= static_cast<uint64_t>(high)
                         : value.is_number_integer() ? value.get<int64_t>() >= low && value.get<int64_t>() <= high
                                                     : false;
    if (!inRange)
        throw std::out_of_range(fmt::format("\"{}\" is {}, not a whole number from {} to {}", key, Engine::ValueExcerpt(value), low, high));
    return value.get<int64_t>();
}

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

std::string ReminderStore::PathBesidePreferences() { return PathBeside(Engine::Preferences::Path()); }

std::string ReminderStore::PathBeside(const std::string& preferencesPath) {
    if (preferencesPath.empty()) return {};
    return (std::filesystem::path(preferencesPath).parent_path() / kFileName).string();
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

bool ReminderStore::Load() {
    groups.clear();
    channels.clear();
    notifications.clear();
    nextId = 1;
    if (_path.empty()) return true;
    std::string text;
    try {
        text = Engine::ReadFile(_path, kMaxFileBytes, "reminders file");
    } catch (const Engine::FileReadError& e) {
        if (e.Missing()) return true;  // nothing kept yet
        Engine::Log::Error("Reminders file {0} is not readable ({1}); starting with no reminders", _path, e.Reason());
        return false;
    }
    return Read(text);
}

bool ReminderStore::Read(std::string_view text) {
    groups.clear();
    channels.clear();
    notifications.clear();
    nextId = 1;
    try {
        const json root = Engine::ParseJson(text);
        for (const auto& g : root.at("groups")) groups.push_back({g.at("id"), g.at("name"), g.at("description")});
        for (const auto& c : root.at("channels"))
            channels.push_back({c.at("id"), c.at("name"), c.at("description"), c.at("group"),
                                static_cast<int>(Whole(c, "importance", INT_MIN, INT_MAX))});
        for (const auto& n : root.at("reminders")) {
            ScheduledNotification s;
            s.id = static_cast<int>(Whole(n, "id", INT_MIN, INT_MAX));
            s.channel = n.at("channel");
            s.content.title = n.at("title");
            s.content.text = n.at("text");
            s.content.smallIcon = n.at("smallIcon");
            s.content.largeIcon = n.at("largeIcon");
            s.content.repeats = n.at("repeats");
            s.content.fireTime = FromUnix(Whole(n, "fireTimeUnix", kEarliestUnix, kLatestUnix));
            notifications.push_back(std::move(s));
        }
        nextId = static_cast<int>(Whole(root, "nextId", 1, INT_MAX - 1));
        return true;
    } catch (const std::exception& e) {  // JsonError, or a json::exception from a missing or mistyped field
        Engine::Log::Error("Reminders file {0} is not readable ({1}); starting with no reminders",
                           _path.empty() ? "(in memory)" : _path, Engine::Excerpt(e.what(), 200));
        groups.clear();
        channels.clear();
        notifications.clear();
        nextId = 1;
        return false;
    }
}

std::string ReminderStore::KeepAside() const {
    if (_path.empty()) return {};
    const std::string base = Engine::CorruptCopyName(_path);
    // An earlier copy of the same second is never replaced.
    std::string target = base;
    for (int n = 2; n < 100; ++n) {
        if (RenameNoReplace(_path.c_str(), target.c_str()) == 0) {
            Engine::Log::Error("Reminders file {0} is kept as {1}", _path, target);
            return target;
        }
        if (errno == ENOENT) return {};  // gone already: another copy of the game moved it
        if (errno != EEXIST) break;
        target = base + "-" + std::to_string(n);
    }
    Engine::Log::Error("Reminders file {0} could not be kept aside: {1}", _path, std::strerror(errno));
    return {};
}

std::string ReminderStore::Text() const {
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
    // Texts come from the game or from a file read as UTF-8; a broken byte is
    // replaced rather than failing the save.
    return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

bool ReminderStore::Save() const {
    if (_path.empty()) return true;
    const std::string data = Text();

    // A temporary file of a unique name, created here and now (O_EXCL: a link
    // planted at the name is not followed), private to the player; two copies
    // of the game never write the same one.
    std::string temp = _path + ".tmp-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    bool ok = fd >= 0 && ::fchmod(fd, 0600) == 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
    const int error = errno;
    if (fd >= 0 && ::close(fd) != 0) ok = false;
    if (ok && ::rename(temp.c_str(), _path.c_str()) != 0) ok = false;
    if (!ok) {
        Engine::Log::Error("Reminders file {0} could not be written: {1}", _path, std::strerror(errno ? errno : error));
        if (fd >= 0) ::unlink(temp.c_str());
        return false;
    }
    // The rename itself lasts only once the folder is synced.
    const std::string dir = std::filesystem::path(_path).parent_path().string();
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
