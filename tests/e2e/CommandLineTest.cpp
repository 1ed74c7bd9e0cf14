// The executable as a user runs it: the loader's timing in the log, the
// title screenshot, and bad command lines and input scripts.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <fstream>
#include <regex>

#include "tests/e2e/RunGame.h"

using Testing::GameProcess;

TEST(GameExecutable, HeadlessRunLoadsGameAt3000MsOfGameTime) {
    GameProcess p;
    auto run = p.Run({"--headless", "--seconds", "4"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(run.err, m, std::regex(R"(Loaded scene "Game" at game time (\d+) ms)"))) << run.err;
    const int ms = std::stoi(m[1]);
    EXPECT_GE(ms, 3000);
    EXPECT_LE(ms, 3017);  // the wait ends on the first frame at or past 3000 ms
    EXPECT_NE(run.err.find("Loaded scene \"Startup\" at game time 0 ms"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;

    // Reproducible: a second run from a fresh data folder logs the same lines.
    GameProcess q;
    auto again = q.Run({"--headless", "--seconds", "4"});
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
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    ASSERT_EQ(in.gcount(), 24);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, head));
    auto be32 = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    EXPECT_EQ(be32(16), 1280);
    EXPECT_EQ(be32(20), 720);

    // The title screen's sky, not an empty frame.
    SDL_Surface* img = IMG_Load(shot.c_str());
    ASSERT_NE(img, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* px = static_cast<const unsigned char*>(rgba->pixels) + 20 * rgba->pitch + 20 * 4;
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 196);
    EXPECT_EQ(px[2], 61);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(img);
}

TEST(GameExecutable, BadFlagsAndValuesExitWith2AndAMessage) {
    GameProcess p;
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--loud"}, "--loud"},
        {{"--frames", "abc"}, "--frames: expected a number, got \"abc\""},
        {{"--seconds", "-1"}, "--seconds: must not be negative"},
        {{"--log-level", "loud"}, "--log-level"},
        {{"--sandbox", "24"}, "--sandbox"},
        {{"--two-players"}, "needs --sandbox or --autoplay"},
        {{"--matches", "3"}, "--autoplay"},
        {{"--autoplay", "--matches", "0"}, "--matches"},
        {{"--input-script", "/no/such/script.txt"}, "/no/such/script.txt"},
        {{"--headless", "extra"}, "extra"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        auto run = p.Run(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Usage:"), std::string::npos) << "the usage follows the message";
    }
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

TEST(GameExecutable, AMissingFontIsAClearErrorNotACrash) {
    GameProcess p;
    auto run = p.Run({"--headless", "--frames", "5", "--screenshot", p.Dir() + "/x.png"},
                     {"GRAPPLE_FIESTA_FONT=/no/such/font.ttf"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("/no/such/font.ttf"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("fonts-dejavu-core"), std::string::npos) << "says how to fix it: " << run.err;
}

TEST(GameExecutable, AScreenshotThatCannotBeWrittenFailsTheRun) {
    GameProcess p;
    auto run = p.Run({"--headless", "--frames", "5", "--screenshot", "/no/such/dir/shot.png"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("cannot write screenshot \"/no/such/dir/shot.png\""), std::string::npos) << run.err;
}

TEST(GameExecutable, SandboxAutoplayPlaysRoundsByItself) {
    GameProcess p;
    auto run = p.Run({"--headless", "--sandbox", "0", "--autoplay", "--seed", "7", "--seconds", "30"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Score: "), std::string::npos) << run.err;
}
