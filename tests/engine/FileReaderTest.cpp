// The one reader of files the game is given: what it refuses and why (each
// error naming the file), the bound on JSON nesting, and message excerpts.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/FileReader.h"

namespace {

namespace fs = std::filesystem;
using Engine::FileReadError;

// Each test gets a new directory of its own, made before it and removed after it even when an
// ASSERT ends the test early, so the names below can't clash between runs.
class FileReader : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        // A writable array, because mkdtemp replaces the X's in place.
        char pattern[] = "/tmp/gf-reader-XXXXXX";
        dir = mkdtemp(pattern);
    }
    // remove_all deletes symbolic links themselves without following them, so the looping and
    // dangling ones go too.
    void TearDown() override { fs::remove_all(dir); }
    std::string At(const char* name) const { return (dir / name).string(); }
};

TEST_F(FileReader, ReadsOnlyARegularFileWithinItsLimitAndSaysWhyNot) {
    // The temporary stream closes at the end of this statement, so all eight bytes are in the file
    // before anything reads it.
    std::ofstream(At("plain.json")) << "12345678";
    fs::create_directory(At("folder"));
    ASSERT_EQ(::mkfifo(At("fifo").c_str(), 0600), 0);  // no writer: a blocking open would wait for ever
    std::ofstream(At("huge")).flush();
    ASSERT_EQ(::truncate(At("huge").c_str(), 200 << 20), 0);  // sparse: 200 MiB that take no room
    // Link targets are relative to the link's own folder, not the working directory, and need not
    // exist yet. The text "gone" comes back in the expected message.
    fs::create_symlink("loop-b", At("loop-a"));
    fs::create_symlink("loop-a", At("loop-b"));
    fs::create_symlink("gone", At("dangling"));
    fs::create_symlink("plain.json", At("link"));

    EXPECT_EQ(Engine::ReadFile(At("link"), 8), "12345678");  // a link to a file is read; exactly the limit is allowed
    // Only a path with nothing at it counts as missing; a dangling link does not, though its
    // target is absent. plain.json, read above with a limit of 8, is refused here at 7.
    const struct {
        std::string path;
        size_t limit;
        const char* reason;
        bool missing;
    } cases[] = {
        {At("absent"), 100, "No such file or directory", true},
        {At("folder"), 100, "not a regular file (a folder)", false},
        {At("fifo"), 100, "not a regular file (a FIFO)", false},
        {"/dev/zero", 100, "not a regular file (a device)", false},
        {"/dev/urandom", 100, "not a regular file (a device)", false},
        {At("huge"), 1 << 20, "larger than 1 MiB", false},
        {At("plain.json"), 7, "larger than 7 bytes", false},
        {At("loop-a"), 100, "a loop of symbolic links", false},
        {At("dangling"), 100, "a symbolic link to a missing file (gone)", false},
        {"", 100, "no file name given", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            Engine::ReadFile(c.path, c.limit, "test file");
            ADD_FAILURE() << "read";
        } catch (const FileReadError& e) {
            // The whole message is compared, so the empty path must give: cannot read test file
            // "": no file name given.
            EXPECT_EQ(std::string(e.what()), "cannot read test file \"" + c.path + "\": " + c.reason);
            EXPECT_EQ(e.Missing(), c.missing);
        }
    }
}

TEST_F(FileReader, JsonNestingIsBoundedAndErrorsQuoteOnlyAnExcerpt) {
    // All openers come first, then all closers. With the object opener the innermost object has no
    // value, so those texts are malformed as well; the depth error must come before the parser
    // gets that far.
    auto nested = [](int levels, const char* open, const char* close) {
        std::string s;
        for (int i = 0; i < levels; ++i) s += open;
        for (int i = 0; i < levels; ++i) s += close;
        return s;
    };
    EXPECT_NO_THROW(Engine::ParseJson(nested(Engine::kMaxJsonDepth, "[", "]")));
    // Messages are matched as substrings. The 64 is written out, so a change to kMaxJsonDepth
    // needs these texts changed too.
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {nested(Engine::kMaxJsonDepth + 1, "[", "]"), "nested deeper than 64 arrays and objects"},
        {nested(100000, "[", "]"), "nested deeper than 64 arrays and objects"},
        {nested(100000, "{\"a\":", "}"), "nested deeper than 64 arrays and objects"},
        {"{\"a\": 1,", "syntax error"},
    };
    for (const auto& c : cases) {
        // Cut to 40 characters because the longest text here has 600,000.
        SCOPED_TRACE(c.text.substr(0, 40));
        try {
            Engine::ParseJson(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const Engine::JsonError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // A huge unterminated text: the parser's message would quote all of it.
    try {
        Engine::ParseJson("\"" + std::string(1 << 20, 'x'));
        ADD_FAILURE() << "accepted";
    } catch (const Engine::JsonError& e) {
        EXPECT_LE(std::string(e.what()).size(), 203u) << e.what();
    }

    // The explicit length 5 keeps the zero byte, which would otherwise end the string after "a".
    const struct {
        std::string text;
        std::string excerpt;
    } excerpts[] = {
        {"plain", "plain"},
        {std::string(100, 'a'), std::string(60, 'a') + "..."},
        {std::string("a\0b\x1b\x7f", 5), "a\\x00b\\x1b\\x7f"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},              // whole UTF-8 kept
        {"\xff\xc3(", "\\xff\\xc3("},                // broken UTF-8 escaped
    };
    for (const auto& c : excerpts) EXPECT_EQ(Engine::Excerpt(c.text), c.excerpt);
    // The 60-character cut applies to the serialized value: {"k":" takes 6, leaving 54 of the v's,
    // and the closing quote and brace are dropped.
    EXPECT_EQ(Engine::ValueExcerpt(nlohmann::json{{"k", std::string(100, 'v')}}), "{\"k\":\"" + std::string(54, 'v') + "...");
}

}  // namespace
