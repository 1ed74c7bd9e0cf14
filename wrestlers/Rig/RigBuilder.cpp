/*
 * Turns a RigConfig into scene objects: five limbs under one root, four hinges between them, and a
 * component on each limb whose channel feeds the root's CharView. One set of values serves both
 * wrestlers, because positions and angles from the config pass through a Mirror before use.
 * BuildWrestler has to run first, since ListenCommands and ListenLock work on the pointers in the
 * WrestlerRig it returns. Within it, limbs come before the joints and components placed on them,
 * and each transform channel exists before the root listener that subscribes to it.
 */
#include "wrestlers/Rig/RigBuilder.h"

#include <cmath>
#include <functional>
#include <string>

#include "foundation/Events/Channels.h"
#include "foundation/Events/GameEventListener.h"
#include "foundation/Events/PrivateChannel.h"
#include "wrestlers/Rig/LimbRenderer.h"

namespace Chars::Rig {

namespace {
using Engine::Vec2;
using namespace Chars::MVVM::View;

// The authored values are for the right wrestler; the left one is mirrored in x.
struct Mirror {
    // 1 for the right wrestler and -1 for the left; any other magnitude would also scale the
    // lengths and angles.
    float sx;
    Vec2 operator()(Vec2 p) const { return {p.x * sx, p.y}; }
    // A reflection in x reverses the sense of rotation, so the upper leg's 56.8 degrees become
    // -56.8 on the left.
    float Angle(float degrees) const { return degrees * sx; }
};

// Converts a point from the wrestler's frame to a limb's own frame by subtracting the limb's
// position and turning by minus its angle. For the built-in hip anchor (-0.108, 0.892) and the
// upper leg at (0.19, 0.697) turned 56.8 degrees, the difference is (-0.298, 0.195) and the result
// about (0, 0.356): the middle of the top edge of a box 0.712 high.
Vec2 ToLocal(Vec2 worldInWrestler, Vec2 limbPos, float limbDegrees) {
    Vec2 d = worldInWrestler - limbPos;
    float a = -limbDegrees * Engine::kDegToRad, c = std::cos(a), s = std::sin(a);
    return {d.x * c - d.y * s, d.x * s + d.y * c};
}

struct LimbBuild {
    Engine::SceneObject* object;
    Engine::Rigidbody2D* rb;
};

// The limb becomes a direct child of the root, not of the limb it hangs from, so its configured
// position and angle are in the wrestler's frame and only the joints tie the limbs together.
LimbBuild MakeLimb(Engine::Scene& scene, Engine::SceneObject* root, const char* name, const LimbConfig& cfg,
                   const Mirror& m, const RigConfig& config, int group, ::CharType colour, int order) {
    Engine::SceneObject* o = scene.CreateObject(name, root);
    o->layer = config.wrestlerLayer;
    Vec2 p = m(cfg.position);
    o->transform.localPosition = {p.x, p.y, 0};
    o->transform.localRotation = m.Angle(cfg.angle);
    auto* rb = o->AddComponent<Engine::Rigidbody2D>();
    rb->mass = cfg.mass;
    rb->angularDrag = cfg.angularDrag;
    rb->linearDrag = cfg.linearDrag;
    Engine::Collider2D* collider = nullptr;
    if (cfg.shape == LimbConfig::Shape::Circle) {
        auto* c = o->AddComponent<Engine::CircleCollider2D>();
        c->radius = cfg.radius;
        collider = c;
    } else if (cfg.shape == LimbConfig::Shape::Polygon) {
        auto* poly = o->AddComponent<Engine::PolygonCollider2D>();
        // An outline can be lopsided, so its points are mirrored, while a box or circle is
        // symmetric and keeps its size as given. The lower leg's corner at x 0.313 lands at -0.313
        // on the left, and the winding of the outline reverses with it.
        for (Vec2 q : cfg.points) poly->points.push_back(m(q));
        collider = poly;
    } else {
        auto* b = o->AddComponent<Engine::BoxCollider2D>();
        b->size = cfg.size;
        collider = b;
    }
    collider->friction = cfg.friction;
    collider->restitution = cfg.restitution;
    collider->groupIndex = group;
    auto* look = o->AddComponent<LimbRenderer>();
    look->colour = colour;
    look->order = order;
    // The opposite sign to the mirror: -1 for the right wrestler, who looks towards negative x,
    // and 1 for the left.
    look->facing = -m.sx;
    return {o, rb};
}

// The marker is a child of the limb, so it follows the limb's movement. Flipping x in the limb's
// frame is enough, because the limb's angle is already negated and the two together give the
// mirror image of the authored point.
Engine::SceneObject* CenterOfMassMarker(Engine::Scene& scene, Engine::SceneObject* limb, const LimbConfig& cfg,
                                        const Mirror& m) {
    Engine::SceneObject* marker = scene.CreateObject("CenterOfMass", limb);
    Vec2 c = m(cfg.centerOfMass);
    marker->transform.localPosition = {c.x, c.y, 0};
    return marker;
}

// Puts a hinge on the first limb and connects it to the second. The LimbConfig must be the first
// limb's, because the anchor is converted into that limb's frame.
Engine::HingeJoint2D* Join(const LimbBuild& limb, const LimbBuild& to, const LimbConfig& limbCfg,
                           const JointConfig& joint, const Mirror& m) {
    auto* h = limb.object->AddComponent<Engine::HingeJoint2D>();
    h->connectedBody = to.rb;
    // Anchor, position and angle are all mirrored before the conversion, matching the pose
    // MakeLimb gave the limb. Leaving one unmirrored would move the left wrestler's anchor off its
    // place.
    h->anchor = ToLocal(m(joint.anchor), m(limbCfg.position), m.Angle(limbCfg.angle));
    h->useLimits = true;
    float lo = m.Angle(joint.lower), hi = m.Angle(joint.upper);
    // Mirroring negates the limits and so swaps their order. The hip's -30 to 91.7 becomes 30 and
    // -91.7 on the left, which is sorted back to -91.7 to 30.
    h->limits = {std::min(lo, hi), std::max(lo, hi)};
    h->motor = {0, joint.maxMotorTorque};
    return h;
}

// Adds one listener to the object for one channel. A null channel adds nothing, so a caller can
// leave out commands it does not need.
template <class Raise>
void Listen(Engine::SceneObject* on, std::shared_ptr<Core::Events::GameEvent> channel, Raise fn) {
    if (!channel) return;
    auto* l = on->AddComponent<Core::Events::GameEventListener>();
    l->Event = std::move(channel);
    l->Response.Add(std::move(fn));
}

// Routes a transform channel to one CharView method. The handler keeps the raw view pointer, so
// the view must live as long as the listener can be raised; here both sit on the same root object.
Core::Events::TransformGameEventListener* PassTo(Engine::SceneObject* root,
                                                 std::shared_ptr<Core::Events::TransformGameEvent> channel,
                                                 CharView* view, void (CharView::*callback)(Engine::Transform*)) {
    auto* l = root->AddComponent<Core::Events::TransformGameEventListener>();
    l->Event = std::move(channel);
    l->Response.Add([view, callback](Engine::Transform* t) { (view->*callback)(t); });
    return l;
}
}  // namespace

Vec2 RigBuilder::Offset(Side side, const RigConfig& config) {
    return {side == Side::Right ? config.halfSpacing : -config.halfSpacing, 0};
}

// Fields are filled in after each AddComponent, so the whole assembly stays between BeginBuild and
// EndBuild. An added early return would have to close the build as well.
WrestlerRig RigBuilder::BuildWrestler(Engine::Scene& scene, Engine::SceneObject* parent, ::CharType colour, Side side,
                                      Vec2 position, const RigConfig& config) {
    scene.BeginBuild();
    WrestlerRig rig;
    rig.side = side;
    rig.colour = colour;
    const Mirror m{side == Side::Right ? 1.0f : -1.0f};
    // Taken once per wrestler and given to all five limbs. Asking for a group per limb would let
    // overlapping neighbours, such as body and upper leg, push against each other.
    const int group = Engine::Physics2D::Get().NewNoCollideGroup();

    rig.root = scene.CreateObject(std::string(ToString(colour)) + "Char", parent);
    rig.root->layer = config.wrestlerLayer;
    rig.root->transform.localPosition = {position.x, position.y, 0};
    rig.view = rig.root->AddComponent<CharView>();

    // Legs first in drawing order, the arm in front.
    LimbBuild lower = MakeLimb(scene, rig.root, "LowerLeg", config.lowerLeg, m, config, group, colour, 100);
    LimbBuild upper = MakeLimb(scene, rig.root, "UpperLeg", config.upperLeg, m, config, group, colour, 101);
    LimbBuild body = MakeLimb(scene, rig.root, "Body", config.body, m, config, group, colour, 102);
    LimbBuild head = MakeLimb(scene, rig.root, "Head", config.head, m, config, group, colour, 103);
    LimbBuild arm = MakeLimb(scene, rig.root, "Arm", config.arm, m, config, group, colour, 104);
    head.object->GetComponent<LimbRenderer>()->face = true;
    rig.head = head.object;
    rig.body = body.object;
    rig.arm = arm.object;
    rig.upperLeg = upper.object;
    rig.lowerLeg = lower.object;

    // Each hinge belongs to the outer limb and points inwards: lower leg to upper leg, and upper
    // leg, head and arm to the body. The body therefore owns no hinge itself.
    rig.hip = Join(upper, body, config.upperLeg, config.hip, m);
    rig.knee = Join(lower, upper, config.lowerLeg, config.knee, m);
    rig.neck = Join(head, body, config.head, config.neck, m);
    rig.shoulder = Join(arm, body, config.arm, config.shoulder, m);

    const auto legSide = side == Side::Right ? CharLegView::CharType::Right : CharLegView::CharType::Left;
    auto channel = [](const Engine::Component& owner, const char* field) {
        return Core::Events::PrivateChannel<Core::Events::TransformGameEvent>(owner, field);
    };

    rig.headView = head.object->AddComponent<CharHeadView>();
    rig.headView->_passCharHeadTransformGE = channel(*rig.headView, "_passCharHeadTransformGE");
    rig.headView->_smashedGE = Core::Events::PrivateChannel(*rig.headView, "_smashedGE");
    rig.headView->_groundLayerIndex = config.groundLayer;

    rig.bodyView = body.object->AddComponent<CharBodyView>();
    rig.bodyView->_passCharBodyTransformGE = channel(*rig.bodyView, "_passCharBodyTransformGE");
    rig.bodyView->_touchGroundGE = Core::Events::PrivateChannel(*rig.bodyView, "_touchGroundGE");
    rig.bodyView->_groundLayerIndex = config.groundLayer;
    // The view's marker stays untouched when the config has no centre of mass. Only the body and
    // the two leg parts get markers.
    if (config.body.hasCenterOfMass) rig.bodyView->_centerOfMass = CenterOfMassMarker(scene, body.object, config.body, m);

    rig.armView = arm.object->AddComponent<CharArmView>();
    rig.armView->_rb = arm.rb;
    rig.armView->_passCharArmTransformGE = channel(*rig.armView, "_passCharArmTransformGE");

    rig.upperLegView = upper.object->AddComponent<CharUpperLegView>();
    rig.upperLegView->_passCharUpperLegTransformGE = channel(*rig.upperLegView, "_passCharUpperLegTransformGE");
    rig.upperLegView->_charType = legSide;
    if (config.upperLeg.hasCenterOfMass)
        rig.upperLegView->_centerOfMass = CenterOfMassMarker(scene, upper.object, config.upperLeg, m);

    rig.lowerLegView = lower.object->AddComponent<CharLowerLegView>();
    rig.lowerLegView->_passCharLowerLegTransformGE = channel(*rig.lowerLegView, "_passCharLowerLegTransformGE");
    rig.lowerLegView->_onGroundTouchGE = Core::Events::PrivateChannel(*rig.lowerLegView, "_onGroundTouchGE");
    rig.lowerLegView->_onGroundUnTouchGE = Core::Events::PrivateChannel(*rig.lowerLegView, "_onGroundUnTouchGE");
    rig.lowerLegView->_charType = legSide;
    rig.lowerLegView->_groundLayerIndex = config.groundLayer;
    if (config.lowerLeg.hasCenterOfMass)
        rig.lowerLegView->_centerOfMass = CenterOfMassMarker(scene, lower.object, config.lowerLeg, m);

    // The limbs hand their transforms to this wrestler's CharView only.
    PassTo(rig.root, rig.headView->_passCharHeadTransformGE, rig.view, &CharView::HeadTrsCallback);
    PassTo(rig.root, rig.bodyView->_passCharBodyTransformGE, rig.view, &CharView::BodyTrsCallback);
    PassTo(rig.root, rig.armView->_passCharArmTransformGE, rig.view, &CharView::ArmTrsCallback);
    PassTo(rig.root, rig.upperLegView->_passCharUpperLegTransformGE, rig.view, &CharView::UpperLegTrsCallback);
    PassTo(rig.root, rig.lowerLegView->_passCharLowerLegTransformGE, rig.view, &CharView::LowerLegTrsCallback);
    scene.EndBuild();
    return rig;
}

// Needs a rig filled by BuildWrestler, as the root is dereferenced at once. Each listener sits on
// the limb it commands, and null channels are skipped one by one.
void RigBuilder::ListenCommands(const WrestlerRig& rig, std::shared_ptr<Core::Events::GameEvent> openUpperLeg,
                                std::shared_ptr<Core::Events::GameEvent> closeUpperLeg,
                                std::shared_ptr<Core::Events::GameEvent> openLowerLeg,
                                std::shared_ptr<Core::Events::GameEvent> closeLowerLeg,
                                std::shared_ptr<Core::Events::GameEvent> releaseArm) {
    rig.root->GetScene().BeginBuild();
    // The handlers capture these component pointers by value, not the rig, which may be gone by
    // the time a command is raised.
    auto* upper = rig.upperLegView;
    auto* lower = rig.lowerLegView;
    auto* arm = rig.armView;
    Listen(rig.upperLeg, std::move(openUpperLeg), [upper] { upper->OnCharOpenJointCallback(); });
    Listen(rig.upperLeg, std::move(closeUpperLeg), [upper] { upper->OnCharCloseJointCallback(); });
    Listen(rig.lowerLeg, std::move(openLowerLeg), [lower] { lower->OnCharOpenJointCallback(); });
    Listen(rig.lowerLeg, std::move(closeLowerLeg), [lower] { lower->OnCharCloseJointCallback(); });
    Listen(rig.arm, std::move(releaseArm), [arm] { arm->OnReleaseCharArmCallback(); });
    rig.root->GetScene().EndBuild();
}

// Both listeners go on the root beside the CharView they call. As in ListenCommands, a null
// channel is skipped and the rig must already be built.
void RigBuilder::ListenLock(const WrestlerRig& rig, std::shared_ptr<Core::Events::GameEvent> lockChars,
                            std::shared_ptr<Core::Events::GameEvent> unlockChars) {
    rig.root->GetScene().BeginBuild();
    auto* view = rig.view;
    Listen(rig.root, std::move(lockChars), [view] { view->LockCharCallback(); });
    Listen(rig.root, std::move(unlockChars), [view] { view->UnlockCharCallback(); });
    rig.root->GetScene().EndBuild();
}

}  // namespace Chars::Rig
