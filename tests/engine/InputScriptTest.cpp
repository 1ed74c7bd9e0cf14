// Input scripts: what parses, what is rejected (naming file and line), and
// key queries fed by scripted events.
#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/window/GameDisplay.h"
#include "tests/support/TestGame.h"

using Engine::InputEventType;
using Engine::InputScript;
using Engine::InputScriptError;

TEST(InputScript, ParsesEveryEventKind) {
    // One to two arguments are allowed, so both `tap` lines below parse: the first has one
    // argument, the last has two. An unregistered word would be refused as an unknown event.
    InputScript::RegisterVerb("tap", 1, 2);
    const auto events = InputScript::Parse(
        "# a comment line\n"
        "\n"
        "  500 key-down L   # trailing comment\n"
        "900 key-up Right Shift\n"
        "1200 pointer-down 640 360.5\n"
        "1250 pointer-up 640 360\n"
        "1300 finger-down 1 100 600\n"
        "1400 finger-up 1 100 600\n"
        "100 tap OnePlayerButton\n"
        "1500 tap Retry twice\n",
        "play.txt");
    // The text has ten lines. The comment line and the blank one yield nothing, which leaves eight
    // events.
    ASSERT_EQ(events.size(), 8u);
    // Sorted by time, stable for equal times.
    EXPECT_EQ(events[0].ms, 100);
    // A registered verb arrives as a Custom event, with its name in `verb` and the words after it
    // in `args`.
    EXPECT_EQ(events[0].event.type, InputEventType::Custom);
    EXPECT_EQ(events[0].event.verb, "tap");
    EXPECT_EQ(events[0].event.args, (std::vector<std::string>{"OnePlayerButton"}));
    EXPECT_EQ(events[1].event.type, InputEventType::KeyDown);
    // The trailing comment has to be cut off before the key name is looked up, or the name would
    // run on past "L".
    EXPECT_EQ(events[1].event.key, SDLK_l);
    EXPECT_EQ(events[2].event.type, InputEventType::KeyUp);
    // A key name may hold a space, so it is the rest of the line and not just the next word.
    EXPECT_EQ(events[2].event.key, SDLK_RSHIFT);
    EXPECT_EQ(events[3].event.type, InputEventType::PointerDown);
    EXPECT_FLOAT_EQ(events[3].event.y, 360.5f);
    EXPECT_EQ(events[5].event.type, InputEventType::FingerDown);
    EXPECT_EQ(events[5].event.finger, 1);
    EXPECT_FLOAT_EQ(events[5].event.x, 100);
    EXPECT_EQ(events[7].event.args, (std::vector<std::string>{"Retry", "twice"}));
}

TEST(InputScript, MalformedLinesNameTheFileAndLine) {
    // Exactly one argument here, so that both `tap` and `tap A B` fail. When the test above has
    // run in the same process, this range must replace its 1 to 2, or `tap A B` would be accepted.
    InputScript::RegisterVerb("tap", 1, 1);
    const struct {
        const char* line;
        const char* complaint;
    } cases[] = {
        {"key-down L", "bad time \"key-down\""},
        {"-5 key-down L", "bad time \"-5\""},
        {"12x key-down L", "bad time \"12x\""},
        {"500", "expected \"<ms> <event> ...\""},
        {"500 key-down", "needs a key name"},
        {"500 key-down NoSuchKey", "unknown key \"NoSuchKey\""},
        {"500 pointer-down 10", "takes 2 argument(s)"},
        {"500 pointer-down 10 y", "bad y \"y\""},
        {"500 finger-up 1 2", "takes 3 argument(s)"},
        {"500 finger-down one 2 3", "bad finger id \"one\""},
        {"500 jump", "unknown event \"jump\""},
        {"500 tap", "wrong number of arguments for \"tap\""},
        {"500 tap A B", "wrong number of arguments for \"tap\""},
        // Numbers are plain decimals, finite and in range.
        {"0x10 key-down L", "bad time \"0x10\""},
        {"1e3 key-down L", "bad time \"1e3\""},
        {"+5 key-down L", "bad time \"+5\""},
        {"99999999999999999999 key-down L", "bad time \"99999999999999999999\""},
        {"1000000000001 key-down L", "bad time \"1000000000001\""},
        {"500 pointer-down nan 3", "bad x \"nan\""},
        {"500 pointer-down 1 -inf", "bad y \"-inf\""},
        {"500 pointer-down 1e3 3", "bad x \"1e3\""},
        {"500 pointer-down 0x10 3", "bad x \"0x10\""},
        {"500 pointer-up 1000001 3", "x \"1000001\" is out of range"},
        {"500 finger-down 9223372036854775808 1 2", "bad finger id \"9223372036854775808\""},
        {"500 finger-down 1.5 1 2", "bad finger id \"1.5\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The bad line always stands third. The good line and the comment before it both count, so
        // the message has to say ":3:".
        const std::string text = "100 key-down A\n# fine so far\n" + std::string(c.line) + "\n";
        try {
            InputScript::Parse(text, "scripts/bad.txt");
            // A non-fatal failure, so the remaining cases still run after one line is wrongly
            // accepted.
            ADD_FAILURE() << "accepted";
        } catch (const InputScriptError& e) {
            const std::string what = e.what();
            // Searching backwards from position 0 can only match at the very start, which makes
            // this a prefix check.
            EXPECT_EQ(what.rfind("scripts/bad.txt:3: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.complaint), std::string::npos) << what;
        }
    }
}

TEST(InputScript, LimitsOfALine) {
    // Accepted at the edges: a closing carriage return, tabs, the largest
    // time, any 64-bit finger id, the outermost coordinates.
    const auto events = InputScript::Parse(
        "1000000000000\tkey-down L\r\n"
        "5 finger-down -9223372036854775808 -1000000 1000000\n"
        "6 finger-up 9223372036854775807 0.25 -0\n" +
            std::string(InputScript::kMaxLineBytes - 1, '#') + "\n",
        "edges.txt");
    // The fourth line is a comment just under the length limit: it is accepted but yields no
    // event.
    ASSERT_EQ(events.size(), 3u);
    // Sorting puts the line at 5 ms first and the opening line last. The lowest 64-bit id has no
    // positive counterpart, so reading its digits as a positive int64_t and negating afterwards
    // would overflow.
    EXPECT_EQ(events[0].event.finger, INT64_MIN);
    EXPECT_FLOAT_EQ(events[0].event.x, -1000000);
    EXPECT_EQ(events[1].event.finger, INT64_MAX);
    // 1000000000000 is the last time accepted; the test above has 1000000000001 refused.
    EXPECT_EQ(events[2].ms, InputScript::kMaxTimeMs);

    const struct {
        // A std::string and not a char pointer, because the first case holds a zero byte. Its
        // explicit length of 17 covers the 14 characters of "500 key-down L", the zero byte and "
        // x".
        std::string line;
        const char* complaint;
    } cases[] = {
        {std::string("500 key-down L\0 x", 17), "control character 0x00"},
        {"500 key-down\x7f L", "control character 0x7f"},
        {"500 key-down\vL", "control character 0x0b"},
        {std::string(InputScript::kMaxLineBytes + 1, '#'), "line longer than 4096 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.complaint);
        try {
            InputScript::Parse("1 key-down A\n" + c.line + "\n", "bad.txt");
            ADD_FAILURE() << "accepted";
        } catch (const InputScriptError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("bad.txt:2: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.complaint), std::string::npos) << what;
            EXPECT_EQ(what.find('\0'), std::string::npos) << "control bytes are shown escaped";
            // The overlong line has 4097 bytes, so a message that quoted it whole could not pass.
            EXPECT_LT(what.size(), 400u) << "a long line is shown cut short";
        }
    }
}

TEST(InputScript, LoadReadsOnlyARegularFileOfBoundedSize) {
    // The process id in the name keeps test processes that run side by side out of each other's
    // files.
    const auto dir = std::filesystem::temp_directory_path() / ("gf-input-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string fifo = (dir / "fifo").string(), big = (dir / "big.txt").string(),
                      limit = (dir / "limit.txt").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // no writer: opening it blocking would wait for ever
    // Exactly the limit in comment lines is read; one byte more is refused.
    const std::string line = std::string(1023, '#') + "\n";
    {
        // The inner block closes the stream, so everything is on disk before the file is loaded
        // and copied.
        std::ofstream out(limit, std::ios::binary);
        // Each line is 1024 bytes with its newline, so 4096 of them make exactly 4 MiB.
        for (size_t i = 0; i < InputScript::kMaxFileBytes / line.size(); ++i) out << line;
    }
    // Load throws on refusal, so an empty result means the file was read and held only comments.
    EXPECT_TRUE(InputScript::Load(limit).empty());
    std::filesystem::copy_file(limit, big);
    // Append mode keeps the copied content and adds the single byte that crosses the limit. The
    // temporary stream closes at the end of the statement.
    std::ofstream(big, std::ios::app) << "\n";

    const struct {
        std::string path;
        const char* complaint;
    } cases[] = {
        {"/nonexistent/input.txt", "No such file"},
        {"/dev/zero", "not a regular file"},
        {fifo, "not a regular file"},
        {dir.string(), "not a regular file"},
        {big, "larger than 4 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            InputScript::Load(c.path);
            ADD_FAILURE() << "read";
        } catch (const InputScriptError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("\"" + c.path + "\""), std::string::npos) << what;
            EXPECT_NE(what.find(c.complaint), std::string::npos) << what;
        }
    }
    // The loop above uses only non-fatal checks, so a mismatch there does not skip this cleanup.
    std::filesystem::remove_all(dir);
}

TEST(InputScript, LoadNamesAMissingFile) {
    try {
        InputScript::Load("/nonexistent/input.txt");
        FAIL();
    } catch (const InputScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/input.txt"), std::string::npos);
    }
}

TEST(InputScript, ScriptedKeysDriveKeyQueriesOnTheirFrames) {
    Engine::GameConfig config;
    // With the virtual clock the frames fall at 0, 16, 33 and 50 ms however fast the machine is.
    config.virtualClock = true;
    config.script = InputScript::Parse("0 key-down Space\n40 key-up Space\n40 key-down Right Shift\n", "keys.txt");
    Engine::Game game(config);
    Engine::InstallDisplay(game);
    game.RegisterScene("Empty", [](Engine::Scene&) {});
    game.LoadSceneNow("Empty");
    std::vector<std::string> seen;
    // Added before the first step, so it also hears the event at 0 ms.
    const int id = Engine::Input::AddListener([&](const Engine::InputEvent& e) {
        seen.push_back(std::to_string(int(e.type)) + "@" + std::to_string(Engine::Time::RealTimeMs()));
    });
    game.Step();  // 0 ms
    EXPECT_TRUE(Engine::Input::GetKeyDown("Space"));
    EXPECT_TRUE(Engine::Input::GetKey(SDLK_SPACE));
    game.Step();  // 16 ms
    // The down edge lasts one frame, while the held state stays until the key-up arrives.
    EXPECT_FALSE(Engine::Input::GetKeyDown("Space"));
    EXPECT_TRUE(Engine::Input::GetKey("Space"));
    // The lines at 40 ms are not due yet at 33 ms, so they wait for the next frame.
    game.Step(); // 33 ms
    game.Step();  // 50 ms: both lines at 40 ms arrive
    EXPECT_TRUE(Engine::Input::GetKeyUp("Space"));
    EXPECT_FALSE(Engine::Input::GetKey("Space"));
    EXPECT_TRUE(Engine::Input::GetKeyDown("Right Shift"));
    // Only this frame's two events are listed; the Space press from the first frame is gone.
    EXPECT_EQ(Engine::Input::FrameEvents().size(), 2u);
    // The listener holds a reference to `seen`, which is destroyed before `game`, so it must be
    // removed before the test returns.
    Engine::Input::RemoveListener(id);
    // Space down, Space up and Right Shift down, each heard once.
    EXPECT_EQ(seen.size(), 3u);
}
