// Copies of the game started together on one data folder, again and again
// (see tests/engine/PreferencesCopies.h):
//   bench_StoreCopiesHarness [--copies N] [--starts N] [--folders N] [--dir FOLDER]
// Each folder is new; every copy starts N times on it. Prints the figures;
// exit 1 when any store was moved aside, a write was lost, or a start could
// not open or save the store.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/engine/PreferencesCopies.h"

int main(int argc, char** argv) {
    int copies = 4, starts = 50, folders = 1;
    std::string base = std::filesystem::temp_directory_path().string();
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--copies")) copies = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--starts")) starts = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--folders")) folders = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--dir")) base = argv[i + 1];
        else {
            std::fprintf(stderr, "usage: %s [--copies N] [--starts N] [--folders N] [--dir FOLDER]\n", argv[0]);
            return 2;
        }
    }
    Engine::Log::SetLevel(Engine::LogLevel::Off);  // errors are still counted, through the log observer
    Testing::Copies::Result total;
    const auto begin = std::chrono::steady_clock::now();
    for (int folder = 0; folder < folders; ++folder) {
        std::string dir = base + "/gf-store-copies-XXXXXX";
        if (!mkdtemp(dir.data())) {
            std::perror("mkdtemp");
            return 1;
        }
        const auto r = Testing::Copies::Run(dir + "/prefs.sqlite", copies, starts);
        std::filesystem::remove_all(dir);
        total += r;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::printf("%d copies x %d starts x %d folders: starts %d, moved aside %d, lost writes %d, failed opens %d, "
                "failed saves %d, %.1f s\n",
                copies, starts, folders, total.starts, total.movedAside, total.lostWrites, total.failedOpens,
                total.failedSaves, seconds);
    const bool clean = total.starts == copies * starts * folders && total.movedAside == 0 && total.lostWrites == 0 &&
                       total.failedOpens == 0 && total.failedSaves == 0;
    return clean ? 0 : 1;
}
