// The camera follower's figures: where it settles with and without a target,
// the size a steady target speed settles on, and the size floor.
#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/render/Render.h"
#include "engine/physics/TemplatePool.h"
#include "engine/core/Time.h"
#include "foundation/Events/Channels.h"
#include "foundation/Events/Wire.h"
#include "services/Camera/CameraFollower.h"
#include "tests/support/TestGame.h"

namespace {

using Engine::Vec3;
using Services::CameraFollower;

// Moves its object along x at a steady speed, before the camera's late phase.
class Mover : public Engine::Component {
public:
    float speed = 0;  // units per game second
    void Update() override {
        GetTransform().localPosition.x += speed * Engine::Time::DeltaTime();
    }
};

// Camera and follower share one object and the target is another, so each test checks the follower
// through its own transform and camera. SetUp hands over no target and starts no following; a test
// does both itself.
class CameraFollowerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The time scale is static and outlives a test, so each one starts from normal speed.
        Engine::Time::SetTimeScale(1.0f);
        auto* obj = t.scene().CreateObject("Main Camera");
        // This is away from both resting places the tests expect, (1.5, 0, -10) without a target
        // and (3.5, 1, -10) with it, so reaching either takes a real move.
        obj->transform.localPosition = {-4, -3, -10};
        camera = obj->AddComponent<Engine::Camera>();
        camera->orthographicSize = 7;
        follower = obj->AddComponent<CameraFollower>();
        auto* targetObj = t.scene().CreateObject("Target");
        targetObj->transform.localPosition = {2, 1, 0};
        mover = targetObj->AddComponent<Mover>();
        target = &targetObj->transform;
        t.Step();
    }
    Vec3 CameraAt() const { return follower->GetTransform().Position(); }

    Testing::TestGame t;
    Engine::Camera* camera = nullptr;
    CameraFollower* follower = nullptr;
    Mover* mover = nullptr;
    Engine::Transform* target = nullptr;
};

void ExpectNear(Vec3 got, Vec3 want, float tolerance) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

TEST_F(CameraFollowerTest, NotFollowingSettlesOnTheOffsetFromTheOriginZoomedOut) {
    follower->TargetTransformCallback(target);  // a target alone is not followed
    t.StepGameMs(15000);
    ExpectNear(CameraAt(), {1.5f, 0, -10}, 1e-3f);
    EXPECT_NEAR(camera->orthographicSize, 10.0f, 1e-3f);
    EXPECT_FALSE(follower->IsFollowing());
}

TEST_F(CameraFollowerTest, FollowingTrailsTheTargetAndAResetGlidesBack) {
    follower->TargetTransformCallback(target);
    follower->StartCallback();
    t.Step();
    // One frame in, x must lie strictly between the start at -4 and the goal at 3.5, which is the
    // target's 2 plus the offset's 1.5. A camera that stood still or snapped to the goal fails.
    const Vec3 early = CameraAt();
    EXPECT_GT(early.x, -4.0f) << "the camera leaves for the target";
    EXPECT_LT(early.x, 3.5f) << "but does not jump there";
    t.StepGameMs(10000);
    ExpectNear(CameraAt(), {3.5f, 1, -10}, 1e-3f);

    follower->ResetAndStopCallback();
    t.StepGameMs(15000);
    ExpectNear(CameraAt(), {1.5f, 0, -10}, 1e-3f);
    EXPECT_NEAR(camera->orthographicSize, 10.0f, 1e-3f);
}

TEST_F(CameraFollowerTest, ASteadyTargetSpeedSettlesTheSize) {
    struct Case {
        float speed, size;
    };
    // Faster targets give a smaller view: 10 at rest, 7.5 at speed 0.5, and 5 at speed 1, where it
    // stops shrinking, since speed 2 gives 5 as well. The cases share one scene, so each starts
    // from the size and place the last one left.
    for (Case c : {Case{2.0f, 5.0f}, Case{1.0f, 5.0f}, Case{0.5f, 7.5f}, Case{0.0f, 10.0f}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed);
        mover->speed = c.speed;
        follower->TargetTransformCallback(target);
        follower->StartCallback();
        // The target never stops during this wait; at speed 2 it covers 40 units, so the speed is
        // measured while the camera is still trailing it.
        t.StepGameMs(20000);
        EXPECT_NEAR(follower->CurrentSpeed(), c.speed, 1e-2f);
        EXPECT_NEAR(camera->orthographicSize, c.size, 2e-2f);
        EXPECT_GE(camera->orthographicSize, follower->_minZoomIn);
    }
}

TEST_F(CameraFollowerTest, ASizeBelowOneIsResetToTheFloorOnTheNextUpdate) {
    for (float tiny : {0.5f, 0.0f, -3.0f}) {
        camera->orthographicSize = tiny;
        // Update is called directly, with no frame stepped, so no other phase can change the size
        // before it is read.
        follower->Update();
        EXPECT_EQ(camera->orthographicSize, follower->_minZoomIn) << "set to " << tiny;
    }
    camera->orthographicSize = 1.0f;  // 1 itself is left alone by the update
    follower->Update();
    EXPECT_EQ(camera->orthographicSize, 1.0f);
}

TEST_F(CameraFollowerTest, AFrameWithoutGameTimeLeavesSizeAndSpeedFinite) {
    follower->TargetTransformCallback(target);
    follower->StartCallback();
    t.StepGameMs(500);
    // Taken after half a second, far short of the 15 seconds other tests allow for settling, and
    // compared exactly after the pause.
    const float size = camera->orthographicSize;
    Engine::Time::SetTimeScale(0.0f);
    // At scale 0 these frames have a zero delta time, where a distance divided by time would be
    // 0/0. The exact comparisons below also catch that, as NaN equals nothing.
    t.Step(3);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(follower->CurrentSpeed(), 0.0f);
    EXPECT_EQ(camera->orthographicSize, size);
}

TEST_F(CameraFollowerTest, ADestroyedTargetReadsAsGoneAndTheCameraGoesHome) {
    follower->TargetTransformCallback(target);
    follower->StartCallback();
    t.StepGameMs(3000);
    // From here on target and mover point into a destroyed object and must not be used. No reset
    // is called, so the way home comes from the loss of the target alone.
    t.scene().Destroy(&target->Object());
    t.StepGameMs(15000);
    ExpectNear(CameraAt(), {1.5f, 0, -10}, 1e-3f);
    // Following cannot start again without a live target; a new one has to be handed over first.
    EXPECT_THROW(follower->StartCallback(), Engine::NullReferenceError);
}

TEST_F(CameraFollowerTest, ATargetInAKeptPairThatLeftPlayReadsAsGoneEvenWhenThePairComesBack) {
    // A round's pair is kept and switched off, not destroyed: to the camera it
    // must be gone all the same, before and after it is taken again.
    using Engine::TemplatePool;
    Engine::AssetDatabase::Instance().RegisterTemplate(
        "Prefabs/CameraTestPair", [](Engine::Scene& scene, Engine::SceneObject* parent) {
            Engine::SceneObject* root = scene.CreateObject("Pair", parent);
            // With the pair at the origin the arm is at (3, 1, 0), so following it settles at (3 +
            // 1.5, 1 + 0, 0 - 10) = (4.5, 1, -10).
            scene.CreateObject("Arm", root)->transform.localPosition = {3, 1, 0};
            return root;
        });
    TemplatePool pool;
    auto pair = pool.Take("Prefabs/CameraTestPair", t.scene(), {0, 0, 0});
    ASSERT_NE(pair.Get(), nullptr);
    follower->TargetTransformCallback(&pair.Get()->FindChild("Arm")->transform);
    follower->StartCallback();
    t.StepGameMs(15000);
    ExpectNear(CameraAt(), {4.5f, 1, -10}, 1e-3f);

    pool.Give(pair);
    pool.Retire();
    t.StepGameMs(15000);
    ExpectNear(CameraAt(), {1.5f, 0, -10}, 1e-3f);

    auto again = pool.Take("Prefabs/CameraTestPair", t.scene(), {0, 0, 0});
    // A count of one shows the second Take reused the first instance. With a fresh copy, the
    // checks below would say nothing about an old target coming back to life.
    ASSERT_EQ(pool.InstanceCount(), 1u) << "the kept pair came back";
    t.StepGameMs(15000);
    ExpectNear(CameraAt(), {1.5f, 0, -10}, 1e-3f);
    EXPECT_THROW(follower->StartCallback(), Engine::NullReferenceError);

    follower->TargetTransformCallback(&again.Get()->FindChild("Arm")->transform);  // the next match delivers it anew
    follower->StartCallback();
    t.StepGameMs(15000);
    ExpectNear(CameraAt(), {4.5f, 1, -10}, 1e-3f);
}

TEST_F(CameraFollowerTest, AskedForTheCameraItRaisesItsOwnTransform) {
    auto channel = std::make_shared<Core::Events::TransformGameEvent>();
    follower->_passCameraTrsGE = channel;
    Engine::Transform* heard = nullptr;
    t.scene().BeginBuild();
    Core::Events::Wire(channel).To(t.scene().CreateObject("Listener"), [&heard](Engine::Transform* tr) { heard = tr; });
    t.scene().EndBuild();
    // The listener is heard before the call returns: no frame is stepped between the request and
    // the check.
    follower->GetCameraCallback();
    EXPECT_EQ(heard, &follower->GetTransform());
}

TEST(SmoothDamp, StopsOnTheGoalInsteadOfOvershooting) {
    Vec3 velocity{};
    Vec3 at{0, 0, 0};
    const Vec3 goal{3, -2, 1};
    // 600 steps of 1/60 make 10 seconds, twenty times the smoothing time. The velocity is carried
    // from one call to the next.
    for (int i = 0; i < 600; ++i) {
        Vec3 next = Vec3::SmoothDamp(at, goal, velocity, 0.5f, 1.0f / 60);
        // The vectors to the goal before and after a step point the same way until the goal is
        // passed, when their product turns negative. The small tolerance absorbs rounding close to
        // the goal.
        EXPECT_GE((goal - at).Dot(goal - next), -1e-6f) << "step " << i << " passed the goal";
        at = next;
    }
    ExpectNear(at, goal, 1e-4f);
    // A huge step lands exactly on the goal with no velocity left.
    velocity = {50, 0, 0};
    // At speed 50 a 10 second step could run 500 units, yet the goal is 1 away.
    EXPECT_EQ(Vec3::SmoothDamp({0, 0, 0}, {1, 0, 0}, velocity, 0.1f, 10.0f), (Vec3{1, 0, 0}));
    EXPECT_EQ(velocity, Vec3{});
}

}  // namespace
