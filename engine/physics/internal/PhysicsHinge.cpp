#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/internal/PhysicsInternal.h"

namespace Engine {

namespace {

// Box2D 2.4 keeps a revolute joint's impulses from its last step to
// warm-start the next one, holds them protected and offers no call that drops
// all of them (EnableLimit clears only the limit's, and only on a change).
// Remaking the joint would move it in the world's joint list and so change
// the solver's order. A pointer to a protected member, taken through a
// derived class, reaches them without touching the joint otherwise.
struct RevoluteImpulses : b2RevoluteJoint {
    static void Clear(b2RevoluteJoint* joint) {
        joint->*(&RevoluteImpulses::m_impulse) = b2Vec2_zero;
        joint->*(&RevoluteImpulses::m_motorImpulse) = 0.0f;
        joint->*(&RevoluteImpulses::m_lowerImpulse) = 0.0f;
        joint->*(&RevoluteImpulses::m_upperImpulse) = 0.0f;
    }
};

}  // namespace

void HingeJoint2D::Awake() {
    _physics = &Physics2D::Get();
    _physics->_pendingJoints.push_back(this);
}

// Box2D's joint angle is angle(B) - angle(A) - reference. The connected body
// is B and this body A, so the angle grows as this body turns clockwise
// relative to the connected one, and a positive motor speed turns it that way.
void HingeJoint2D::CreateJoint() {
    if (_joint || !_physics) return;
    Rigidbody2D* own = AttachedRigidbody();
    b2Body* bodyA = own ? own->EnsureBody() : nullptr;
    if (!bodyA) {
        Log::Error("hinge joint on \"{}\" has no Rigidbody2D on its object; it does nothing", Name());
        return;
    }
    b2Body* bodyB = nullptr;
    if (Rigidbody2D* other = connectedBody.Get()) bodyB = other->EnsureBody();
    if (!bodyB) bodyB = _physics->GroundBody();
    if (bodyA == bodyB) {
        Log::Error("hinge joint on \"{}\" connects its body to itself; it does nothing", Name());
        return;
    }
    auto finite = [](float v) { return std::isfinite(v); };
    if (!finite(anchor.x) || !finite(anchor.y) || !finite(connectedAnchor.x) || !finite(connectedAnchor.y) ||
        !finite(limits.min) || !finite(limits.max) || !finite(motor.motorSpeed) || !finite(motor.maxMotorTorque)) {
        Log::Error("hinge joint on \"{}\" has an anchor, limit or motor value that is not a number; it does nothing",
                   Name());
        return;
    }
    b2RevoluteJointDef def;
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.localAnchorA.Set(anchor.x, anchor.y);
    if (autoConfigureConnectedAnchor) {
        def.localAnchorB = bodyB->GetLocalPoint(bodyA->GetWorldPoint(def.localAnchorA));
        connectedAnchor = {def.localAnchorB.x, def.localAnchorB.y};
    } else {
        def.localAnchorB.Set(connectedAnchor.x, connectedAnchor.y);
    }
    def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
    def.collideConnected = enableCollision;
    def.enableLimit = useLimits;
    def.lowerAngle = std::min(limits.min, limits.max) * kDegToRad;
    def.upperAngle = std::max(limits.min, limits.max) * kDegToRad;
    def.enableMotor = useMotor;
    def.motorSpeed = motor.motorSpeed * kDegToRad;
    def.maxMotorTorque = std::max(motor.maxMotorTorque, 0.0f);
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _joint = static_cast<b2RevoluteJoint*>(_physics->World().CreateJoint(&def));
    _physics->_joints.push_back(this);
}

void HingeJoint2D::OnDestroy() {
    if (!_physics) return;
    std::erase(_physics->_pendingJoints, this);
    if (_joint) {
        std::erase(_physics->_joints, this);
        _physics->World().DestroyJoint(std::exchange(_joint, nullptr));
    }
    _physics = nullptr;
}

void HingeJoint2D::Detach() {
    if (_physics) std::erase(_physics->_joints, this);
    _joint = nullptr;
}

void HingeJoint2D::SetMotor(JointMotor2D m) {
    if (!std::isfinite(m.motorSpeed) || !std::isfinite(m.maxMotorTorque) || m.maxMotorTorque < 0) {
        Log::Error("hinge joint on \"{}\": motor speed {} and torque {} are not usable; ignored", Name(), m.motorSpeed,
                   m.maxMotorTorque);
        return;
    }
    motor = m;
    if (!_joint) return;
    _joint->SetMotorSpeed(m.motorSpeed * kDegToRad);
    _joint->SetMaxMotorTorque(m.maxMotorTorque);
}

void HingeJoint2D::SetUseMotor(bool on) {
    useMotor = on;
    if (_joint) _joint->EnableMotor(on);
}

void HingeJoint2D::SetUseLimits(bool on) {
    useLimits = on;
    if (_joint) _joint->EnableLimit(on);
}

void HingeJoint2D::SetLimits(JointAngleLimits2D l) {
    if (!std::isfinite(l.min) || !std::isfinite(l.max)) {
        Log::Error("hinge joint on \"{}\": limits {} .. {} are not numbers; ignored", Name(), l.min, l.max);
        return;
    }
    limits = l;
    if (_joint) _joint->SetLimits(std::min(l.min, l.max) * kDegToRad, std::max(l.min, l.max) * kDegToRad);
}

void HingeJoint2D::ClearWarmStart() {
    if (_joint) RevoluteImpulses::Clear(_joint);
}

float HingeJoint2D::JointAngle() const { return _joint ? _joint->GetJointAngle() * kRadToDeg : 0; }

float HingeJoint2D::JointSpeed() const { return _joint ? _joint->GetJointSpeed() * kRadToDeg : 0; }

}  // namespace Engine
