#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <iostream>

#include "engine/Log.h"

#ifndef GF_VERSION
#define GF_VERSION "0.0.0"
#endif

namespace App {

namespace {
// A clearer message than CLI11's range check, which prints the whole double range.
const CLI::Validator kNonNegative(
    [](std::string& text) -> std::string {
        try {
            size_t used = 0;
            double v = std::stod(text, &used);
            if (used != text.size()) return "expected a number, got \"" + text + "\"";
            if (v < 0) return "must not be negative, got " + text;
        } catch (const std::exception&) {
            return "expected a number, got \"" + text + "\"";
        }
        return {};
    },
    "NONNEGATIVE");
}  // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, Options& out) {
    CLI::App app{"Grapple Fiesta: two ragdoll wrestlers, one button each.", "grapple-fiesta"};
    app.set_version_flag("--version", std::string("grapple-fiesta ") + GF_VERSION);
    app.add_flag("--headless", out.headless, "No window; virtual clock (each frame is 1/60 s), as fast as the CPU allows");
    app.add_option("--seconds", out.seconds, "Stop after S seconds of real time (virtual time when headless)")
        ->check(kNonNegative);
    app.add_option("--frames", out.frames, "Stop after N frames")->check(kNonNegative);
    app.add_option("--prefs", out.prefsPath, "Preferences file (default: the per-user data folder)");
    app.add_option("--screenshot", out.screenshotPath, "Write the last frame as a PNG file");
    app.add_option("--log-level", out.logLevel, "Log level: info, error or off")
        ->check(CLI::IsMember({"info", "error", "off"}));
    app.add_option("--input-script", out.inputScript, "Play input events from a text file")->check(CLI::ExistingFile);
    app.add_option("--sandbox", out.sandbox, "Load arena N (0 to 23) with a pair of wrestlers to try out")
        ->check(CLI::Range(0, 23));
    auto* autoplay = app.add_flag(
        "--autoplay", out.autoplay,
        "A scripted player plays: accepts the terms, starts a match, presses the player buttons at random (150 to "
        "1500 ms of game time), plays again until --matches are over, then goes back to the menu and ends the run; "
        "with --sandbox, presses both wrestlers' buttons at random");
    // Only the sandbox and the autoplay have a choice of game type: alone, the
    // flag would be silently ignored.
    app.add_flag("--two-players", out.twoPlayers,
                                    "With --sandbox: a Blue and a Red wrestler instead of Blue and Black; with "
                                    "--autoplay: two-player matches");
    app.add_option("--matches", out.matches, "Autoplay: matches to play before going back to the menu (default 1)")
        ->check(CLI::Range(1, 1000000))
        ->needs(autoplay);
    app.add_option("--seed", out.seed,
                   "Autoplay's random sequence (default 1) and the arena draw (default: from the clock)");
    app.add_option("--gallery", out.galleryDir, "Show every screen in turn and save one PNG each into DIR (headless)");
    try {
        app.parse(argc, argv);
        if (out.twoPlayers && !out.sandbox && !out.autoplay)
            throw CLI::ValidationError("--two-players", "needs --sandbox or --autoplay");
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::cout << app.version() << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "grapple-fiesta: " << e.what() << "\n\n" << app.help();
        return 2;
    }
    return std::nullopt;
}

}  // namespace App
