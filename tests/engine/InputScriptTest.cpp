// Input scripts: what parses, what is rejected (naming file and line), and
// key queries fed by scripted events.
#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include <cstdio>
#include <fstream>

#include "engine/Input.h"
#include "engine/Time.h"
#include "tests/support/TestGame.h"

using Engine::InputEventType;
using Engine::InputScript;
using Engine::InputScriptError;

TEST(InputScript, ParsesEveryEventKind) {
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
    ASSERT_EQ(events.size(), 8u);
    // Sorted by time, stable for equal times.
    EXPECT_EQ(events[0].ms, 100);
    EXPECT_EQ(events[0].event.type, InputEventType::Custom);
    EXPECT_EQ(events[0].event.verb, "tap");
    EXPECT_EQ(events[0].event.args, (std::vector<std::string>{"OnePlayerButton"}));
    EXPECT_EQ(events[1].event.type, InputEventType::KeyDown);
    EXPECT_EQ(events[1].event.key, SDLK_l);
    EXPECT_EQ(events[2].event.type, InputEventType::KeyUp);
    EXPECT_EQ(events[2].event.key, SDLK_RSHIFT);
    EXPECT_EQ(events[3].event.type, InputEventType::PointerDown);
    EXPECT_FLOAT_EQ(events[3].event.y, 360.5f);
    EXPECT_EQ(events[5].event.type, InputEventType::FingerDown);
    EXPECT_EQ(events[5].event.finger, 1);
    EXPECT_FLOAT_EQ(events[5].event.x, 100);
    EXPECT_EQ(events[7].event.args, (std::vector<std::string>{"Retry", "twice"}));
}

TEST(InputScript, MalformedLinesNameTheFileAndLine) {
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string text = "100 key-down A\n# fine so far\n" + std::string(c.line) + "\n";
        try {
            InputScript::Parse(text, "scripts/bad.txt");
            ADD_FAILURE() << "accepted";
        } catch (const InputScriptError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("scripts/bad.txt:3: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.complaint), std::string::npos) << what;
        }
    }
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
    config.virtualClock = true;
    config.script = InputScript::Parse("0 key-down Space\n40 key-up Space\n40 key-down Right Shift\n", "keys.txt");
    Engine::Game game(config);
    game.RegisterScene("Empty", [](Engine::Scene&) {});
    game.LoadSceneNow("Empty");
    std::vector<std::string> seen;
    const int id = Engine::Input::AddListener([&](const Engine::InputEvent& e) {
        seen.push_back(std::to_string(int(e.type)) + "@" + std::to_string(Engine::Time::RealTimeMs()));
    });
    game.Step();  // 0 ms
    EXPECT_TRUE(Engine::Input::GetKeyDown("Space"));
    EXPECT_TRUE(Engine::Input::GetKey(SDLK_SPACE));
    game.Step();  // 16 ms
    EXPECT_FALSE(Engine::Input::GetKeyDown("Space"));
    EXPECT_TRUE(Engine::Input::GetKey("Space"));
    game.Step(); // 33 ms
    game.Step();  // 50 ms: both lines at 40 ms arrive
    EXPECT_TRUE(Engine::Input::GetKeyUp("Space"));
    EXPECT_FALSE(Engine::Input::GetKey("Space"));
    EXPECT_TRUE(Engine::Input::GetKeyDown("Right Shift"));
    EXPECT_EQ(Engine::Input::FrameEvents().size(), 2u);
    Engine::Input::RemoveListener(id);
    EXPECT_EQ(seen.size(), 3u);
}
