// The frame loop's run limits: a seconds limit too large for the tick
// counter, infinite or not a number is no limit at all (the run goes on to
// its frame limit), never a stop after the first frame.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Game.h"
#include "engine/core/Time.h"
#include "engine/window/GameDisplay.h"

TEST(GameLimits, ASecondsLimitBeyondTheClockIsNoLimit) {
    const struct {
        double seconds;
        int64_t frames;  // run until this frame limit
        int64_t ran;     // frames it took
    } cases[] = {
        {std::numeric_limits<double>::infinity(), 30, 30},
        {1e300, 30, 30},
        {std::nan(""), 30, 30},
        {1e7, 30, 30},
        {0.25, 600, 16},  // a quarter second of the virtual clock (the first frame adds no time)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        Engine::GameConfig config;
        config.virtualClock = true;
        config.maxSeconds = c.seconds;
        config.maxFrames = c.frames;
        Engine::Game game(config);
        Engine::InstallDisplay(game);
        game.RegisterScene("Empty", [](Engine::Scene&) {});
        game.LoadSceneNow("Empty");
        EXPECT_EQ(game.Run(), 0);
        EXPECT_EQ(Engine::Time::FrameCount(), c.ran);
    }
}
