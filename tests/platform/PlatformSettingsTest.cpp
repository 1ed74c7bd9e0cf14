// The --platform settings file: defaults, accepted values, and errors that
// name the file, the field and what is wrong.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/PlatformSettings.h"

namespace {

using Platform::PlatformSettings;
using Platform::PlatformSettingsError;

TEST(PlatformSettings, EveryFieldIsOptionalAndReadsBackAsWritten) {
    // The second argument is only the name used in error messages; Parse opens no file.
    const PlatformSettings empty = PlatformSettings::Parse("{}", "p.json");
    EXPECT_EQ(empty.sdkLevel, 33);
    EXPECT_EQ(empty.permission, "ask");
    EXPECT_EQ(empty.consent, "ask");
    EXPECT_EQ(empty.interstitial, "load");
    EXPECT_EQ(empty.review, "ok");

    // Each value differs from its default above, so a field that was read over without being
    // stored would fail.
    const PlatformSettings s = PlatformSettings::Parse(
        R"({"sdkLevel": 12, "permission": "pending:30", "consent": "form-error", "interstitial": "fail",
            "review": "launch-error"})",
        "p.json");
    EXPECT_EQ(s.sdkLevel, 12);
    EXPECT_EQ(s.permission, "pending:30");
    EXPECT_EQ(s.consent, "form-error");
    EXPECT_EQ(s.interstitial, "fail");
    EXPECT_EQ(s.review, "launch-error");

    // The last entry is the smallest wait accepted; a wait of 0 is refused in the next test.
    for (const char* permission : {"ask", "allow", "deny", "deny-forever", "blocked", "not-requested", "pending:1"}) {
        EXPECT_EQ(PlatformSettings::Parse(std::string(R"({"permission": ")") + permission + "\"}", "p.json").permission,
                  permission);
    }
}

TEST(PlatformSettings, BadFilesAreErrorsNamingFileFieldAndReason) {
    // The waits cover a zero, a missing, a negative and an oversized number and a trailing letter.
    // 99999999999 does not fit 32 bits, so the message has to quote it in full and not a wrapped
    // value. Words and field names are case-sensitive: "Allow" and "sdklevel" are both errors.
    struct Case {
        const char* json;
        const char* message;  // the start of the error
    } cases[] = {
        {R"({"sdkLevel": "33"})", "p.json: sdkLevel: must be a whole number"},
        {R"({"sdkLevel": 33.5})", "p.json: sdkLevel: must be a whole number"},
        {R"({"sdkLevel": 0})", "p.json: sdkLevel: 0 is not an SDK level"},
        {R"({"sdkLevel": 99999999999})", "p.json: sdkLevel: 99999999999 is not an SDK level"},
        {R"({"permission": "maybe"})", "p.json: permission: \"maybe\" is not one of"},
        {R"({"permission": "pending:0"})", "p.json: permission: \"pending:0\" is not one of"},
        {R"({"permission": "pending:"})", "p.json: permission: \"pending:\" is not one of"},
        {R"({"permission": "pending:-3"})", "p.json: permission: \"pending:-3\" is not one of"},
        {R"({"permission": "pending:2x"})", "p.json: permission: \"pending:2x\" is not one of"},
        {R"({"permission": "pending:99999999999"})", "p.json: permission: \"pending:99999999999\" is not one of"},
        {R"({"permission": "Allow"})", "p.json: permission: \"Allow\" is not one of"},
        {R"({"permission": true})", "p.json: permission: must be a text"},
        {R"({"consent": "yes"})", "p.json: consent: \"yes\" is not one of"},
        {R"({"interstitial": "show"})", "p.json: interstitial: \"show\" is not one of"},
        {R"({"review": null})", "p.json: review: must be a text"},
        {R"({"sdklevel": 12})", "p.json: sdklevel: unknown field"},
        {R"([1, 2])", "p.json: must be a JSON object"},
        {R"({"sdkLevel": 12,})", "p.json: not valid JSON"},
        {"", "p.json: not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            // Reaching the next line means that nothing was thrown. An exception of another type
            // is not caught here and fails the test as well.
            PlatformSettings::Parse(c.json, "p.json");
            ADD_FAILURE() << "accepted";
        } catch (const PlatformSettingsError& e) {
            // Only the start is compared, so the list of accepted words that follows "is not one
            // of" may grow without touching this table.
            EXPECT_TRUE(std::string(e.what()).starts_with(c.message)) << e.what();
        }
    }
}

TEST(PlatformSettings, LoadReadsTheFileAndAMissingFileNamesItsPath) {
    const std::string path = ::testing::TempDir() + "gf-platform-settings.json";
    // The unnamed stream closes at the end of the statement, so the text is complete on disk
    // before it is loaded.
    std::ofstream(path) << R"({"consent": "decline"})";
    EXPECT_EQ(PlatformSettings::Load(path).consent, "decline");
    std::remove(path.c_str());
    try {
        PlatformSettings::Load(path);
        ADD_FAILURE() << "a missing file was accepted";
    } catch (const PlatformSettingsError& e) {
        // Compared in full, unlike the errors above: the path takes the place of the file name,
        // and the system's own text for a missing file ends the message.
        EXPECT_EQ(std::string(e.what()), path + ": cannot be read: No such file or directory");
    }
}

// Files that once crashed, hung or ate gigabytes: each is now a prompt error
// naming the file, and a value is quoted only as a short printable excerpt.
TEST(PlatformSettings, HostileFilesAreRefusedQuicklyWithTheFileNamed) {
    // The process id keeps two runs at the same time out of each other's folder.
    const std::string dir = ::testing::TempDir() + "gf-platform-hostile-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    // Returns the path it wrote to, so that files can be made right inside the table of cases.
    auto write = [&](const char* name, const std::string& text) {
        std::ofstream(dir + "/" + name, std::ios::binary) << text;
        return dir + "/" + name;
    };
    // Deep, yet within the size limit: 30,000 levels.
    const std::string deepArray = std::string(30000, '[') + std::string(30000, ']');
    // With its field around it the text comes to 60,016 bytes, still under 64 KiB (65,536), so the
    // depth has to be what is refused and not the size.
    std::string deepValue = "{\"permission\": " + deepArray + "}";
    const std::string fifo = dir + "/fifo";
    // A FIFO with no writer would hold up a plain open for reading, so it has to be recognised by
    // its kind first.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = write("big.json", "");
    // Makes a file of 209,715,200 bytes without writing them, so the size limit is tried at hardly
    // any cost.
    ASSERT_EQ(::truncate(big.c_str(), 200 << 20), 0);
    const struct {
        std::string path;
        const char* complaint;
    } cases[] = {
        {write("deep-array.json", deepArray), "not valid JSON: nested deeper than 64"},
        {write("deep-value.json", deepValue), "not valid JSON: nested deeper than 64"},
        {"/dev/zero", "cannot be read: not a regular file (a device)"},
        {"/dev/urandom", "cannot be read: not a regular file (a device)"},
        {fifo, "cannot be read: not a regular file (a FIFO)"},
        {big, "cannot be read: larger than 64 KiB"},
        {dir, "cannot be read: not a regular file (a folder)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            // /dev/zero and /dev/urandom have no end, so a loader that read first and checked
            // later would not come back from here.
            PlatformSettings::Load(c.path);
            ADD_FAILURE() << "accepted";
        } catch (const PlatformSettingsError& e) {
            // rfind from position 0 can match only at the very start, so this checks the prefix:
            // path first, then the complaint.
            EXPECT_EQ(std::string(e.what()).rfind(c.path + ": " + c.complaint, 0), 0u) << e.what();
        }
    }

    // A quoted excerpt stops after 60 characters, counted once control characters are written out.
    // In the consent case the bracket, the quote and two six-character escapes make 14, which
    // leaves 46 of the letters; in the long key \x01 takes 4 and leaves 56.
    const struct {
        std::string json;
        std::string message;
    } values[] = {
        {"{\"permission\": \"" + std::string(10000, 'x') + "\"}",
         "v.json: permission: \"" + std::string(60, 'x') + "...\" is not one of"},
        {"{\"consent\": [\"\\u0007\\u0000" + std::string(10000, 'y') + "\"]}",
         "v.json: consent: must be a text, got [\"\\u0007\\u0000" + std::string(46, 'y') + "..."},
        {"{\"sdkLevel\": \"\\u001b[31m\"}", "v.json: sdkLevel: must be a whole number, got \"\\u001b[31m\""},
        {"{\"\\u0001" + std::string(10000, 'k') + "\": 1}", "v.json: \\x01" + std::string(56, 'k') + "...: unknown field"},
        {std::string(100000, '[') + std::string(100000, ']'), "v.json: not valid JSON: nested deeper than 64"},
    };
    for (const auto& c : values) {
        // The trace is cut short too, as some of these texts run to 10,000 characters and more.
        SCOPED_TRACE(c.json.substr(0, 40));
        try {
            PlatformSettings::Parse(c.json, "v.json");
            ADD_FAILURE() << "accepted";
        } catch (const PlatformSettingsError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind(c.message, 0), 0u) << what;
            // However long the input, the message stays short; this also bounds the part after the
            // compared prefix.
            EXPECT_LT(what.size(), 300u);
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
