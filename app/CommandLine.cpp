/*
 * Turns argv into an Options with CLI11 and decides whether the program goes on or stops with an
 * exit code. Validators vet the text first: numbers go through Decimal, which also rewrites the
 * text, paths through NotEmpty and the window size through WindowSizeText. Accepted values land in
 * the caller's Options during parsing; the window size and the rule for two players are handled
 * after it, inside the same try block. Parse errors end in one handler, which shortens the
 * arguments they quote before printing them.
 */
#include "app/CommandLine.h"

#include "engine/core/AssetRange.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>

#include <fmt/format.h>

#include "arenas/Authoring/ArenaCatalog.h"
#include "engine/core/Log.h"

#ifndef GF_VERSION
#define GF_VERSION "0.0.0"
#endif

namespace App {

namespace {
// Numbers on the command line are plain decimals: no sign, no exponent, no
// hex, no "inf" or "nan", and within the flag's range, so a typo is an error
// instead of a run that never ends (or ends at once). A transform: it also
// drops leading zeros, which the parser would otherwise take for octal.
bool AllDigits(const std::string& text, size_t from, size_t to) {
    // An empty range is a failure, so the callers below refuse "", ".5" and "5.".
    if (from >= to) return false;
    for (size_t i = from; i < to; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

// CLI11 reports a non-empty result as the error and takes an empty one as acceptance. The lambda
// edits text in place, so it has to be attached with transform(); check() would not pass the edit
// on.
CLI::Validator Decimal(double max, bool fraction) {
    return CLI::Validator(
        [max, fraction](std::string& text) -> std::string {
            // Without fraction no dot is looked up, so "2.5" fails the digit test. With it the
            // text splits at the first dot: in "1.2.3" the second part is "2.3", which fails too.
            const size_t dot = fraction ? text.find('.') : std::string::npos;
            const bool ok = dot == std::string::npos ? AllDigits(text, 0, text.size())
                                                     : AllDigits(text, 0, dot) && AllDigits(text, dot + 1, text.size());
            if (!ok) {
                if (!text.empty() && text[0] == '-') return "must not be negative, got " + text;
                const size_t point = text.find('.');
                if (!fraction && point != std::string::npos && AllDigits(text, 0, point) &&
                    AllDigits(text, point + 1, text.size()))
                    return "expected a whole number, got " + text;
                return "expected a number, got \"" + text + "\"";
            }
            // Leading zeros aside, a long run of digits is out of range before it is converted.
            const size_t first = text.find_first_not_of('0');
            const size_t intDigits = (dot == std::string::npos ? text.size() : dot);
            // stod throws on a number too large for a double, so more than 18 digits before the
            // dot are refused here. Leading zeros do not count: "000123" has first 3 and intDigits
            // 6, so 3 digits. In "0.5" first lands on the dot, at intDigits, and the test is
            // skipped.
            if (first != std::string::npos && first < intDigits && intDigits - first > 18)
                return fmt::format("must be at most {}, got {}", static_cast<long long>(max), text);
            if (std::stod(text) > max) return fmt::format("must be at most {}, got {}", static_cast<long long>(max), text);
            // Leading zeros go: the conversion after this would read "010" as octal 8.
            const size_t keep = std::min(text.find_first_not_of('0'), intDigits == 0 ? 0 : intDigits - 1);
            // The last digit before the dot stays: "010" drops 1 character and gives "10", "000"
            // drops 2 and gives "0", and "00.5" drops 1 and gives "0.5".
            text.erase(0, keep);
            return {};
        },
        fmt::format("0..{}", static_cast<long long>(max)));
}

// A file or folder value: an empty one would be taken as "not given".
CLI::Validator NotEmpty() {
    return CLI::Validator([](std::string& text) { return text.empty() ? std::string("must not be empty") : std::string(); },
                          "");
}

// The parser's message with every long or unprintable argument it quotes
// replaced by its excerpt, so a huge or binary value is not echoed whole.
std::string QuotedShort(std::string message, int argc, char** argv) {
    auto shorten = [&message](const std::string& arg) {
        const std::string shown = Engine::AssetExcerpt(arg);
        // An empty argument would be found at once wherever the search starts, so the loop below
        // could not end; an unchanged one needs no work.
        if (arg.empty() || shown == arg) return;
        // The search resumes after the inserted excerpt, so an excerpt that contains the argument
        // is not replaced again.
        for (size_t at = message.find(arg); at != std::string::npos; at = message.find(arg, at + shown.size()))
            message.replace(at, arg.size(), shown);
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        shorten(arg);
        // "--flag=value": the parser quotes the value alone.
        if (const size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) shorten(arg.substr(eq + 1));
    }
    return message;
}

// WIDTHxHEIGHT in window points, each side within the bounds.
CLI::Validator WindowSizeText() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // Splitting at the first x leaves "900x2" as the height of "1600x900x2", which the
            // digit test refuses, as it does a missing side.
            const size_t x = text.find('x');
            if (x == std::string::npos || !AllDigits(text, 0, x) || !AllDigits(text, x + 1, text.size()))
                return "expected WIDTHxHEIGHT such as 1600x900, got \"" + text + "\"";
            const std::string w = text.substr(0, x), h = text.substr(x + 1);
            // The length test comes first, so stoi sees at most six digits and cannot overflow an
            // int. Leading zeros count towards it: "0001600" is refused.
            auto within = [](const std::string& digits, int lo) {
                return digits.size() <= 6 && std::stoi(digits) >= lo && std::stoi(digits) <= kMaxWindowSide;
            };
            if (!within(w, kMinWindowWidth) || !within(h, kMinWindowHeight))
                return fmt::format("must be from {}x{} to {}x{}, got {}", kMinWindowWidth, kMinWindowHeight,
                                   kMaxWindowSide, kMaxWindowSide, text);
            return {};
        },
        "WxH");
}
}  // namespace

// The options are bound to fields of out, so one that is not given keeps the value it had on
// entry, and out may already be partly filled when an exit code is returned.
std::optional<int> ParseCommandLine(int argc, char** argv, Options& out) {
    CLI::App app{"Grapple Fiesta: two ragdoll wrestlers, one button each.", "grapple-fiesta"};
    app.set_version_flag("--version", std::string("grapple-fiesta ") + GF_VERSION);
    app.add_flag("--headless", out.headless, "No window; virtual clock (each frame is 1/60 s), as fast as the CPU allows");
    app.add_option("--seconds", out.seconds,
                   fmt::format("Stop after S seconds of real time (virtual time when headless); a decimal number, 0 "
                               "to {}",
                               static_cast<long long>(kMaxSeconds)))
        ->transform(Decimal(kMaxSeconds, true));
    app.add_option("--frames", out.frames, fmt::format("Stop after N frames; 0 to {}", kMaxFrames))
        ->transform(Decimal(static_cast<double>(kMaxFrames), false));
    app.add_option("--prefs", out.prefsPath, "Preferences file (default: the per-user data folder)")->check(NotEmpty());
    app.add_option("--screenshot", out.screenshotPath, "Write the last frame as a PNG file")->check(NotEmpty());
    app.add_option("--window-screenshot", out.windowScreenshotPath,
                   "Write the last frame of the whole window as a PNG file, at its pixel size with the bars around "
                   "the picture (headless: the same as --screenshot)")
        ->check(NotEmpty());
    app.add_option("--log-level", out.logLevel, "Log level: info, error or off")
        ->check(CLI::IsMember({"info", "error", "off"}));
    app.add_option("--input-script", out.inputScript, "Play input events from a text file")
        ->check(NotEmpty())
        ->check(CLI::ExistingFile);
    // The arena list is not loaded yet, so this bound is the most a catalogue may hold. main()
    // compares the index with the loaded count later.
    app.add_option("--sandbox", out.sandbox,
                   "Load arena N with a pair of wrestlers to try out: 0 to one less than the arenas in "
                   "assets/arenas/arenas.json (0 to 23 in the shipped one)")
        ->transform(Decimal(static_cast<double>(Map::ArenaCatalog::kMaxArenas - 1), false));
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
    // Decimal lets 0 through, so Range sets the lower end at 1. Without --autoplay the flag is a
    // parse error.
    app.add_option("--matches", out.matches, "Autoplay: matches to play before going back to the menu (default 1)")
        ->transform(Decimal(1000000, false))
        ->check(CLI::Range(1, 1000000))
        ->needs(autoplay);
    // The bound is the largest uint32_t, so a larger seed is refused instead of wrapping.
    app.add_option("--seed", out.seed,
                   "Autoplay's random sequence (default 1) and the arena draw (default: from the clock); 0 to "
                   "4294967295")
        ->transform(Decimal(4294967295.0, false));
    app.add_option("--gallery", out.galleryDir, "Show every screen in turn and save one PNG each into DIR (headless)")
        ->check(NotEmpty());
    app.add_option("--platform", out.platformFile,
                   "How the stand-ins of the phone services answer: a JSON file (see README \"Platform settings\")")
        ->check(NotEmpty())
        ->check(CLI::ExistingFile);
    app.add_flag("--list-reminders", out.listReminders, "Print the scheduled reminders and stop");
    app.add_flag("--debug", out.debug, "Show the debug buttons");
    app.add_flag("--trace-events", out.traceEvents,
                 "Log every channel raise: the firer, the channel and the objects whose listeners hear it");
    app.add_flag("--frame-stats", out.frameStats,
                 "At the end of the run, print on stdout how long the work inside a frame took: \"Frame work: p50 X "
                 "ms, p99 Y ms over N frames\"");
    app.add_flag("--mute", out.mute, "Start with the sound off");
    app.add_flag("--fullscreen", out.fullscreen, "Start in desktop fullscreen (F11 toggles it; ignored when headless)");
    // Holds the raw text until it is split below; it must outlive parse(), which writes to it.
    std::string window;
    app.add_option("--window", window,
                   fmt::format("The window's size, such as 1600x900 ({}x{} to {}x{}); without it the window comes "
                               "back at the size and place it had (ignored when headless)",
                               kMinWindowWidth, kMinWindowHeight, kMaxWindowSide, kMaxWindowSide))
        ->check(WindowSizeText());
    app.add_option("--fps", out.fps,
                   fmt::format("Frames a second, {} to {} (default 60); game speed is the same at any rate; "
                               "headless, each frame is 1/N s of virtual time",
                               kMinFps, kMaxFps))
        ->transform(Decimal(kMaxFps, false))
        ->check(CLI::Range(kMinFps, kMaxFps));
    try {
        // Throws for --help and --version too. Those exceptions also derive from ParseError, so
        // their handlers must stay above the general one, or --help would end with code 2.
        app.parse(argc, argv);
        if (!window.empty()) {
            // WindowSizeText has already checked both parts, so stoi cannot fail here: "1600x900"
            // has its x at 4 and gives 1600 and 900.
            const size_t x = window.find('x');
            out.window = WindowSize{std::stoi(window.substr(0, x)), std::stoi(window.substr(x + 1))};
        }
        // Either flag is enough, which needs() on a single option cannot say. The test asks
        // whether --sandbox was given, so arena 0 counts. Thrown inside the try, the error gets
        // the same output and exit code 2 as a parse error.
        if (out.twoPlayers && !out.sandbox && !out.autoplay)
            throw CLI::ValidationError("--two-players", "needs --sandbox or --autoplay");
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::cout << app.version() << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "grapple-fiesta: " << QuotedShort(e.what(), argc, argv) << "\n\n" << app.help();
        return 2;
    }
    return std::nullopt;
}

}  // namespace App
