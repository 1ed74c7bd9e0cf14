// The preferences store opened on a file holding any bytes: it opens (the
// file moved aside when it is not a store), reads, saves, and a reopen finds
// what was saved.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "fuzz/FuzzCheck.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // GF_FUZZ_LOG=1 shows the store's log, to see why an input fails.
    static const bool showLog = std::getenv("GF_FUZZ_LOG") != nullptr;
    if (!showLog) Engine::Log::SetLevel(Engine::LogLevel::Off);
    static const Folder temporary;
    const std::string& folder = temporary.path;
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    const std::string path = folder + "/prefs.sqlite";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    Fuzz::Check(Preferences::Open(path), "a file of any bytes must give a store");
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
    return 0;
}
