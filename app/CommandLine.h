// The command line of grapple-fiesta.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace App {

// The longest run --seconds and --frames may ask for: about 116 days, the
// same length at 60 frames a second.
constexpr double kMaxSeconds = 10000000;
constexpr long long kMaxFrames = 600000000;
// The window sizes --window accepts, and the frame caps of --fps.
constexpr int kMinWindowWidth = 320, kMinWindowHeight = 180, kMaxWindowSide = 16384;
constexpr int kMinFps = 10, kMaxFps = 1000;

struct WindowSize {
    int width = 0, height = 0;
};

struct Options {
    bool headless = false;
    std::optional<double> seconds;
    std::optional<long long> frames;
    std::string prefsPath;
    std::string screenshotPath;
    std::string windowScreenshotPath;  // the whole window, letterbox bars included
    std::string logLevel = "info";
    std::string inputScript;
    std::optional<int> sandbox;   // arena index, below the catalogue's count: the physics sandbox
    bool twoPlayers = false;      // sandbox: a Blue-Red pair; game autoplay: two-player matches
    bool autoplay = false;        // a scripted player plays (the game, or the sandbox's buttons)
    int matches = 1;              // game autoplay: matches to play before going back to the menu
    std::optional<uint32_t> seed; // autoplay's random sequence and the arena draw (default: autoplay 1, draw from the clock)
    std::string galleryDir;       // write a screenshot of every screen here
    std::string platformFile;     // how the desktop stand-ins of the phone services answer (JSON)
    bool listReminders = false;   // print the scheduled reminders and stop
    bool debug = false;           // show the debug buttons
    bool traceEvents = false;     // log every channel raise
    bool frameStats = false;      // print the frames' work time (p50, p99) at the end of the run
    bool mute = false;            // start with the sound off
    bool fullscreen = false;      // start in desktop fullscreen (F11 toggles)
    std::optional<WindowSize> window;  // the window's size, over the remembered one
    std::optional<int> fps;       // frame cap (window) or virtual frame length 1/N s (headless)
};

// Parses argv. Returns an exit code when the program should stop now (0 after
// --help/--version, 2 after a bad flag or value, with the message and the
// usage on stderr); std::nullopt to go on.
std::optional<int> ParseCommandLine(int argc, char** argv, Options& out);

}  // namespace App
