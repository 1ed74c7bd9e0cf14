// The window and frame-rate flags: what they parse to, and the exit code 2
// with a message naming the flag for a bad value.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// The outcome of one parse: code is empty when the arguments were accepted, and err is what was
// written to stderr meanwhile.
struct Parsed {
    std::optional<int> code;
    App::Options options;
    std::string err;
};

// args is taken by value so the program's name can be put in front as argv[0]. argv points into
// those strings, so args must not change once argv is filled.
Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "grapple-fiesta");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    Parsed p;
    ::testing::internal::CaptureStderr();
    p.code = App::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), p.options);
    p.err = ::testing::internal::GetCapturedStderr();
    return p;
}

TEST(WindowFlags, GoodValuesParse) {
    auto p = Parse({"--window", "1600x900", "--fullscreen", "--fps", "144"});
    ASSERT_FALSE(p.code) << p.err;
    ASSERT_TRUE(p.options.window);
    EXPECT_EQ(p.options.window->width, 1600);
    EXPECT_EQ(p.options.window->height, 900);
    EXPECT_TRUE(p.options.fullscreen);
    EXPECT_EQ(p.options.fps, 144);

    // Both limits belong to the range; one step outside, 319x180 or 16385x900 and 9 or 1001
    // frames, is refused in the test below.
    for (const char* edge : {"320x180", "16384x16384"})
        EXPECT_FALSE(Parse({"--window", edge}).code) << edge;
    for (const char* edge : {"10", "1000"}) EXPECT_FALSE(Parse({"--fps", edge}).code) << edge;

    EXPECT_TRUE(Parse({"--frame-stats"}).options.frameStats);

    // Without the flags, window and fps stay empty rather than holding a default, so a caller can
    // tell that nothing was asked for.
    auto plain = Parse({});
    EXPECT_FALSE(plain.options.frameStats);
    EXPECT_FALSE(plain.options.window);
    EXPECT_FALSE(plain.options.fullscreen);
    EXPECT_FALSE(plain.options.fps);
}

TEST(WindowFlags, BadValuesExitWith2AndSayWhy) {
    // says is a fragment of the message. The width of twenty digits is too long for a 64-bit
    // number, yet it must be reported as out of range and not as badly written.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--window", "1600"}, "--window: expected WIDTHxHEIGHT such as 1600x900, got \"1600\""},
        {{"--window", "1600X900"}, "expected WIDTHxHEIGHT"},
        {{"--window", "x900"}, "expected WIDTHxHEIGHT"},
        {{"--window", "1600x900x2"}, "expected WIDTHxHEIGHT"},
        {{"--window", "-1600x900"}, "expected WIDTHxHEIGHT"},
        {{"--window", "319x180"}, "--window: must be from 320x180 to 16384x16384, got 319x180"},
        {{"--window", "320x179"}, "must be from 320x180"},
        {{"--window", "16385x900"}, "must be from 320x180"},
        {{"--window", "99999999999999999999x900"}, "must be from 320x180"},
        {{"--window"}, "--window"},
        {{"--fps", "9"}, "--fps"},
        {{"--fps", "1001"}, "--fps"},
        {{"--fps", "0"}, "--fps"},
        {{"--fps", "abc"}, "--fps: expected a number, got \"abc\""},
        {{"--fps", "59.9"}, "--fps: expected a whole number"},
        {{"--fps", "-60"}, "--fps"},
        {{"--frame-stats=maybe"}, "--frame-stats"},
    };
    for (const auto& c : cases) {
        std::string line;
        for (auto& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        auto p = Parse(c.args);
        // An empty code also differs from 2, so a bad value that was accepted fails here.
        EXPECT_EQ(p.code, 2);
        EXPECT_NE(p.err.find(c.says), std::string::npos) << p.err;
    }
}

}  // namespace
