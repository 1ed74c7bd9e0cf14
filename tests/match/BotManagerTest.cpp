// The bot: a 700 ms / 700 ms press-release rhythm on Black's button, each
// command a frame after it is posted, mirroring Blue while the human holds
// it; paused, reset and two-player rounds stop it from re-arming.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "foundation/Dispatch/MainThreadDispatcher.h"
#include "match/Bot/BotManager.h"
#include "tests/support/TestGame.h"
#include "wrestlers/MetaMVVM/Model/CharsModel.h"

namespace {

struct Press {
    bool down;
    int64_t ms;
};

class BotRig {
public:
    Testing::TestGame t;
    std::shared_ptr<Chars::MetaMVVM::Model::CharsModel> chars = std::make_shared<Chars::MetaMVVM::Model::CharsModel>();
    Logic::BotManager::BotManager* bot = nullptr;
    std::vector<Press> black;  // Black's presses and releases with their game time
    int blueSeen = 0;

    BotRig() {
        auto& scene = t.scene();
        scene.BeginBuild();
        auto* dispatcher = scene.CreateObject("MainThreadDispatcher")->AddComponent<Core::MainThreadDispatcher>();
        bot = scene.CreateObject("BotManager")->AddComponent<Logic::BotManager::BotManager>();
        bot->_mainThreadDispatcher = dispatcher;
        scene.EndBuild();
        chars->ButtonPressedCommand() += [this](CharType c) { note(c, true); };
        chars->ButtonReleasedCommand() += [this](CharType c) { note(c, false); };
        bot->CharsModelCallback(chars);
        t.Step(2);  // the hook-up waits a frame
    }
    void note(CharType c, bool down) {
        if (c == CharType::Black) black.push_back({down, Engine::Time::GameTimeMs()});
        else ++blueSeen;
    }
    static int64_t Now() { return Engine::Time::GameTimeMs(); }
};

constexpr int64_t kFrame = 17;

TEST(BotManager, RhythmPressesAFrameLaterReleasesAfter700AndReArms) {
    BotRig rig;
    const int64_t start = BotRig::Now();
    rig.chars->BotActiveCommand()(true);
    EXPECT_TRUE(rig.black.empty());  // posted, not yet run
    rig.t.StepGameMs(4300);
    ASSERT_GE(rig.black.size(), 6u);
    EXPECT_TRUE(rig.black[0].down);
    EXPECT_LE(rig.black[0].ms - start, kFrame);
    for (size_t i = 1; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(rig.black[i].down, rig.black[i - 1].down);
        const int64_t gap = rig.black[i].ms - rig.black[i - 1].ms;
        // release 700 ms after the press; the next press 700 ms plus the re-arm frames after the release
        EXPECT_GE(gap, 700);
        EXPECT_LE(gap, 700 + 3 * kFrame);
    }
}

TEST(BotManager, MirrorsBlueWhileHeldAndRestartsOnRelease) {
    BotRig rig;
    rig.chars->BotActiveCommand()(true);
    rig.t.StepGameMs(300);  // inside the first cycle's press
    rig.chars->ButtonPressedCommand()(CharType::Blue);
    ASSERT_EQ(rig.black.size(), 2u);
    EXPECT_TRUE(rig.black[1].down);  // at once, not through the dispatcher
    EXPECT_FALSE(rig.bot->IsIdle());
    rig.t.StepGameMs(3000);  // the running cycle still lets go, then nothing re-arms
    ASSERT_EQ(rig.black.size(), 3u);
    EXPECT_FALSE(rig.black[2].down);

    rig.chars->ButtonReleasedCommand()(CharType::Blue);
    ASSERT_EQ(rig.black.size(), 4u);
    EXPECT_FALSE(rig.black[3].down);
    const int64_t released = BotRig::Now();
    rig.t.StepGameMs(100);
    ASSERT_EQ(rig.black.size(), 5u);  // the rhythm starts again
    EXPECT_TRUE(rig.black[4].down);
    EXPECT_LE(rig.black[4].ms - released, kFrame);
}

// What stops the rhythm from re-arming after the running cycle.
TEST(BotManager, PauseResetAndTwoPlayerRoundsStopTheRhythm) {
    struct Case {
        const char* name;
        void (*stop)(BotRig&);
        size_t blackAfter;  // presses and releases of Black in all
    };
    const Case cases[] = {
        {"pause", [](BotRig& r) { r.bot->PauseBotCallback(); }, 2},
        {"reset after a score", [](BotRig& r) {
             r.bot->ResetManager();
             r.chars->BotActiveCommand()(false);
         }, 2},
        // inactive and paused at once: the running cycle skips its release
        {"inactive and paused", [](BotRig& r) {
             r.chars->BotActiveCommand()(false);
             r.bot->PauseBotCallback();
         }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BotRig rig;
        rig.chars->BotActiveCommand()(true);
        rig.t.StepGameMs(300);
        c.stop(rig);
        rig.t.StepGameMs(4000);
        EXPECT_EQ(rig.black.size(), c.blackAfter);
    }
    {
        // A resume only lifts the pause: the rhythm comes back with the
        // human's next release of Blue.
        SCOPED_TRACE("resume waits for the next Blue release");
        BotRig rig;
        rig.chars->BotActiveCommand()(true);
        rig.t.StepGameMs(300);
        rig.bot->PauseBotCallback();
        rig.t.StepGameMs(2000);
        rig.bot->ResumeBotCallback();
        rig.t.StepGameMs(2000);
        EXPECT_EQ(rig.black.size(), 2u);
        rig.chars->ButtonPressedCommand()(CharType::Blue);
        rig.chars->ButtonReleasedCommand()(CharType::Blue);
        rig.t.StepGameMs(900);
        ASSERT_GE(rig.black.size(), 5u);
        EXPECT_TRUE(rig.black[4].down);  // the restarted cycle's press
    }
    {
        SCOPED_TRACE("a resume while a cycle runs starts no second one");
        BotRig rig;
        rig.chars->BotActiveCommand()(true);
        rig.t.StepGameMs(300);
        rig.bot->PauseBotCallback();
        rig.t.StepGameMs(200);
        rig.bot->ResumeBotCallback();
        rig.t.StepGameMs(3500);
        ASSERT_GE(rig.black.size(), 5u);
        for (size_t i = 0; i < rig.black.size(); ++i) EXPECT_EQ(rig.black[i].down, i % 2 == 0) << i;
        for (size_t i = 1; i < rig.black.size(); ++i) EXPECT_GE(rig.black[i].ms - rig.black[i - 1].ms, 690) << i;
    }
    {
        SCOPED_TRACE("after a reset the next round starts only from the human");
        BotRig rig;
        rig.chars->BotActiveCommand()(true);
        rig.bot->ResetManager();
        rig.chars->BotActiveCommand()(false);
        rig.t.StepGameMs(2000);
        rig.black.clear();
        rig.chars->BotActiveCommand()(true);
        rig.t.StepGameMs(2000);
        EXPECT_TRUE(rig.black.empty());
        rig.chars->ButtonPressedCommand()(CharType::Blue);
        EXPECT_EQ(rig.black.size(), 1u);
    }
    {
        SCOPED_TRACE("two-player round");
        BotRig rig;
        rig.chars->BotActiveCommand()(false);
        for (CharType c : {CharType::Blue, CharType::Red, CharType::Black}) {
            rig.chars->ButtonPressedCommand()(c);
            rig.chars->ButtonReleasedCommand()(c);
        }
        rig.t.StepGameMs(2000);
        EXPECT_EQ(rig.black.size(), 2u);  // only the test's own Black press and release
    }
}

TEST(BotManager, HooksOnceHoweverOftenAnnouncedAndLetsGoWhenDestroyed) {
    BotRig rig;
    rig.bot->CharsModelCallback(rig.chars);
    rig.bot->CharsModelCallback(nullptr);  // an empty announcement keeps the model
    rig.t.Step(2);
    rig.chars->BotActiveCommand()(true);
    rig.chars->ButtonPressedCommand()(CharType::Blue);
    EXPECT_EQ(rig.black.size(), 1u);

    const size_t pressHandlers = rig.chars->ButtonPressedCommand().Count();
    rig.bot->DestroyObject();
    rig.t.Step(2);
    EXPECT_EQ(rig.chars->ButtonPressedCommand().Count(), pressHandlers - 1);
    EXPECT_EQ(rig.chars->ButtonReleasedCommand().Count(), 1u);
    EXPECT_EQ(rig.chars->BotActiveCommand().Count(), 0u);
    rig.black.clear();
    rig.chars->ButtonPressedCommand()(CharType::Blue);
    rig.t.StepGameMs(2000);
    EXPECT_TRUE(rig.black.empty());
}

}  // namespace
