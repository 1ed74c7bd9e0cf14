// The preferences store opened on a file holding any bytes: it opens (the
// file moved aside, bytes intact, when it is not a store), reads, saves, and
// a reopen finds what was saved.
//
// SQLite runs on a file layer that keeps open files in memory and on the C
// library's heap (MemoryVfs.h), which makes a run about 1.6 times as fast;
// GF_FUZZ_REAL_FILES=1 runs it on the usual layer and heap, to check that a
// finding is not the layer's.
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/MemoryVfs.h"

// A smaller quarantine than the default 256 MB: every run frees a few
// hundred kilobytes, and fresh pages for each cost more than the run itself.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

namespace {

namespace fs = std::filesystem;
using Engine::Preferences;

// A private folder, on a memory file system when there is one: every run
// writes and syncs a database. Removed when the program ends.
struct Folder {
    std::string path;
    Folder() {
        std::error_code ec;
        const std::string base = fs::is_directory("/dev/shm", ec) ? "/dev/shm" : fs::temp_directory_path().string();
        path = base + "/gf-fuzz-prefs-XXXXXX";
        Fuzz::Check(mkdtemp(path.data()) != nullptr, "cannot make a temporary folder");
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// The files the store moved aside (not their journals).
std::vector<fs::path> MovedAside(const std::string& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.sqlite.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm") &&
            !name.ends_with("-journal"))
            files.push_back(entry.path());
    }
    return files;
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // GF_FUZZ_LOG=1 shows the store's log, to see why an input fails.
    static const bool showLog = std::getenv("GF_FUZZ_LOG") != nullptr;
    if (!showLog) Engine::Log::SetLevel(Engine::LogLevel::Off);
    static const bool memoryFiles = [] {
        if (std::getenv("GF_FUZZ_REAL_FILES")) return false;
        Fuzz::InstallMemoryVfs();
        return true;
    }();
    (void)memoryFiles;
    static const Folder temporary;
    const std::string& folder = temporary.path;
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    const std::string path = folder + "/prefs.sqlite";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    Fuzz::Check(Preferences::Open(path), "a file of any bytes must give a store");
    const auto aside = MovedAside(folder);
    Fuzz::Check(aside.size() <= 1, "more than one file moved aside");
    if (!aside.empty())
        Fuzz::Check(Contents(aside[0]) == std::string(reinterpret_cast<const char*>(data), size),
                    "the file moved aside does not hold the bytes it had");
    // Reads of every type, of keys the game uses and one the bytes may hold.
    for (const char* key : {"TOS", "RATEUS", "RATE", "", "k"}) {
        (void)Preferences::GetInt(key, 1);
        (void)Preferences::GetFloat(key, 1.0f);
        (void)Preferences::GetString(key, "d");
        (void)Preferences::HasKey(key);
    }
    const int32_t next = Preferences::GetInt("RATEUS", 0) == 41 ? 42 : 41;
    Preferences::SetInt("RATEUS", next);
    Preferences::SetString("TOS", "TRUE");
    Preferences::DeleteKey("k");
    Fuzz::Check(Preferences::Save(), "the save after opening failed");
    Preferences::Close();

    Fuzz::Check(Preferences::Open(path), "the saved store does not reopen");
    Fuzz::Check(Preferences::GetInt("RATEUS") == next, "the saved int is not there");
    Fuzz::Check(Preferences::GetString("TOS") == "TRUE", "the saved text is not there");
    Fuzz::Check(!Preferences::HasKey("k"), "the deleted key is back");
    Preferences::Close();
    // Closed, the store holds nothing of SQLite's: no statement or
    // connection left behind on any path.
    Fuzz::Check(sqlite3_memory_used() == 0, "SQLite memory still held after Close");
    return 0;
}
