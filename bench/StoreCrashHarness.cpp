// Kills a stream of preferences saves at many random moments and checks what
// each kill leaves (see tests/engine/PreferencesSaveLoop.h):
//   bench_StoreCrashHarness [--kills N] [--seed S] [--dir FOLDER]
// Prints the figures; exit 1 when any kill left a store that failed to open,
// a state never saved, or lost a save reported as done.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/engine/PreferencesSaveLoop.h"

int main(int argc, char** argv) {
    int kills = 10000;
    uint32_t seed = 1;
    std::string base = std::filesystem::temp_directory_path().string();
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--kills")) kills = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seed")) seed = static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (!std::strcmp(argv[i], "--dir")) base = argv[i + 1];
        else {
            std::fprintf(stderr, "usage: %s [--kills N] [--seed S] [--dir FOLDER]\n", argv[0]);
            return 2;
        }
    }
    std::string dir = base + "/gf-store-crash-XXXXXX";
    if (!mkdtemp(dir.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    Engine::Log::SetLevel(Engine::LogLevel::Off);  // errors are still counted, through the log observer
    const auto start = std::chrono::steady_clock::now();
    const auto r = Testing::SaveLoop::Run(dir + "/prefs.sqlite", kills, seed);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove_all(dir);

    std::printf("kills %d, saves found %d, failed opens %d, states never saved %d, reported saves lost %d, %.0f s\n",
                r.kills, r.savesFound, r.failedOpens, r.badStates, r.reportedLost, seconds);
    for (const auto& failure : r.failures) std::printf("  %s\n", failure.c_str());
    const bool clean = r.kills == kills && r.failedOpens == 0 && r.badStates == 0 && r.reportedLost == 0;
    return clean ? 0 : 1;
}
