// The command line: the bytes split at NUL into arguments (as argv can hold
// anything but NUL). Any argument list either parses, or stops with exit 0
// (help, version) or 2 (a bad flag or value); nothing is thrown.
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "arenas/Authoring/ArenaCatalog.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The usage text would flood the fuzzer's output.
    static std::ostringstream sink;
    static const bool quiet = [] {
        std::cout.rdbuf(sink.rdbuf());
        std::cerr.rdbuf(sink.rdbuf());
        return true;
    }();
    (void)quiet;
    sink.str({});

    std::vector<std::string> words{"grapple-fiesta"};
    std::string word;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (!word.empty()) words.push_back(word);
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    App::Options options;
    const auto exit = App::ParseCommandLine(static_cast<int>(words.size()), argv.data(), options);
    Fuzz::Check(!exit || *exit == 0 || *exit == 2, "unexpected exit code " + std::to_string(exit.value_or(-1)));
    if (!exit) {
        Fuzz::Check(options.matches >= 1, "matches below 1");
        if (options.sandbox) Fuzz::Check(*options.sandbox >= 0 && *options.sandbox < static_cast<int>(Map::ArenaCatalog::kMaxArenas), "sandbox out of range");
        if (options.seconds) Fuzz::Check(!(*options.seconds < 0), "negative seconds");
        if (options.frames) Fuzz::Check(*options.frames >= 0, "negative frames");
        if (options.window)
            Fuzz::Check(options.window->width >= App::kMinWindowWidth && options.window->width <= App::kMaxWindowSide &&
                            options.window->height >= App::kMinWindowHeight &&
                            options.window->height <= App::kMaxWindowSide,
                        "window size out of range");
        if (options.fps) Fuzz::Check(*options.fps >= App::kMinFps && *options.fps <= App::kMaxFps, "fps out of range");
    }
    return 0;
}
