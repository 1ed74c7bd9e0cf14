// The frame loop: the order of one frame, fixed steps of 0.02 s of game
// time under a time scale, and scene loads by name.
#include <gtest/gtest.h>

#include "engine/core/Game.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "tests/engine/Probe.h"
#include "tests/support/TestGame.h"

using Engine::Time;
using Journal = std::vector<std::string>;

namespace {

Journal* g_journal = nullptr;

class Stepper : public Engine::Component {
public:
    int fixedSteps = 0;
    void FixedUpdate() override {
        ++fixedSteps;
        if (g_journal) g_journal->push_back("FixedUpdate");
    }
    void Update() override {
        if (g_journal) g_journal->push_back("Update");
    }
    void LateUpdate() override {
        if (g_journal) g_journal->push_back("LateUpdate");
    }
};

struct Recorder : Engine::FrameSystem {
    void FixedStep() override {
        if (g_journal) g_journal->push_back("FixedStep");
    }
    void AfterUpdate() override {
        if (g_journal) g_journal->push_back("AfterUpdate");
    }
    void OnSceneUnload() override {
        if (g_journal) g_journal->push_back("OnSceneUnload");
    }
};

}  // namespace

TEST(GameLoop, OneFrameRunsItsPhasesInOrder) {
    Journal j;
    Testing::TestGame t;
    t.game().GetOrAddSystem<Recorder>();
    t.scene().CreateObject("S")->AddComponent<Stepper>();
    t.Step(2);  // started; 10 ms in the fixed-step accumulator
    g_journal = &j;
    [](Journal& j) -> Engine::Task {
        co_await Engine::Frames(1);
        j.push_back("task");
        co_await Engine::EndOfFrame();
        j.push_back("EndOfFrame");
    }(j);
    t.Step();  // 20 ms: exactly one fixed step
    g_journal = nullptr;
    EXPECT_EQ(j, (Journal{"FixedUpdate", "FixedStep", "Update", "task", "LateUpdate", "AfterUpdate", "EndOfFrame"}));
}

TEST(GameLoop, FixedStepsAre20MsOfGameTimeUnderTheTimeScale) {
    Testing::TestGame t;
    auto* s = t.scene().CreateObject("S")->AddComponent<Stepper>();
    Time::SetTimeScale(1.6f);
    t.Step(61);  // one real second after the first frame
    EXPECT_EQ(Time::RealTimeMs(), 1000);
    EXPECT_EQ(Time::GameTimeMs(), 1600);
    EXPECT_EQ(s->fixedSteps, 80);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.6f / 60);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60);
}

TEST(GameLoop, LoadSceneReplacesTheSceneAtTheEndOfTheFrame) {
    Journal j;
    Testing::TestGame t;
    Testing::LogRecorder log;
    t.game().GetOrAddSystem<Recorder>();
    int builtB = 0;
    t.game().RegisterScene("B", [&](Engine::Scene& scene) {
        ++builtB;
        scene.CreateObject("InB");
    });
    auto* p = t.scene().CreateObject("Old")->AddComponent<Testing::Probe>();
    Engine::Ref<Testing::Probe> old = p;
    p->journal = &j;
    p->onUpdate = [&] { t.game().LoadScene("B"); };
    g_journal = &j;
    t.Step();
    g_journal = nullptr;
    // The old scene finished its frame, then went; the systems heard of it.
    EXPECT_EQ(j, (Journal{"Old.Start", "Old.Update", "Old.LateUpdate", "AfterUpdate", "OnSceneUnload", "Old.OnDisable",
                          "Old.OnDestroy"}));
    EXPECT_TRUE(old == nullptr);
    EXPECT_EQ(t.game().ActiveScene()->Name(), "B");
    EXPECT_NE(t.game().ActiveScene()->Find("InB"), nullptr);
    EXPECT_EQ(builtB, 1);
    EXPECT_TRUE(log.Contains("Loaded scene \"B\" at game time 0 ms"));
}

TEST(GameLoop, AnUnknownSceneNameIsAnErrorListingTheKnownOnes) {
    Testing::TestGame t;
    try {
        t.game().LoadScene("Gmae");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "unknown scene \"Gmae\" (registered: Test)");
    }
    EXPECT_EQ(t.game().ActiveScene()->Name(), "Test");
}
