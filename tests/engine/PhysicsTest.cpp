#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/core/Time.h"
#include "tests/support/TestGame.h"

using namespace Engine;

namespace {

// Records the contacts its object hears: "+other" on enter, "-other" on exit.
class ContactLog : public Component {
public:
    std::vector<std::string> seen;
    std::vector<int> layers;
    void OnCollisionEnter2D(const Collision2D& c) override {
        seen.push_back("+" + c.gameObject->name);
        layers.push_back(c.gameObject->layer);
    }
    void OnCollisionExit2D(const Collision2D& c) override { seen.push_back("-" + c.gameObject->name); }
};

struct PhysicsWorld : ::testing::Test {
    Testing::TestGame t;
    Scene& scene = t.scene();  // the scene at setup; stale once a test reloads it
    // The builders always work in the scene loaded now, so they stay valid after a reload.
    Scene& Active() { return t.scene(); }

    SceneObject* Floor(float y = 0, int layer = 9) {
        SceneObject* o = Active().CreateObject("Floor");
        o->layer = layer;
        o->transform.localPosition = {0, y, 0};
        Active().BeginBuild();
        o->AddComponent<EdgeCollider2D>()->points = {{-20, 0}, {0, 0}, {20, 0}};
        o->AddComponent<ContactLog>();
        Active().EndBuild();
        return o;
    }
    SceneObject* Ball(const std::string& name, Vec2 at, int layer = 0) {
        SceneObject* o = Active().CreateObject(name);
        o->layer = layer;
        o->transform.localPosition = {at.x, at.y, 0};
        Active().BeginBuild();
        o->AddComponent<Rigidbody2D>();
        o->AddComponent<CircleCollider2D>()->radius = 0.5f;
        o->AddComponent<ContactLog>();
        Active().EndBuild();
        return o;
    }
    SceneObject* Box(const std::string& name, Vec2 at, SceneObject* parent = nullptr) {
        SceneObject* o = Active().CreateObject(name, parent);
        o->transform.localPosition = {at.x, at.y, 0};
        Active().BeginBuild();
        o->AddComponent<Rigidbody2D>();
        o->AddComponent<BoxCollider2D>()->size = {1, 0.4f};
        Active().EndBuild();
        return o;
    }
};

TEST_F(PhysicsWorld, BodyFallsOntoEdgeFloorAndComesToRest) {
    Floor();
    SceneObject* ball = Ball("Ball", {3, 4});
    t.StepGameMs(3000);
    Vec3 p = ball->transform.Position();
    EXPECT_NEAR(p.y, 0.5f, 0.02f);  // resting on the floor by its radius
    EXPECT_NEAR(p.x, 3.0f, 0.01f);
    auto* rb = ball->GetComponent<Rigidbody2D>();
    EXPECT_NEAR(rb->Velocity().y, 0.0f, 0.01f);
    EXPECT_NEAR(rb->Mass(), 3.14159f * 0.25f, 1e-3f);  // density 1
}

TEST_F(PhysicsWorld, ContactsReachBothSidesAfterTheStepWithTheOtherObject) {
    SceneObject* floor = Floor();
    SceneObject* ball = Ball("Ball", {0, 0.7f});
    auto* ballLog = ball->GetComponent<ContactLog>();
    auto* floorLog = floor->GetComponent<ContactLog>();
    t.StepGameMs(500);
    ASSERT_EQ(ballLog->seen, std::vector<std::string>{"+Floor"});
    EXPECT_EQ(ballLog->layers, std::vector<int>{9});
    EXPECT_EQ(floorLog->seen, std::vector<std::string>{"+Ball"});
    // Rolling across the chain's middle vertex is still one contact.
    ball->GetComponent<Rigidbody2D>()->SetVelocity({-3, 0});
    t.StepGameMs(1000);
    EXPECT_EQ(ballLog->seen.size(), 1u);
    // Lifted off: one exit on each side.
    ball->GetComponent<Rigidbody2D>()->SetVelocity({0, 8});
    t.StepGameMs(200);
    EXPECT_EQ(ballLog->seen, (std::vector<std::string>{"+Floor", "-Floor"}));
    EXPECT_EQ(floorLog->seen, (std::vector<std::string>{"+Ball", "-Ball"}));
}

TEST_F(PhysicsWorld, LayerMatrixStopsContacts) {
    auto& physics = Physics2D::Get();
    physics.IgnoreLayerCollision(9, 3);
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(3, 9));
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(3, 8));
    EXPECT_THROW(physics.IgnoreLayerCollision(32, 0), std::out_of_range);
    Floor();
    SceneObject* ghost = Ball("Ghost", {-2, 1}, 3);
    SceneObject* solid = Ball("Solid", {2, 1}, 4);
    t.StepGameMs(1500);
    EXPECT_LT(ghost->transform.Position().y, -1.0f);  // fell through
    EXPECT_TRUE(ghost->GetComponent<ContactLog>()->seen.empty());
    EXPECT_NEAR(solid->transform.Position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsWorld, NoCollideGroupKeepsOneRagdollsPartsApart) {
    Floor();
    int group = Physics2D::Get().NewNoCollideGroup();
    SceneObject* a = Ball("A", {0, 1});
    SceneObject* b = Ball("B", {0.3f, 1.5f});
    a->GetComponent<Collider2D>()->SetGroupIndex(group);
    b->GetComponent<Collider2D>()->groupIndex = group;  // read at creation (next step)
    t.StepGameMs(1500);
    EXPECT_NEAR(a->transform.Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(b->transform.Position().y, 0.5f, 0.02f);  // overlapping, both on the floor
}

// A hanging arm: a box pinned to the world at its left end.
struct Hinge : PhysicsWorld {
    HingeJoint2D* joint = nullptr;
    SceneObject* arm = nullptr;
    void SetUp() override {
        SceneObject* base = scene.CreateObject("Base");
        base->transform.localPosition = {0, 5, 0};
        scene.BeginBuild();
        auto* rb = base->AddComponent<Rigidbody2D>();
        rb->bodyType = RigidbodyType2D::Static;
        base->AddComponent<BoxCollider2D>();
        arm = Box("Arm", {1, 5});
        arm->transform.localRotation = 30;  // the authored pose is tilted
        joint = arm->AddComponent<HingeJoint2D>();
        joint->connectedBody = rb;
        joint->anchor = {-0.5f, 0};
        joint->useLimits = true;
        joint->limits = {-45, 60};
        joint->useMotor = true;
        joint->motor = {0, 500};
        scene.EndBuild();
    }
};

TEST_F(Hinge, AngleIsZeroAtTheAuthoredPoseAndTheMotorDrivesToTheLimit) {
    t.StepGameMs(40);  // created in the first step; the motor at speed 0 holds the pose
    ASSERT_TRUE(joint->HasJoint());
    EXPECT_NEAR(joint->JointAngle(), 0.0f, 0.5f);
    joint->SetMotor({90, joint->Motor().maxMotorTorque});
    t.StepGameMs(300);
    EXPECT_GT(joint->JointAngle(), 10.0f);
    EXPECT_NEAR(joint->JointSpeed(), 90.0f, 5.0f);
    t.StepGameMs(1500);
    EXPECT_NEAR(joint->JointAngle(), 60.0f, 1.0f);
    EXPECT_NEAR(arm->transform.Rotation(), 30.0f - 60.0f, 1.5f);  // a positive angle turns it clockwise
    joint->SetMotor({-200, 500});
    t.StepGameMs(1500);
    EXPECT_NEAR(joint->JointAngle(), -45.0f, 1.0f);
    EXPECT_FLOAT_EQ(joint->Motor().motorSpeed, -200.0f);
}

TEST_F(PhysicsWorld, StaticFreezesAndDynamicResumes) {
    Floor(-50);
    SceneObject* ball = Ball("Ball", {0, 10});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->SetCenterOfMass({0.1f, 0});
    t.StepGameMs(500);
    float y = ball->transform.Position().y;
    ASSERT_LT(y, 9.5f);
    rb->SetBodyType(RigidbodyType2D::Static);
    t.StepGameMs(500);
    EXPECT_FLOAT_EQ(ball->transform.Position().y, y);
    EXPECT_EQ(rb->Velocity().y, 0.0f);
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    EXPECT_NEAR(rb->CenterOfMass().x, 0.1f, 1e-5f);  // survives the switches
    t.StepGameMs(300);
    EXPECT_LT(ball->transform.Position().y, y - 0.1f);
}

TEST_F(PhysicsWorld, KinematicBodyIgnoresGravityAndHoldsAJointedBody) {
    SceneObject* holder = Box("Holder", {0, 3});
    holder->GetComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    SceneObject* hanging = Box("Hanging", {1, 3});
    scene.BeginBuild();
    auto* j = hanging->AddComponent<HingeJoint2D>();
    j->connectedBody = holder->GetComponent<Rigidbody2D>();
    j->useLimits = true;  // limits {0, 0}: held rigidly
    scene.EndBuild();
    t.StepGameMs(1000);
    EXPECT_FLOAT_EQ(holder->transform.Position().y, 3.0f);
    EXPECT_NEAR(hanging->transform.Position().y, 3.0f, 0.05f);
}

TEST_F(PhysicsWorld, DestroyRemovesTheBodyAtTheEndOfTheFrame) {
    Floor();
    SceneObject* ball = Ball("Ball", {0, 0.6f});
    auto* floorLog = Floor(-30)->GetComponent<ContactLog>();
    t.StepGameMs(300);
    auto& physics = Physics2D::Get();
    EXPECT_EQ(physics.BodyCount(), 3u);
    Ref<Rigidbody2D> handle = ball->GetComponent<Rigidbody2D>();
    scene.Destroy(ball);
    EXPECT_EQ(physics.BodyCount(), 3u);  // still there until the frame ends
    scene.FlushDestroys();
    EXPECT_EQ(physics.BodyCount(), 2u);
    t.StepGameMs(200);  // nothing is delivered about the gone ball
    EXPECT_TRUE(floorLog->seen.empty());
    EXPECT_TRUE(handle == nullptr);
}

// A floor switched off leaves the world (a kept arena costs the steps
// nothing) and ends its touches as a removed body would; switched on again it
// is back where its object is now, with the same shape, and made again when
// its fields change while it is off.
TEST_F(PhysicsWorld, ASwitchedOffFloorLeavesTheWorldAndComesBackWhereItsObjectIs) {
    SceneObject* floor = Floor();
    SceneObject* ball = Ball("Ball", {0, 0.6f});
    auto* ballLog = ball->GetComponent<ContactLog>();
    t.StepGameMs(300);
    auto& physics = Physics2D::Get();
    ASSERT_EQ(ballLog->seen, std::vector<std::string>{"+Floor"});
    EXPECT_EQ(physics.BodyCount(), 2u);

    floor->SetActive(false);
    EXPECT_EQ(physics.BodyCount(), 1u);
    EXPECT_TRUE(floor->GetComponent<EdgeCollider2D>()->HasShapes());
    t.StepGameMs(100);
    EXPECT_EQ(ballLog->seen, (std::vector<std::string>{"+Floor", "-Floor"}));
    EXPECT_LT(ball->transform.Position().y, 0.5f);  // falling through where the floor was

    // Back 3 lower, under the falling ball: it lands on the floor's new place.
    floor->transform.localPosition = {0, -3, 0};
    floor->SetActive(true);
    EXPECT_EQ(physics.BodyCount(), 2u);
    t.StepGameMs(2000);
    EXPECT_NEAR(ball->transform.Position().y, -2.5f, 0.02f);
    EXPECT_EQ(ballLog->seen.back(), "+Floor");

    // Reshaped while off: it comes back as a slope the ball rolls down.
    floor->SetActive(false);
    auto* edge = floor->GetComponent<EdgeCollider2D>();
    edge->points = {{-20, 4}, {20, -4}};
    edge->Rebuild();
    EXPECT_EQ(physics.BodyCount(), 1u);
    floor->SetActive(true);
    t.StepGameMs(1000);
    EXPECT_GT(ball->transform.Position().x, 0.5f);
}

TEST_F(PhysicsWorld, SceneUnloadEmptiesTheWorld) {
    Floor();
    Ball("Ball", {0, 2});
    t.StepGameMs(40);
    EXPECT_EQ(Physics2D::Get().BodyCount(), 2u);
    t.game().LoadSceneNow("Test");
    EXPECT_EQ(Physics2D::Get().BodyCount(), 0u);
    Ball("Again", {0, 2});
    t.StepGameMs(40);
    EXPECT_EQ(Physics2D::Get().BodyCount(), 1u);
}

TEST_F(PhysicsWorld, TimeScaleDoublesTheStepsPerRealSecond) {
    Ball("Ball", {0, 100});
    auto& physics = Physics2D::Get();
    t.Step(1);
    int64_t before = physics.StepCount();
    t.Step(60);  // one real second on the virtual clock
    EXPECT_EQ(physics.StepCount() - before, 50);
    Time::SetTimeScale(2.0f);
    before = physics.StepCount();
    t.Step(60);
    EXPECT_EQ(physics.StepCount() - before, 100);
}

// Throws from its hook: the engine logs it and the other side still hears.
class ThrowingContact : public Component {
public:
    void OnCollisionEnter2D(const Collision2D&) override { throw std::runtime_error("boom"); }
};

TEST_F(PhysicsWorld, ChildColliderShapesTheParentsBodyAndBothObjectsHearItsContacts) {
    Floor();
    SceneObject* body = scene.CreateObject("Body");
    body->transform.localPosition = {0, 3, 0};
    body->transform.localRotation = 90;
    SceneObject* foot = scene.CreateObject("Foot", body);
    foot->transform.localPosition = {-1, 0, 0};  // one metre below the body once turned
    scene.BeginBuild();
    auto* rb = body->AddComponent<Rigidbody2D>();
    rb->mass = 2;
    rb->fixedRotation = true;
    auto* bodyLog = body->AddComponent<ContactLog>();
    foot->AddComponent<CircleCollider2D>()->radius = 0.25f;
    auto* footLog = foot->AddComponent<ContactLog>();
    foot->AddComponent<ThrowingContact>();
    scene.EndBuild();
    Testing::LogRecorder log;
    t.StepGameMs(2000);
    EXPECT_NEAR(body->transform.Position().y, 1.25f, 0.03f);  // resting on the child's circle
    EXPECT_NEAR(foot->transform.Position().y, 0.25f, 0.03f);
    EXPECT_NEAR(rb->Mass(), 2.0f, 1e-4f);
    EXPECT_EQ(footLog->seen, std::vector<std::string>{"+Floor"});
    EXPECT_EQ(bodyLog->seen, std::vector<std::string>{"+Floor"});
    EXPECT_TRUE(log.HasError("boom"));
}

TEST_F(PhysicsWorld, LongPolygonOutlinesAreSplitIntoConvexPieces) {
    Floor();
    SceneObject* wheel = scene.CreateObject("Wheel");
    wheel->transform.localPosition = {0, 2, 0};
    scene.BeginBuild();
    wheel->AddComponent<Rigidbody2D>();
    auto* poly = wheel->AddComponent<PolygonCollider2D>();
    for (int i = 0; i < 12; ++i) {
        float a = float(i) * 30.0f * kDegToRad;
        poly->points.push_back({std::cos(a), std::sin(a)});
    }
    scene.EndBuild();
    t.StepGameMs(2000);
    EXPECT_NEAR(wheel->transform.Position().y, 0.97f, 0.05f);  // a dodecagon of radius 1 on its side
    EXPECT_NEAR(wheel->GetComponent<Rigidbody2D>()->Mass(), 3.0f, 0.01f);  // area of the dodecagon
}

// Values Box2D would abort on are refused with an error; the world goes on.
TEST_F(PhysicsWorld, UnusableShapesAndValuesAreRefusedAndTheWorldGoesOn) {
    const float nan = std::nanf("");
    Floor();
    SceneObject* ball = Ball("Ball", {3, 2});
    SceneObject* flat = scene.CreateObject("Flat");
    SceneObject* lost = scene.CreateObject("Lost");
    lost->transform.localPosition = {nan, 1, 0};
    scene.BeginBuild();
    auto* line = flat->AddComponent<PolygonCollider2D>();
    line->points = {{0, 0}, {1, 1}, {2, 2}};  // all on one line
    lost->AddComponent<Rigidbody2D>();
    lost->AddComponent<BoxCollider2D>()->size = {nan, 1};
    auto* hinge = ball->AddComponent<HingeJoint2D>();
    hinge->useMotor = true;
    scene.EndBuild();
    Testing::LogRecorder log;
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->SetVelocity({nan, 0});
    rb->AddTorque(nan);
    hinge->SetMotor({nan, 10});
    t.StepGameMs(1500);
    for (const char* message : {"no area", "not a number; it starts at the origin", "velocity is not a number",
                                "torque is not a number", "are not usable"})
        EXPECT_TRUE(log.HasError(message)) << message;
    EXPECT_FALSE(line->HasShapes());
    EXPECT_TRUE(std::isfinite(ball->transform.Position().y));
    EXPECT_NEAR(ball->transform.Position().x, 3.0f, 0.01f);
}

TEST_F(PhysicsWorld, ShapesReportWorldPointsForDrawing) {
    SceneObject* o = scene.CreateObject("Plank");
    o->transform.localPosition = {2, 1, 0};
    o->transform.localRotation = 90;
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = {2, 1};
    auto pts = box->WorldPoints();
    ASSERT_EQ(pts.size(), 4u);
    EXPECT_NEAR(pts[0].x, 2.5f, 1e-5f);  // (-1, -0.5) turned by 90 degrees
    EXPECT_NEAR(pts[0].y, 0.0f, 1e-5f);
}

}  // namespace
