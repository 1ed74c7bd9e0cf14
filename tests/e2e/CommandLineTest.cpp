// The executable as a user runs it: the loader's timing in the log, the
// title screenshot, and bad command lines and input scripts.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "tests/e2e/RunGame.h"

using Testing::GameProcess;

TEST(GameExecutable, HeadlessRunLoadsGameAt3000MsOfGameTime) {
    GameProcess p;
    auto run = p.Run({"--headless", "--seconds", "4"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::smatch m;
    // The match object refers into run.err instead of copying it, so run must outlive m. The
    // ASSERT stops the test before m[1] is converted from an empty match.
    ASSERT_TRUE(std::regex_search(run.err, m, std::regex(R"(Loaded scene "Game" at game time (\d+) ms)"))) << run.err;
    const int ms = std::stoi(m[1]);
    EXPECT_GE(ms, 3000);
    EXPECT_LE(ms, 3017);  // the wait ends on the first frame at or past 3000 ms
    EXPECT_NE(run.err.find("Loaded scene \"Startup\" at game time 0 ms"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;

    // Reproducible: a second run from a fresh data folder logs the same lines.
    GameProcess q;
    auto again = q.Run({"--headless", "--seconds", "4"});
    // The runs use different data folders, so a logged path would differ though the game did not.
    // Searching again from the start ends because the replacement text does not contain the
    // folder's path.
    auto withoutDir = [](std::string log, const std::string& dir) {
        for (size_t at; (at = log.find(dir)) != std::string::npos;) log.replace(at, dir.size(), "<data>");
        return log;
    };
    EXPECT_EQ(withoutDir(again.err, q.Dir()), withoutDir(run.err, p.Dir()));
}

TEST(GameExecutable, ScreenshotIsAPngOfTheTitleScreen) {
    GameProcess p;
    const std::string shot = p.Dir() + "/title.png";
    auto run = p.Run({"--headless", "--seconds", "2", "--screenshot", shot});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::ifstream in(shot, std::ios::binary);
    // 24 bytes reach just to the end of the image size: 8 of signature, 8 for the length and type
    // of the first chunk, then 4 each for width and height.
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    ASSERT_EQ(in.gcount(), 24);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, head));
    // PNG stores numbers with the high byte first, so they are put together by hand: 00 00 05 00
    // is 5 * 256 = 1280, the width at byte 16; the height follows at byte 20.
    auto be32 = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    EXPECT_EQ(be32(16), 1280);
    EXPECT_EQ(be32(20), 720);

    // The title screen's sky, not an empty frame.
    SDL_Surface* img = IMG_Load(shot.c_str());
    ASSERT_NE(img, nullptr);
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha on little- and big-endian
    // machines alike, so px[0] is red whatever format the file was loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
    // The pixel 20 across and 20 down. Rows are pitch bytes apart, which may be more than width *
    // 4, so the row offset must come from pitch.
    const auto* px = static_cast<const unsigned char*>(rgba->pixels) + 20 * rgba->pitch + 20 * 4;
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 196);
    EXPECT_EQ(px[2], 61);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(img);
}

TEST(GameExecutable, BadFlagsAndValuesExitWith2AndAMessage) {
    GameProcess p;
    // Several values sit at an edge: 9223372036854775807 still fits a signed 64-bit number and the
    // twenty nines do not, yet both must get the same limit message; 4294967296 is 2^32, one past
    // the largest allowed seed; 10000000.5 is over by half a second.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--loud"}, "--loud"},
        {{"--frames", "abc"}, "--frames: expected a number, got \"abc\""},
        {{"--seconds", "-1"}, "--seconds: must not be negative"},
        {{"--log-level", "loud"}, "--log-level"},
        {{"--sandbox", "64"}, "--sandbox: must be at most 63"},
        {{"--two-players"}, "needs --sandbox or --autoplay"},
        {{"--matches", "3"}, "--autoplay"},
        {{"--autoplay", "--matches", "0"}, "--matches"},
        {{"--input-script", "/no/such/script.txt"}, "/no/such/script.txt"},
        {{"--headless", "extra"}, "extra"},
        // Numbers are plain decimals within the flag's range.
        {{"--frames", "9223372036854775807"}, "--frames: must be at most 600000000"},
        {{"--frames", "99999999999999999999"}, "--frames: must be at most 600000000"},
        {{"--frames", "1.5"}, "--frames: expected a whole number"},
        {{"--seconds", "nan"}, "--seconds: expected a number, got \"nan\""},
        {{"--seconds", "inf"}, "--seconds: expected a number, got \"inf\""},
        {{"--seconds", "1e300"}, "--seconds: expected a number, got \"1e300\""},
        {{"--seconds", "10000000.5"}, "--seconds: must be at most 10000000"},
        {{"--seed", "0x10"}, "--seed: expected a number"},
        {{"--seed", "4294967296"}, "--seed: must be at most 4294967295"},
        {{"--sandbox", "-1"}, "--sandbox: must not be negative"},
        // An empty file name is a mistake, not the default.
        {{"--prefs", "", "--headless", "--frames", "1"}, "--prefs: must not be empty"},
        {{"--platform", "", "--headless", "--frames", "1"}, "--platform: must not be empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        auto run = p.Run(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Usage:"), std::string::npos) << "the usage follows the message";
    }
    // Help and version text that was asked for goes to stdout with status 0, unlike the usage
    // after a mistake, which goes to stderr with status 2.
    auto help = p.Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
    auto version = p.Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(version.out.find("grapple-fiesta "), std::string::npos);
}

TEST(GameExecutable, MalformedInputScriptExitsWith2NamingFileAndLine) {
    GameProcess p;
    const std::string script = p.Dir() + "/play.txt";
    std::ofstream(script) << "# taps\n100 key-down Space\n200 key-dwn Space\n";
    auto run = p.Run({"--headless", "--frames", "10", "--input-script", script});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(script + ":3: unknown event \"key-dwn\""), std::string::npos) << run.err;

    std::ofstream(script) << "# taps\n100 key-down Space\n200 key-up Space\n";
    EXPECT_EQ(p.Run({"--headless", "--frames", "30", "--input-script", script}).exitCode, 0);
}

TEST(GameExecutable, AFontThatCannotBeReadIsAClearErrorNotACrashOrAHang) {
    GameProcess p;
    const std::string fifo = p.Dir() + "/font.fifo";
    // A FIFO that no process writes to blocks whoever opens it for reading in the usual way, so a
    // missing check would show here as a run that hangs.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string variable, path;
        const char* advice;
    } cases[] = {
        {"GRAPPLE_FIESTA_FONT", "/no/such/font.ttf", "fonts-dejavu-core"},
        {"GRAPPLE_FIESTA_FONT", fifo, "not a regular file (a FIFO)"},
        {"GRAPPLE_FIESTA_FONT_BOLD", p.Dir(), "not a regular file (a folder)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto run = p.Run({"--headless", "--frames", "5", "--screenshot", p.Dir() + "/x.png"}, {c.variable + "=" + c.path});
        // The command line is well formed and the failure comes from the surroundings, hence 1 and
        // not the 2 of a usage error.
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("\"" + c.path + "\""), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.advice), std::string::npos) << "says why or how to fix it: " << run.err;
    }
}

// Listing only looks: nothing is made, the answer is given once, and a file
// that cannot be read is reported without stopping the listing.
TEST(GameExecutable, ListRemindersChangesNothingAndSaysNoneOnce) {
    GameProcess p;
    auto run = p.Run({"--list-reminders"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string path = p.Dir() + "/GrappleFiesta/GrappleFiesta/reminders.json";
    // The whole of stdout is compared, so a second copy of the answer or any extra line fails the
    // test.
    EXPECT_EQ(run.out, "No reminders are scheduled (" + path + ").\n");
    EXPECT_FALSE(std::filesystem::exists(p.Dir() + "/GrappleFiesta")) << "the data folder was made";

    const std::string reminders = p.Dir() + "/reminders.json";
    const struct {
        const char* name;
        std::function<void()> plant;
    } cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(reminders); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(reminders.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.plant();
        // The reminders file is looked for in the folder of the preferences file, so --prefs
        // steers the run to the planted entry.
        run = p.Run({"--prefs", p.Dir() + "/prefs.sqlite", "--list-reminders"});
        // An unreadable file counts as no reminders: a message on stderr, the normal answer on
        // stdout, status 0.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.err.find("Reminders file " + reminders + " is not readable"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "No reminders are scheduled (" + reminders + ").\n");
        EXPECT_FALSE(std::filesystem::exists(p.Dir() + "/prefs.sqlite"));
        // remove takes an empty folder as well as a FIFO; left in place, the folder would make the
        // next case's mkfifo fail.
        std::filesystem::remove(reminders);
    }
}

TEST(GameExecutable, AScreenshotThatCannotBeWrittenFailsTheRun) {
    GameProcess p;
    const std::string kept = p.Dir() + "/kept.png";
    std::ofstream(kept) << "an older picture";
    // The first path fails when the file is opened, as its folder does not exist; /dev/full opens
    // but refuses the data as if the disk were full, so errors of the write itself are covered
    // too.
    for (const std::string path : {"/no/such/dir/shot.png", "/dev/full"}) {
        SCOPED_TRACE(path);
        auto run = p.Run({"--headless", "--frames", "5", "--screenshot", path});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("cannot write screenshot \"" + path + "\""), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("Saved screenshot"), std::string::npos) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists("/no/such/dir"));
}

TEST(GameExecutable, InputScriptsThatCannotBeReadExitWith2NamingTheFile) {
    GameProcess p;
    const std::string fifo = p.Dir() + "/fifo", nul = p.Dir() + "/nul.txt", big = p.Dir() + "/big.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // nobody writes: reading it would wait for ever
    // The length is given because a string made from the literal alone would end at the zero byte:
    // 15 bytes for the first line, 12 before the zero, then the zero and the line break make 29.
    std::ofstream(nul, std::ios::binary) << std::string("100 key-down L\n200 key-up L\0\n", 29);
    std::ofstream(big, std::ios::binary) << std::string(5 * 1024 * 1024, '\n');
    // /dev/zero has no end and the FIFO no writer, so both must be turned down by their file type
    // before the content is read.
    const struct {
        std::string path, says;
    } cases[] = {
        {"/dev/zero", "\"/dev/zero\": not a regular file"},
        {fifo, "\"" + fifo + "\": not a regular file"},
        {big, "\"" + big + "\": larger than 4 MiB"},
        {nul, nul + ":2: control character 0x00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto run = p.Run({"--headless", "--frames", "10", "--input-script", c.path});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

TEST(GameExecutable, SandboxAutoplayPlaysRoundsByItself) {
    GameProcess p;
    auto run = p.Run({"--headless", "--sandbox", "0", "--autoplay", "--seed", "7", "--seconds", "30"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Score: "), std::string::npos) << run.err;
}

// A seed gives one game however long the run: the shorter run's log is the
// start of the longer one's. A run of any length plans nothing in advance.
TEST(GameExecutable, SandboxAutoplayIsTheSameGameWhateverTheRunLength) {
    GameProcess p;
    auto lines = [](const std::string& log) {
        std::vector<std::string> out;
        std::istringstream in(log);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    };
    const std::vector<std::string> args = {"--headless", "--sandbox", "0", "--autoplay", "--seed", "1", "--seconds"};
    auto with = [&](const char* seconds) {
        auto a = args;
        a.push_back(seconds);
        return p.Run(a);
    };
    const auto shortRun = with("10"), longRun = with("40");
    ASSERT_EQ(shortRun.exitCode, 0) << shortRun.err;
    ASSERT_EQ(longRun.exitCode, 0) << longRun.err;
    const auto a = lines(shortRun.err), b = lines(longRun.err);
    EXPECT_NE(shortRun.err.find("Score: "), std::string::npos) << shortRun.err;
    // Keeps b[i] in range in the loop below; a longer log from the shorter run is already a
    // failure.
    ASSERT_LE(a.size(), b.size());
    // The short log is compared to its last line, so a closing message that depends on the run's
    // length would break this test.
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "line " << i + 1;

    // Whichever limit comes first ends the run, here 120 frames. Work or memory spent in advance
    // for 10000000 seconds would show as a very slow or failing start.
    auto endless = p.Run({"--headless", "--sandbox", "0", "--autoplay", "--seconds", "10000000", "--frames", "120"});
    EXPECT_EQ(endless.exitCode, 0) << endless.err;
}

TEST(GameExecutable, EmptyFileAndFolderValuesAreUsageErrors) {
    GameProcess p;
    for (const char* flag : {"--screenshot", "--window-screenshot", "--input-script", "--gallery"}) {
        SCOPED_TRACE(flag);
        auto run = p.Run({"--headless", "--frames", "2", flag, ""});
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_NE(run.err.find(std::string(flag) + ": must not be empty"), std::string::npos) << run.err;
    }
}

// A run that fails says why on stderr, whatever the log level: a frame or
// time limit that ends it before its matches or pictures are done is a
// failure too.
TEST(GameExecutable, FailedAndCutShortRunsSayWhyEvenWithTheLogOff) {
    GameProcess p;
    // Without --matches the autoplay aims at one match, hence "0 of 1". The gallery text holds the
    // number of pictures and how many are saved within 2 seconds, so a change to either needs a
    // new text here.
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--headless", "--autoplay", "--matches", "5", "--seconds", "30"}, "the autoplay finished 0 of 5 matches"},
        {{"--headless", "--autoplay", "--frames", "0"}, "the autoplay finished 0 of 1 matches"},
        {{"--gallery", p.Dir() + "/gallery", "--seconds", "2"}, "the gallery saved 2 of 37 pictures"},
        {{"--headless", "--frames", "5", "--screenshot", "/no/such/dir/shot.png"},
         "cannot write screenshot \"/no/such/dir/shot.png\""},
    };
    for (const auto& c : cases)
        for (const char* level : {"info", "off"}) {
            SCOPED_TRACE(c.says + " at " + level);
            std::vector<std::string> args = c.args;
            // The same text is expected at both levels, so the message must not depend on the
            // log's filter.
            args.insert(args.end(), {"--log-level", level});
            auto run = p.Run(args);
            EXPECT_EQ(run.exitCode, 1) << run.err;
            EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        }
}

TEST(GameExecutable, ValuesAreReadAsWrittenAndQuotedShort) {
    GameProcess p;
    const std::string huge(100000, '7');
    // Read as octal, 010 would be 8, and both texts expect 10. The size after an excerpt is that
    // of the whole value: "1" and 5000 times "x" are 5001 bytes.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string says;
    } cases[] = {
        // Leading zeros are decimal, not octal: 010 is ten.
        {{"--headless", "--autoplay", "--matches", "010", "--frames", "1"}, 1, "finished 0 of 10 matches"},
        {{"--headless", "--sandbox", "010", "--seconds", "2"}, 0, "Sandbox: arena 10 "},
        // A huge or binary value is quoted as a short printable excerpt.
        {{"--frames", huge}, 2, "--frames: must be at most 600000000, got " + std::string(40, '7') + "... (100000 bytes)"},
        {{"--seconds", "1" + std::string(5000, 'x')}, 2, "... (5001 bytes)"},
        {{"--log-level", "of\x01\x7f"}, 2, "of\\x01\\x7f"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        auto run = p.Run(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.substr(0, 2000);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err.substr(0, 2000);
        // The excerpt holds 40 characters, so 1000 sevens in a row mean that the value was not
        // shortened.
        EXPECT_EQ(run.err.find(std::string(1000, '7')), std::string::npos) << "echoed whole";
        // The raw control byte must not reach a terminal; the message spells it as the four
        // characters \x01.
        EXPECT_EQ(run.err.find('\x01'), std::string::npos);
    }
}

TEST(GameExecutable, AScreenshotOntoAFileWeMayNotWriteLeavesItAlone) {
    GameProcess p;
    for (const char* flag : {"--screenshot", "--window-screenshot"}) {
        SCOPED_TRACE(flag);
        const std::string kept = p.Dir() + "/kept.png";
        std::filesystem::remove(kept);
        std::ofstream(kept) << "an older picture";
        ASSERT_EQ(::chmod(kept.c_str(), 0444), 0);
        auto run = p.Run({"--headless", "--frames", "5", flag, kept});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("\"" + kept + "\": the file exists and is not writable"), std::string::npos) << run.err;
        std::stringstream now;
        now << std::ifstream(kept).rdbuf();
        EXPECT_EQ(now.str(), "an older picture");
        struct stat info {};
        ASSERT_EQ(::stat(kept.c_str(), &info), 0);
        // 0777 masks off the file-type bits of st_mode. Comparing the permissions also catches a
        // file that was made writable or replaced under another mode, even if its text is the
        // same.
        EXPECT_EQ(info.st_mode & 0777, 0444u);
        ::chmod(kept.c_str(), 0644);
    }
}

TEST(GameExecutable, AScriptLineNamingNoButtonIsAnErrorWhenLoaded) {
    GameProcess p;
    const std::string script = p.Dir() + "/taps.txt";
    // Ten frames end long before time 2000, so an error for these lines has to come from loading
    // the script. The line under test is the second in the file, hence ":2:".
    const struct {
        std::string line;
        int exitCode;
        std::string says;
    } cases[] = {
        {"2000 tap TOSAcceptButon", 2, ":2: \"tap\": there is no \"TOSAcceptButon\""},
        {"2000 press BlackPlayerButton", 2, ":2: \"press\": there is no \"BlackPlayerButton\""},
        {"2000 release 42", 2, ":2: \"release\": there is no \"42\""},
        {"2000 tap TOSAcceptButton", 0, ""},  // a button of the game: the script loads and plays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::ofstream(script) << "100 key-down L\n" << c.line << "\n";
        auto run = p.Run({"--headless", "--frames", "10", "--input-script", script});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        // The accepted script has an empty says, and its path need not appear in the log, so the
        // search is skipped.
        if (c.exitCode != 0) EXPECT_NE(run.err.find(script + c.says), std::string::npos) << run.err;
    }
}
