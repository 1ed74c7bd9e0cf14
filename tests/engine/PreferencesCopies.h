// Copies of the game sharing one store: used by the store's copies test and,
// with more starts, by bench/StoreCopiesHarness.
//
// Each copy is a process that starts the game's store again and again: a
// fresh child process opens the file, checks the value it wrote at its last
// start, writes the next one (its own key and a few more), saves and quits.
// All copies are let go at the same moment, so their first starts race on a
// file that does not exist yet. Afterwards the checks are:
//   - every start opened the file with no error and every save succeeded;
//   - no start found less than its copy's last save (a lost write);
//   - nothing was moved aside, and the store holds the last write of each key.
#pragma once
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace Testing::Copies {

struct Result {
    int starts = 0;       // child processes that ran to the end
    int failedOpens = 0;  // a start whose store did not open cleanly (an error logged, or in memory)
    int failedSaves = 0;
    int lostWrites = 0;   // a start, or the final check, found less than the copy's last save
    int movedAside = 0;   // files named *.corrupt-* in the folder

    Result& operator+=(const Result& r) {
        starts += r.starts;
        failedOpens += r.failedOpens;
        failedSaves += r.failedSaves;
        lostWrites += r.lostWrites;
        movedAside += r.movedAside;
        return *this;
    }
};

inline std::string CopyKey(int copy) { return "copy" + std::to_string(copy); }
inline std::string ItemKey(int copy, int item) { return CopyKey(copy) + "/item" + std::to_string(item); }
inline std::string ItemText(int start, int item) {
    return std::to_string(start) + ":" + std::string(200, static_cast<char>('a' + (start + item) % 26));
}

// Failure bits of one start, its exit status.
enum : int { kFailedOpen = 1, kFailedSave = 2, kLostWrite = 4 };

// One start of copy `copy`, its `start`-th (from 0): what a run of the game
// does to the store, in its own process.
[[noreturn]] inline void StartOnce(const std::string& path, int copy, int start) {
    using Engine::Preferences;
    int errors = 0;
    Engine::Log::SetLevel(Engine::LogLevel::Off);
    // What went wrong is shown on stderr, naming the copy and its start.
    Engine::Log::SetObserver([&](Engine::LogLevel level, const std::string& message) {
        if (level != Engine::LogLevel::Error) return;
        ++errors;
        std::fprintf(stderr, "copy %d, start %d: %s\n", copy, start, message.c_str());
    });
    int failures = 0;
    if (!Preferences::Open(path) || errors != 0) failures |= kFailedOpen;
    if (Preferences::GetInt(CopyKey(copy), 0) != start) failures |= kLostWrite;
    Preferences::SetInt(CopyKey(copy), start + 1);
    for (int i = 0; i < 8; ++i) Preferences::SetString(ItemKey(copy, i), ItemText(start + 1, i));
    Preferences::SetInt("lastCopy", copy);  // a key every copy writes
    if (!Preferences::Save()) failures |= kFailedSave;
    Preferences::Close();
    _exit(failures);
}

// Runs `copies` copies of `starts` starts each on the store file `path` (its
// folder is used for nothing else).
inline Result Run(const std::string& path, int copies, int starts) {
    namespace fs = std::filesystem;
    using Engine::Preferences;
    struct Shared {
        std::atomic<int> go{0};
        std::atomic<int> counts[5]{};  // the fields of Result, in order
    };
    Result result;
    void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        result.failedOpens = 1;
        return result;
    }
    auto* shared = new (memory) Shared;
    Preferences::Close();  // no connection of this process is carried into the children
    std::vector<pid_t> runners;
    for (int copy = 0; copy < copies; ++copy) {
        const pid_t runner = fork();
        if (runner == 0) {
            while (!shared->go.load()) std::this_thread::yield();
            for (int start = 0; start < starts; ++start) {
                const pid_t child = fork();
                if (child == 0) StartOnce(path, copy, start);
                int status = 0;
                if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
                    ++shared->counts[1];
                    continue;
                }
                ++shared->counts[0];
                const int failures = WEXITSTATUS(status);
                if (failures & kFailedOpen) ++shared->counts[1];
                if (failures & kFailedSave) ++shared->counts[2];
                if (failures & kLostWrite) ++shared->counts[3];
            }
            _exit(0);
        }
        if (runner > 0) runners.push_back(runner);
    }
    shared->go.store(1);
    for (pid_t runner : runners) waitpid(runner, nullptr, 0);
    result.starts = shared->counts[0];
    result.failedOpens = shared->counts[1] + (copies - static_cast<int>(runners.size())) * starts;
    result.failedSaves = shared->counts[2];
    result.lostWrites = shared->counts[3];
    munmap(memory, sizeof(Shared));

    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
        result.movedAside += entry.path().filename().string().find(".corrupt-") != std::string::npos;
    Engine::Log::SetObserver([&](Engine::LogLevel level, const std::string&) {
        result.failedOpens += level == Engine::LogLevel::Error;
    });
    if (!Preferences::Open(path)) ++result.failedOpens;
    for (int copy = 0; copy < copies; ++copy) {
        bool last = Preferences::GetInt(CopyKey(copy)) == starts;
        for (int i = 0; i < 8; ++i) last = last && Preferences::GetString(ItemKey(copy, i)) == ItemText(starts, i);
        result.lostWrites += !last;
    }
    Preferences::Close();
    Engine::Log::SetObserver({});
    return result;
}

}  // namespace Testing::Copies
