// A hit-stop holds the fixed phase (physics and FixedUpdate) for whole steps
// while game time, delays and frames run on, and then lets the physics resume.
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "tests/support/TestGame.h"

using namespace Engine;

namespace {

class FixedCounter : public Component {
public:
    int steps = 0;
    int64_t delayDoneMs = -1;
    void FixedUpdate() override { ++steps; }
    Task WaitGameMs(int ms) {
        co_await Delay(ms);
        delayDoneMs = Time::GameTimeMs();
    }
};

struct FallRun {
    int steps = 0;         // fixed steps in the 30 frames after the hold began
    int heldFrames = 0;    // frames that ended with the hold still on
    float movedHeld = 0;   // how far the ball fell in those frames
    float heightLater = 0;
    int64_t delayDoneMs = -1;
};

// A ball falls for half a second; then (when `hold` > 0) the fixed phase is
// held, a 300 ms delay starts at the same moment, and 30 frames are played.
FallRun Fall(int hold) {
    Testing::TestGame t;
    Time::SetTimeScale(1.6f);
    Scene& s = t.scene();
    SceneObject* ball = s.CreateObject("Ball");
    ball->transform.localPosition = {0, 10, 0};
    s.BeginBuild();
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->radius = 0.5f;
    auto* counter = ball->AddComponent<FixedCounter>();
    s.EndBuild();
    t.StepGameMs(500);
    const int stepsBefore = counter->steps;
    t.game().HoldFixedSteps(hold);
    counter->WaitGameMs(300);
    FallRun r;
    for (int frame = 0; frame < 30; ++frame) {
        const float y = ball->transform.Position().y;
        t.Step();
        if (t.game().HeldFixedSteps() == 0) continue;
        ++r.heldFrames;
        r.movedHeld += y - ball->transform.Position().y;
    }
    r.heightLater = ball->transform.Position().y;
    r.steps = counter->steps - stepsBefore;
    r.delayDoneMs = counter->delayDoneMs;
    return r;
}

TEST(HitStop, PhysicsHoldsForItsStepsThenResumesWhileGameTimeRunsOn) {
    const FallRun unheld = Fall(0);
    const FallRun held = Fall(6);  // 120 ms of game time: 75 ms of real time at 1.6
    EXPECT_GE(held.heldFrames, 3);
    EXPECT_EQ(held.movedHeld, 0.0f) << "the ball stood still during the hold";
    EXPECT_EQ(unheld.steps - held.steps, 6) << "exactly the held steps were left out";
    EXPECT_GT(held.steps, 30) << "and the physics ran again after it";
    EXPECT_GT(held.heightLater, unheld.heightLater) << "the held ball is behind the free one";
    EXPECT_EQ(held.delayDoneMs, unheld.delayDoneMs) << "game-time delays are not stretched by the hold";
    EXPECT_GT(unheld.delayDoneMs, 0);
}

TEST(HitStop, ASceneLoadEndsAHoldAndAShorterHoldDoesNotCutALongerOne) {
    Testing::TestGame t;
    t.game().HoldFixedSteps(8);
    t.game().HoldFixedSteps(3);
    EXPECT_EQ(t.game().HeldFixedSteps(), 8);
    t.game().RegisterScene("Other", [](Scene&) {});
    t.game().LoadSceneNow("Other");
    EXPECT_EQ(t.game().HeldFixedSteps(), 0);
}

}  // namespace
