// The restart path with the real scenes: loading "Startup" again from "Game"
// waits 3000 ms of game time, 1875 ms of real time at the scale of 1.6.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/window/GameDisplay.h"
#include "foundation/Bootstrap/Startup.h"
#include "scenes/Scenes.h"
#include "tests/support/TestGame.h"

using Engine::Time;

namespace {
struct Clock {
    int64_t real = -1, game = -1;
};

// Steps until the active scene is `name` (loaded at the end of the last frame).
Clock StepUntilLoaded(Engine::Game& game, const std::string& name, int maxFrames = 1000) {
    for (int i = 0; i < maxFrames; ++i) {
        game.Step();
        if (game.ActiveScene()->Name() == name) return {Time::RealTicks(), Time::GameTicks()};
    }
    ADD_FAILURE() << "scene \"" << name << "\" never loaded";
    return {};
}
}  // namespace

TEST(Restart, LoaderWaits3000MsOfGameTimeAgainAtTheGamesTimeScale) {
    Testing::LogRecorder log;
    Engine::GameConfig config;
    config.virtualClock = true;
    Engine::Game game(config);
    Engine::InstallDisplay(game);
    Scenes::RegisterScenes(game);
    game.LoadSceneNow("Startup");
    const Clock firstGame = StepUntilLoaded(game, "Game");
    EXPECT_EQ(firstGame.game, 3000 * Time::kTicksPerMs);  // scale 1 until "Game" exists
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.6f);
    game.StepFrames(30);

    game.LoadScene("Startup");
    StepUntilLoaded(game, "Startup");
    // The loader starts waiting in its first frame.
    game.Step();
    auto* loader = game.ActiveScene()->FindComponent<Core::Startup>();
    ASSERT_NE(loader, nullptr);
    ASSERT_TRUE(loader->HasStarted());
    const Clock waitStart{Time::RealTicks(), Time::GameTicks()};
    const Clock secondGame = StepUntilLoaded(game, "Game");

    const int64_t real = secondGame.real - waitStart.real, gameTime = secondGame.game - waitStart.game;
    EXPECT_GE(real, 1875 * Time::kTicksPerMs);
    EXPECT_LT(real, 1875 * Time::kTicksPerMs + Time::kVirtualFrameTicks);
    EXPECT_GE(gameTime, 3000 * Time::kTicksPerMs);
    EXPECT_LT(gameTime, 3000 * Time::kTicksPerMs + 16000);  // one frame of game time at 1.6
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.6f);
    EXPECT_EQ(std::count_if(log.infos.begin(), log.infos.end(),
                            [](auto& l) { return l.find("Loaded scene \"Game\"") != std::string::npos; }),
              2);
    EXPECT_TRUE(log.errors.empty());
}
