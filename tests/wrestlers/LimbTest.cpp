/*
 * Runs wrestler limbs in real physics and checks where they come to rest and which channels they
 * raise. The Pair fixture builds two mirrored wrestlers under one parent; its tests raise command
 * channels, let game time pass, then read joint angles, motor speeds, body types and the leg
 * views' flags. The parameterised LimbContacts test needs no rig and drops a ball carrying one
 * limb component onto a floor. Commands take effect as soon as they are raised, while stops and
 * restarts need frames to run, so checks before and after a step look at different things.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/physics/Physics.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/Events/GameEventListener.h"
#include "tests/support/TestGame.h"
#include "wrestlers/Rig/RigBuilder.h"

using namespace Engine;
using namespace Chars::MVVM::View;
using Chars::Rig::RigBuilder;
using Chars::Rig::Side;
using Chars::Rig::WrestlerRig;
using Core::Events::GameEvent;

namespace {

// The layer on which limbs report contact; the contact cases on layers 0, 3 and 10 expect no
// report.
constexpr int kGround = 9;

std::shared_ptr<GameEvent> Channel() { return std::make_shared<GameEvent>(); }

// Counts the raises of a channel through a real listener.
struct Counter {
    int count = 0;
    // The response captures this, so a Counter has to stay where it is while its channel can be
    // raised. Event is assigned before EndBuild, so the listener has its channel when the build
    // ends.
    void Attach(Scene& scene, const std::shared_ptr<GameEvent>& channel) {
        SceneObject* o = scene.CreateObject("Counter");
        scene.BeginBuild();
        auto* l = o->AddComponent<Core::Events::GameEventListener>();
        l->Event = channel;
        l->Response.Add([this] { ++count; });
        scene.EndBuild();
    }
};

// Turns a body with a torque every physics step while on.
class Pusher : public Component {
public:
    Rigidbody2D* target = nullptr;
    float torque = 0;
    void FixedUpdate() override {
        if (target && torque != 0) target->AddTorque(torque);
    }
};

// Presses a key during the frame's updates (it runs before the legs).
class KeyPresser : public Component {
public:
    bool press = false;
    void Update() override {
        if (!press) return;
        press = false;
        InputEvent e;
        e.type = InputEventType::KeyDown;
        e.key = SDLK_a;
        Input::Deliver(e);
    }
};

// One wrestler's own five channels. Open and Close raise the lower leg before the upper one, the
// same order in which CharsView sends its pair commands.
struct CommandChannels {
    std::shared_ptr<GameEvent> openUpper = Channel(), closeUpper = Channel(), openLower = Channel(),
                               closeLower = Channel(), release = Channel();
    void Open() {
        openLower->Raise("test");
        openUpper->Raise("test");
    }
    void Close() {
        closeLower->Raise("test");
        closeUpper->Raise("test");
    }
};

// A pair hanging from its kinematic arms above a floor on the ground layer.
struct Pair : ::testing::Test {
    Testing::TestGame t;
    Scene& scene = t.scene();
    KeyPresser* keys = nullptr;
    Pusher* pusher = nullptr;
    WrestlerRig right, left;
    CommandChannels rightCmd, leftCmd;
    std::shared_ptr<GameEvent> lock = Channel(), unlock = Channel();

    void SetUp() override {
        SceneObject* tools = scene.CreateObject("Tools");
        keys = tools->AddComponent<KeyPresser>();
        pusher = tools->AddComponent<Pusher>();
        SceneObject* floor = scene.CreateObject("Floor");
        floor->layer = kGround;
        scene.BeginBuild();
        // With height 1 and offset -0.5 the box spans y from -1 to 0, so the floor's surface is at
        // y = 0 and the pair's origin starts 1.5 above it.
        auto* box = floor->AddComponent<BoxCollider2D>();
        box->size = {40, 1};
        box->offset = {0, -0.5f};
        scene.EndBuild();

        SceneObject* pair = scene.CreateObject("Pair");
        pair->transform.localPosition = {0, 1.5f, 0};
        scene.BeginBuild();
        right = RigBuilder::BuildWrestler(scene, pair, CharType::Blue, Side::Right, RigBuilder::Offset(Side::Right));
        left = RigBuilder::BuildWrestler(scene, pair, CharType::Black, Side::Left, RigBuilder::Offset(Side::Left));
        // The pairs hold pointers, so the listeners are attached to the fixture's own rigs.
        // Commands are separate for the two wrestlers, while lock and unlock are shared: one raise
        // reaches both.
        for (auto [rig, cmd] : {std::pair{&right, &rightCmd}, std::pair{&left, &leftCmd}}) {
            RigBuilder::ListenCommands(*rig, cmd->openUpper, cmd->closeUpper, cmd->openLower, cmd->closeLower,
                                       cmd->release);
            RigBuilder::ListenLock(*rig, lock, unlock);
        }
        scene.EndBuild();
    }
    // The left wrestler mirrors the right, so its angles have the opposite sign. Multiplying by
    // this value lets one expectation serve both: a left hip closed at -80 gives -1 x -80 = 80.
    static float Sign(const WrestlerRig& r) { return r.side == Side::Right ? 1.0f : -1.0f; }
    std::vector<Rigidbody2D*> Bodies(const WrestlerRig& r) {
        return {r.head->GetComponent<Rigidbody2D>(), r.body->GetComponent<Rigidbody2D>(),
                r.arm->GetComponent<Rigidbody2D>(), r.upperLeg->GetComponent<Rigidbody2D>(),
                r.lowerLeg->GetComponent<Rigidbody2D>()};
    }
};

TEST_F(Pair, NewWrestlersFoldAtOnceAndOpenAndCloseReachTheStopAnglesOnBothSides) {
    t.StepGameMs(1500);
    for (const WrestlerRig* r : {&right, &left}) {
        SCOPED_TRACE(r->side == Side::Right ? "right" : "left");
        float s = Sign(*r);
        // Closed: the upper leg stopped at 80, the lower leg at 150 (signed by side).
        EXPECT_GE(s * r->hip->JointAngle(), 80.0f);
        EXPECT_TRUE(r->upperLegView->Done());
        EXPECT_EQ(r->hip->Motor().motorSpeed, 0.0f);
        EXPECT_LE(s * r->knee->JointAngle(), -149.0f);  // the stopped motor holds it there
        EXPECT_TRUE(r->lowerLegView->Done());
        EXPECT_FALSE(r->upperLegView->Opening());
    }
    rightCmd.Open();
    leftCmd.Open();
    // Opening turns hip and knee in opposite directions. On the right the hip goes from 80 down to
    // 0, hence -200, and the knee from -150 up to 0, hence 800; the left has both signs reversed.
    EXPECT_FLOAT_EQ(right.hip->Motor().motorSpeed, -200.0f);
    EXPECT_FLOAT_EQ(left.hip->Motor().motorSpeed, 200.0f);
    EXPECT_FLOAT_EQ(right.knee->Motor().motorSpeed, 800.0f);
    EXPECT_FLOAT_EQ(left.knee->Motor().motorSpeed, -800.0f);
    t.StepGameMs(1500);
    for (const WrestlerRig* r : {&right, &left}) {
        SCOPED_TRACE(r->side == Side::Right ? "right" : "left");
        float s = Sign(*r);
        EXPECT_LE(s * r->hip->JointAngle(), 0.0f);
        EXPECT_TRUE(r->upperLegView->Done());
        EXPECT_TRUE(r->upperLegView->Opening());
        EXPECT_EQ(r->hip->Motor().motorSpeed, 0.0f);
        EXPECT_GE(s * r->knee->JointAngle(), 0.0f);  // past the open stop, held by the limit
    }
    rightCmd.Close();
    leftCmd.Close();
    t.StepGameMs(1500);
    for (const WrestlerRig* r : {&right, &left}) {
        float s = Sign(*r);
        EXPECT_GE(s * r->hip->JointAngle(), 80.0f);
        EXPECT_LE(s * r->knee->JointAngle(), -150.0f);
    }
}

TEST_F(Pair, TheUpperLegRestartsWhenPushedBackAndHoldsItsEndPosition) {
    t.StepGameMs(1500);
    ASSERT_TRUE(right.upperLegView->Done());
    pusher->target = right.upperLeg->GetComponent<Rigidbody2D>();
    pusher->torque = 3000;  // against the closing turn, well over the motor's holding torque
    float pushed = 0;
    // Waits for the push to win: the loop ends when the hip is at 70 or below, or after 200
    // frames. Pushed keeps the last angle, and a value of 79 or more would mean the leg had barely
    // left its stop at 80.
    for (int i = 0; i < 200 && right.hip->JointAngle() > 70.0f; ++i) {
        t.Step();
        pushed = right.hip->JointAngle();
    }
    ASSERT_LT(pushed, 79.0f);
    // Restarted in the last direction: closing at +s x 10000.
    EXPECT_FALSE(right.upperLegView->Done());
    EXPECT_FLOAT_EQ(right.hip->Motor().motorSpeed, 200.0f);
    pusher->torque = 0;
    t.StepGameMs(1000);
    EXPECT_GE(right.hip->JointAngle(), 80.0f);
    EXPECT_TRUE(right.upperLegView->Done());
    EXPECT_EQ(right.hip->Motor().motorSpeed, 0.0f);
}

TEST_F(Pair, AnOpenCommandPastTheOpenStopStopsAtTheNextUpdate) {
    t.StepGameMs(1500);
    rightCmd.openUpper->Raise("test");
    t.StepGameMs(1500);
    ASSERT_LE(right.hip->JointAngle(), 0.0f);
    // The hip is already at or below 0, yet the command starts the motor regardless: Done is
    // cleared and the speed set at once. The stop angle is checked in the update, so one frame
    // later the motor is at rest again.
    rightCmd.openUpper->Raise("test");
    EXPECT_FALSE(right.upperLegView->Done());
    EXPECT_FLOAT_EQ(right.hip->Motor().motorSpeed, -200.0f);
    t.Step();
    EXPECT_TRUE(right.upperLegView->Done());
    EXPECT_EQ(right.hip->Motor().motorSpeed, 0.0f);
}

TEST_F(Pair, ALegOfNoKnownSideKeepsItsMotorButTakesTheFlags) {
    t.StepGameMs(1500);
    // Taken after the legs have folded, for comparison: with side value 7 the open command sets
    // the flags but must leave both speeds exactly as they were.
    const float upper = right.hip->Motor().motorSpeed, lower = right.knee->Motor().motorSpeed;
    right.upperLegView->_charType = static_cast<CharLegView::CharType>(7);
    right.lowerLegView->_charType = static_cast<CharLegView::CharType>(7);
    rightCmd.Open();
    EXPECT_TRUE(right.upperLegView->Opening());
    EXPECT_TRUE(right.lowerLegView->Opening());
    EXPECT_FALSE(right.upperLegView->Done());
    t.StepGameMs(500);  // inert: nothing restarts or stops the motors
    EXPECT_EQ(right.hip->Motor().motorSpeed, upper);
    EXPECT_EQ(right.knee->Motor().motorSpeed, lower);
    EXPECT_FALSE(right.upperLegView->Done());
}

// Unlike the upper leg, the lower leg stops its motor just for the first arrival. After that a
// commanded speed stays on, so the left knee is pressed against its joint limit: between -10 and 0
// when opened at -800, between 150 and 165 when closed at 800.
TEST_F(Pair, TheLowerLegLatchesAfterItsFirstStop) {
    t.StepGameMs(1500);
    ASSERT_TRUE(left.lowerLegView->Done());
    leftCmd.openLower->Raise("test");
    t.StepGameMs(1000);
    // Past its open stop (0) the motor keeps the open speed; the limit holds it.
    EXPECT_LE(left.knee->JointAngle(), 0.0f);
    EXPECT_GE(left.knee->JointAngle(), -10.0f) << "the knee's own limit stops it, it does not spin round";
    EXPECT_FLOAT_EQ(left.knee->Motor().motorSpeed, -800.0f);
    EXPECT_TRUE(left.lowerLegView->Opening());
    leftCmd.closeLower->Raise("test");
    t.StepGameMs(1000);
    EXPECT_FLOAT_EQ(left.knee->Motor().motorSpeed, 800.0f);
    EXPECT_GE(left.knee->JointAngle(), 150.0f);
    EXPECT_LE(left.knee->JointAngle(), 165.0f);
}

// Lock makes all five bodies Static, and unlock makes them all Dynamic instead of restoring what
// they were. The arms are Kinematic until released, so unlocking also lets the wrestlers drop
// without a release command.
TEST_F(Pair, LockFreezesEveryBodyAndUnlockFreesThemArmIncluded) {
    t.StepGameMs(200);
    lock->Raise("test");
    for (const WrestlerRig* r : {&right, &left})
        for (auto* rb : Bodies(*r)) EXPECT_EQ(rb->BodyType(), RigidbodyType2D::Static) << rb->Name();
    Vec3 head = right.head->transform.Position();
    t.StepGameMs(500);
    EXPECT_EQ(right.head->transform.Position(), head);
    unlock->Raise("test");  // the arms were never released
    for (const WrestlerRig* r : {&right, &left})
        for (auto* rb : Bodies(*r)) EXPECT_EQ(rb->BodyType(), RigidbodyType2D::Dynamic) << rb->Name();
    t.StepGameMs(300);
    EXPECT_LT(right.head->transform.Position().y, head.y - 0.1f);  // no longer held by the arm
}

TEST_F(Pair, ReleaseLetsTheArmFallAndTheWrestlersStandOnTheFloor) {
    t.StepGameMs(300);
    EXPECT_EQ(right.arm->GetComponent<Rigidbody2D>()->BodyType(), RigidbodyType2D::Kinematic);
    rightCmd.release->Raise("test");
    leftCmd.release->Raise("test");
    EXPECT_EQ(right.arm->GetComponent<Rigidbody2D>()->BodyType(), RigidbodyType2D::Dynamic);
    // Attached after the release but before another frame has run, so a landing during the fall is
    // counted.
    Counter rightTouch;
    rightTouch.Attach(scene, right.lowerLegView->_onGroundTouchGE);
    t.StepGameMs(2000);
    EXPECT_GE(rightTouch.count, 1);
    // A wrestler's own limbs do not collide; the two wrestlers do not overlap.
    EXPECT_GT(right.body->transform.Position().x, left.body->transform.Position().x);
}

TEST_F(Pair, TheADiagnosticWritesTwoLinesPerLeg) {
    t.StepGameMs(1500);
    // Created after the legs have settled, so it holds the lines of the one frame with the key
    // press: two for each of four legs make 8.
    Testing::LogRecorder log;
    keys->press = true;
    t.Step();
    EXPECT_TRUE(log.Contains("Status, _done?:true _opening?:false"));
    for (const char* line : {"RightCharUpperLeg_JointAngle:", "LeftCharUpperLeg_JointAngle:",
                             "RightCharLowerLeg_JointAngle:", "LeftCharLowerLeg_JointAngle:"})
        EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_TRUE(log.Contains("motorSpeed?:0"));
    EXPECT_EQ(log.infos.size(), 8u);
}

// One limb component on a ball, dropped twice onto a floor of some layer.
struct ContactCase {
    const char* limb;
    int floorLayer;
    int expectedTouches;
    int expectedUntouches;
};

class LimbContacts : public ::testing::TestWithParam<ContactCase> {};

TEST_P(LimbContacts, ReportGroundContactsAsEachLimbShould) {
    const ContactCase& c = GetParam();
    Testing::TestGame t;
    Scene& scene = t.scene();
    SceneObject* floor = scene.CreateObject("Floor");
    floor->layer = c.floorLayer;
    SceneObject* ball = scene.CreateObject("Limb");
    ball->layer = 8;
    ball->transform.localPosition = {0, 1, 0};
    auto touch = Channel(), untouch = Channel();
    scene.BeginBuild();
    // The ball's centre starts at y = 1 and its radius is 0.3, so it falls about 0.7 before
    // touching this edge at y = 0.
    floor->AddComponent<EdgeCollider2D>()->points = {{-10, 0}, {10, 0}};
    auto* rb = ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->radius = 0.3f;
    std::string limb = c.limb;
    CharHeadView* head = nullptr;
    if (limb == "head") {
        head = ball->AddComponent<CharHeadView>();
        head->_smashedGE = touch;
    } else if (limb == "body") {
        ball->AddComponent<CharBodyView>()->_touchGroundGE = touch;
    } else {
        auto* leg = ball->AddComponent<CharLowerLegView>();
        leg->_onGroundTouchGE = touch;
        leg->_onGroundUnTouchGE = untouch;
    }
    scene.EndBuild();
    Counter touches, untouches;
    touches.Attach(scene, touch);
    // Just the lower leg is given the untouch channel, so for head and body this count has to stay
    // 0.
    untouches.Attach(scene, untouch);
    t.StepGameMs(1000);  // lands and rests: one contact, however long it lasts
    rb->SetVelocity({0, 5});
    t.StepGameMs(1500);  // up and down again
    EXPECT_EQ(touches.count, c.expectedTouches);
    EXPECT_EQ(untouches.count, c.expectedUntouches);
    if (head) {
        EXPECT_EQ(head->IsTriggered(), c.expectedTouches == 1);
    }
}

// On the ground layer two landings give body and lowerLeg 2 touches each. The head reports 1,
// since it triggers once and stays triggered. The lower leg has 1 untouch, from the jump between
// the landings, as it ends at rest on the floor.
INSTANTIATE_TEST_SUITE_P(Limbs, LimbContacts,
                         ::testing::Values(ContactCase{"head", kGround, 1, 0}, ContactCase{"body", kGround, 2, 0},
                                           ContactCase{"lowerLeg", kGround, 2, 1}, ContactCase{"head", 3, 0, 0},
                                           ContactCase{"body", 0, 0, 0}, ContactCase{"lowerLeg", 10, 0, 0}),
                         [](const auto& info) {
                             // GoogleTest needs unique names made of plain word characters; limb
                             // plus layer gives, for example, headOnLayer9.
                             return std::string(info.param.limb) + "OnLayer" + std::to_string(info.param.floorLayer);
                         });

}  // namespace
