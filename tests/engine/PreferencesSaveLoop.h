// A stream of saves killed at random moments, and the checks on what it
// leaves: used by the store's crash test and, with many more kills, by
// bench/StoreCrashHarness.
//
// A child process saves numbered states in a loop and, after each Save that
// returns true, writes the number into memory shared with the parent. The
// parent SIGKILLs it after a random pause, reopens the file and checks:
//   - the store opens with no error and nothing moved aside;
//   - it holds exactly one saved state (every key of the same save);
//   - that state is the last one the child reported as done, or the one it
//     was saving when killed.
#pragma once
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace Testing::SaveLoop {

constexpr int kItems = 40;

inline std::string ItemText(int n, int item) {
    std::string text = std::to_string(n) + "/" + std::to_string(item) + ":";
    return text + std::string(300, static_cast<char>('a' + n % 26));
}

[[noreturn]] inline void SaveForever(const std::string& path, std::atomic<int>* done) {
    using Engine::Preferences;
    Engine::Log::SetObserver({});
    Engine::Log::SetLevel(Engine::LogLevel::Off);
    Preferences::Open(path);
    for (int n = Preferences::GetInt("save") + 1;; ++n) {
        Preferences::SetInt("save", n);
        Preferences::SetString("text", "save " + std::to_string(n));
        Preferences::SetFloat("half", n * 0.5f);
        for (int i = 0; i < kItems; ++i) Preferences::SetString("item" + std::to_string(i), ItemText(n, i));
        if (n % 2) Preferences::SetInt("odd", n);
        else Preferences::DeleteKey("odd");
        if (Preferences::Save()) done->store(n);
    }
}

// What the open store holds: the save number, or -1 when its keys do not
// all belong to one save.
inline int SavedState() {
    using Engine::Preferences;
    const int n = Preferences::GetInt("save");
    if (n == 0) return Preferences::HasKey("text") || Preferences::HasKey("item0") ? -1 : 0;
    if (Preferences::GetString("text") != "save " + std::to_string(n)) return -1;
    if (Preferences::GetFloat("half") != n * 0.5f) return -1;
    for (int i = 0; i < kItems; ++i)
        if (Preferences::GetString("item" + std::to_string(i)) != ItemText(n, i)) return -1;
    if (Preferences::HasKey("odd") != (n % 2 == 1)) return -1;
    return n;
}

struct Result {
    int kills = 0;
    int lastSave = 0;                   // the save number found after the last kill
    int savesFound = 0;                 // saves that reached the file, over all rounds
    int reportedLost = 0;               // a save reported as done was not there
    int badStates = 0;                  // a state that was never saved (mixed, or too new)
    int failedOpens = 0;                // an error on opening, or a file moved aside
    std::vector<std::string> failures;  // the first few, described
};

// Runs `kills` rounds on the store file `path` (its folder is used for
// nothing else). Pauses are drawn from `seed`: a quarter of them short, so
// that kills also land while the file is opened or created; every eighth
// round starts from no file at all.
inline Result Run(const std::string& path, int kills, uint32_t seed) {
    namespace fs = std::filesystem;
    using Engine::Preferences;
    Result result;
    auto* done = static_cast<std::atomic<int>*>(
        mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (done == MAP_FAILED) {
        result.failures.push_back("no shared memory");
        return result;
    }
    auto fail = [&](int& counter, const std::string& what) {
        ++counter;
        if (result.failures.size() < 10) result.failures.push_back("kill " + std::to_string(result.kills) + ": " + what);
    };
    std::mt19937 rng(seed);
    int errors = 0;
    Engine::Log::SetObserver([&](Engine::LogLevel level, const std::string&) { errors += level == Engine::LogLevel::Error; });
    const std::string folder = fs::path(path).parent_path().string();
    int last = 0;
    for (int round = 0; round < kills; ++round) {
        if (round % 8 == 4) {
            for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path + suffix);
            last = 0;
        }
        done->store(-1);
        const pid_t child = fork();
        if (child < 0) {
            result.failures.push_back("fork failed");
            break;
        }
        if (child == 0) SaveForever(path, done);
        const int maxUs = round % 4 == 0 ? 800 : 25000;
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % maxUs));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ++result.kills;

        errors = 0;
        const int reported = done->load();
        if (!Preferences::Open(path) || errors != 0) fail(result.failedOpens, "the store did not open cleanly");
        const int n = SavedState();
        Preferences::Close();
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
                fail(result.failedOpens, "a file was moved aside: " + entry.path().string());
                fs::remove(entry.path());
            }
        // The newest possible state is the one being saved when the kill came.
        const int newest = (reported >= 0 ? reported : last) + 1;
        if (n < 0 || n > newest || n < last) {
            fail(result.badStates, "state " + std::to_string(n) + " after " + std::to_string(last) + ", reported " +
                                       std::to_string(reported));
        } else if (reported >= 0 && n < reported) {
            fail(result.reportedLost, "save " + std::to_string(reported) + " was reported done, found " +
                                          std::to_string(n));
        }
        if (n > last) result.savesFound += n - last;
        if (n >= 0) last = n;
    }
    Engine::Log::SetObserver({});
    munmap(done, sizeof(std::atomic<int>));
    result.lastSave = last;
    return result;
}

}  // namespace Testing::SaveLoop
