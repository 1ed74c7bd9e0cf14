#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "foundation/Bootstrap/GameStartup.h"
#include "foundation/Bootstrap/Startup.h"
#include "foundation/StateMachine/MonoStateMachine.h"
#include "tests/support/TestGame.h"

namespace {

std::vector<std::string> g_inits;

class InitRecorder : public StateMachine::Mono::MonoStateMachine {
public:
    void Init() override { g_inits.push_back(Name()); }
};

// "Startup" with the loader, "Game" with GameStartup and the machines the
// test asks for.
struct BootFixture : ::testing::Test {
    Testing::TestGame t;
    bool withGameSM = true;
    int gameLoads = 0;

    void SetUp() override {
        g_inits.clear();
        t.game().RegisterScene("Startup", [](Engine::Scene& s) { s.CreateObject("Startup")->AddComponent<Core::Startup>(); });
        t.game().RegisterScene("Game", [this](Engine::Scene& s) {
            ++gameLoads;
            auto* boot = s.CreateObject("GameStartup")->AddComponent<Core::GameStartup>();
            boot->AppSM = s.CreateObject("AppSM")->AddComponent<InitRecorder>();
            if (withGameSM) boot->GameSM = s.CreateObject("GameSM")->AddComponent<InitRecorder>();
            boot->GPSM = s.CreateObject("GPSM")->AddComponent<InitRecorder>();
        });
    }

    // Frames until "Game" has loaded once more; fails after `limit` frames.
    int FramesUntilGameLoads(int limit = 1000) {
        const int before = gameLoads;
        for (int frames = 1; frames <= limit; ++frames) {
            t.Step();
            if (gameLoads > before) return frames;
        }
        ADD_FAILURE() << "\"Game\" never loaded";
        return -1;
    }
};

TEST_F(BootFixture, LoaderWaitsThreeSecondsOfGameTimeThenGameInitsTheMachinesInOrder) {
    Testing::LogRecorder log;
    t.game().LoadSceneNow("Startup");
    const int64_t loadedAtMs = Engine::Time::GameTimeMs();
    FramesUntilGameLoads();
    EXPECT_GE(Engine::Time::GameTimeMs() - loadedAtMs, 3000);
    EXPECT_LE(Engine::Time::GameTimeMs() - loadedAtMs, 3000 + 17);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.6f);  // set when GameStartup was created
    EXPECT_TRUE(g_inits.empty());                        // Init waits for Start
    t.Step();
    EXPECT_EQ(g_inits, (std::vector<std::string>{"AppSM", "GameSM", "GPSM"}));
}

TEST_F(BootFixture, UnsetMachineIsSkippedWithAnInfoLine) {
    Testing::LogRecorder log;
    withGameSM = false;
    t.game().LoadSceneNow("Game");
    t.Step();
    EXPECT_EQ(g_inits, (std::vector<std::string>{"AppSM", "GPSM"}));
    EXPECT_TRUE(log.Contains("GameSM is not set"));
}

TEST_F(BootFixture, RestartWaitsThreeSecondsOfGameTimeAtTheNewScale) {
    t.game().LoadSceneNow("Game");
    t.Step();
    t.game().LoadScene("Startup");
    t.Step();  // the load happens at the end of this frame
    t.Step();  // the loader starts and begins its wait
    const int64_t startMs = Engine::Time::GameTimeMs();
    const int64_t startRealMs = Engine::Time::RealTimeMs();
    FramesUntilGameLoads();
    EXPECT_GE(Engine::Time::GameTimeMs() - startMs, 3000);
    EXPECT_LE(Engine::Time::GameTimeMs() - startMs, 3000 + 27);  // at most one frame of 1/60 s x 1.6
    EXPECT_GE(Engine::Time::RealTimeMs() - startRealMs, 1875);  // 3000 ms / 1.6
    EXPECT_LE(Engine::Time::RealTimeMs() - startRealMs, 1875 + 17);
}

}  // namespace
