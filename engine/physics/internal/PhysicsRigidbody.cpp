/*
 * Mirrors a Rigidbody2D component onto a Box2D body. Awake queues it, and the body is made at the
 * next Simulate, or sooner when a collider or joint asks through EnsureBody. Until then setters
 * store values that CreateBody copies in and getters answer from those or from the transform;
 * afterwards setters also pass the value on and getters read Box2D. Angles are degrees on the
 * component and radians in Box2D.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/internal/PhysicsInternal.h"

namespace Engine {

namespace {
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// A value that is not a number would reach Box2D's solver and abort the game
// there; it is refused with an error instead.
bool Refuse(const Component& c, const char* what) {
    Log::Error("body on \"{}\": {} is not a number; ignored", c.Name(), what);
    // The constant true lets callers write the check and the report as one condition that ends in
    // return.
    return true;
}

b2BodyType ToBox2D(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}
}  // namespace

void Rigidbody2D::Awake() {
    _physics = &Physics2D::Get();
    _physics->_pendingBodies.push_back(this);
}

// Returns null before Awake and after OnDestroy or Detach, when _physics is not set. If
// CreatePending has already taken the list, the erase finds nothing and the _body test in
// CreateBody prevents a second body.
b2Body* Rigidbody2D::EnsureBody() {
    if (!_body && _physics) {
        std::erase(_physics->_pendingBodies, this);
        CreateBody();
    }
    return _body;
}

void Rigidbody2D::CreateBody() {
    if (_body || !_physics) return;
    const Transform& t = GetTransform();
    Vec3 p = t.Position();
    float degrees = t.Rotation();
    // Box2D aborts on a body placed at a position that is not a number.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(degrees)) {
        Log::Error("body on \"{}\" is placed at a position or rotation that is not a number; it starts at the origin",
                   Name());
        p = {};
        degrees = 0;
    }
    b2BodyDef def;
    def.type = ToBox2D(bodyType);
    def.position.Set(p.x, p.y);
    def.angle = degrees * kDegToRad;
    def.linearVelocity.Set(_initialVelocity.x, _initialVelocity.y);
    def.angularVelocity = _initialAngularVelocity * kDegToRad;
    def.gravityScale = gravityScale;
    def.linearDamping = linearDrag;
    def.angularDamping = angularDrag;
    def.fixedRotation = fixedRotation;
    def.bullet = bullet;
    // An inactive object still gets its body, switched off, so colliders and joints can attach to
    // it; OnEnable turns it on.
    def.enabled = IsActiveAndEnabled();
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _body = _physics->World().CreateBody(&def);
    _physics->_bodies.push_back(this);
    // Colliders usually come later, and each calls ApplyMass again once its fixtures are on.
    ApplyMass();
}

// Box2D recomputes mass from the fixtures whenever they or the body type
// change; the overrides are laid on top each time.
void Rigidbody2D::ApplyMass() {
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    if (!_hasCenter && mass <= 0) return;
    // Starts again from the fixtures; otherwise a repeated call would take the earlier override
    // for the real mass and centre.
    _body->ResetMassData();
    b2MassData md;
    _body->GetMassData(&md);
    // md.I is taken about the body's origin, so the share due to the centre's distance comes off
    // first. With mass 2, centre (1, 0) and md.I 3, the inertia at the centre is 1. Overriding the
    // mass with 4 scales it to 2, and the new offset share of 4 makes md.I 6.
    float inertiaAtCenter = md.I - md.mass * b2Dot(md.center, md.center);
    if (mass > 0) {
        // Fixtures without density give mass 0; the test avoids dividing by it, and the inertia
        // then stays 0.
        if (md.mass > 0) inertiaAtCenter *= mass / md.mass;
        md.mass = mass;
    }
    if (_hasCenter) md.center.Set(_center.x, _center.y);
    // Box2D takes the inertia about the origin and aborts if the part about the
    // centre comes out non-positive, so a vanishing one means "does not turn".
    const float offsetInertia = md.mass * b2Dot(md.center, md.center);
    // The limit grows with the offset because Box2D subtracts that share again, and float rounding
    // could swallow a small remainder. An offset share of 100 asks for more than about 0.0001.
    md.I = inertiaAtCenter > 1e-6f * (1 + offsetInertia) ? inertiaAtCenter + offsetInertia : 0;
    _body->SetMassData(&md);
}

void Rigidbody2D::OnEnable() {
    if (_body) _body->SetEnabled(true);
}

void Rigidbody2D::OnDisable() {
    if (_body) _body->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
    if (!_physics) return;
    std::erase(_physics->_pendingBodies, this);
    if (_body) {
        // The pointer is cleared before DestroyBody, so callbacks that run during it find no body
        // here.
        b2Body* body = std::exchange(_body, nullptr);
        std::erase(_physics->_bodies, this);
        // Colliders and joints on it hear SayGoodbye and let go.
        _physics->World().DestroyBody(body);
    }
    _physics = nullptr;
}

// Unlike OnDestroy, this forgets the b2Body without destroying it. With _physics cleared,
// EnsureBody will not make another.
void Rigidbody2D::Detach() {
    if (_physics) {
        std::erase(_physics->_bodies, this);
        std::erase(_physics->_pendingBodies, this);
    }
    _body = nullptr;
    _physics = nullptr;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType = type;
    if (!_body) return;
    _body->SetType(ToBox2D(type));
    // SetType recomputes the mass from the fixtures, so the overrides must follow it.
    ApplyMass();
}

void Rigidbody2D::SetCenterOfMass(Vec2 local) {
    if (!Finite(local) && Refuse(*this, "the centre of mass")) return;
    // Once set, the override stays: ApplyMass uses it at each later recompute, also when the body
    // is made afterwards.
    _hasCenter = true;
    _center = local;
    ApplyMass();
}

Vec2 Rigidbody2D::CenterOfMass() const {
    if (_body) {
        const b2Vec2& c = _body->GetLocalCenter();
        return {c.x, c.y};
    }
    return _hasCenter ? _center : Vec2{};
}

Vec2 Rigidbody2D::WorldCenterOfMass() const {
    if (_body) {
        const b2Vec2& c = _body->GetWorldCenter();
        return {c.x, c.y};
    }
    // With no body yet, the local centre is turned and shifted by the transform, without scale, as
    // Box2D would do with the body's pose.
    Vec2 c = CenterOfMass();
    const Transform& t = GetTransform();
    float r = t.Rotation() * kDegToRad;
    Vec3 p = t.Position();
    return {p.x + c.x * std::cos(r) - c.y * std::sin(r), p.y + c.x * std::sin(r) + c.y * std::cos(r)};
}

Vec2 Rigidbody2D::Velocity() const {
    if (!_body) return _initialVelocity;
    const b2Vec2& v = _body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (!Finite(v) && Refuse(*this, "the velocity")) return;
    // Stored even when a body exists, since Velocity falls back to it once the body is gone.
    // Motion from the simulation is not copied back into it.
    _initialVelocity = v;
    if (_body) _body->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::AngularVelocity() const {
    return _body ? _body->GetAngularVelocity() * kRadToDeg : _initialAngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond) && Refuse(*this, "the angular velocity")) return;
    _initialAngularVelocity = degreesPerSecond;
    if (_body) _body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale = scale;
    if (_body) _body->SetGravityScale(scale);
}

float Rigidbody2D::Mass() const { return _body ? _body->GetMass() : mass; }

void Rigidbody2D::SetMass(float kilograms) {
    if (!std::isfinite(kilograms) && Refuse(*this, "the mass")) return;
    mass = kilograms;
    if (!_body) return;
    // Zero or less means no override. ApplyMass returns early in that case unless a centre is set,
    // so the old override has to be dropped here.
    if (kilograms <= 0) _body->ResetMassData();
    ApplyMass();
}

float Rigidbody2D::Inertia() const {
    if (!_body) return 0;
    const b2Vec2& c = _body->GetLocalCenter();
    // GetInertia is about the body's origin; this gives the value about the centre of mass. Mass
    // 4, centre (1, 0) and inertia 6 yield 2.
    return _body->GetInertia() - _body->GetMass() * b2Dot(c, c);
}

Vec2 Rigidbody2D::Position() const {
    if (_body) return {_body->GetPosition().x, _body->GetPosition().y};
    return GetTransform().Position().XY();
}

float Rigidbody2D::Rotation() const { return _body ? _body->GetAngle() * kRadToDeg : GetTransform().Rotation(); }

void Rigidbody2D::Teleport(Vec2 position, float degrees) {
    if ((!Finite(position) || !std::isfinite(degrees)) && Refuse(*this, "the new position or rotation")) return;
    Transform& t = GetTransform();
    // Transform and body are both written. WriteBackPoses skips sleeping and static bodies, so
    // their transform would stay behind, and for an awake body it would overwrite a change made to
    // the transform alone. The z is kept.
    t.SetPosition({position.x, position.y, t.Position().z});
    t.SetRotation(degrees);
    if (_body) _body->SetTransform(b2Vec2(position.x, position.y), degrees * kDegToRad);
}

void Rigidbody2D::Wake() {
    if (_body) _body->SetAwake(true);
}

void Rigidbody2D::AddForce(Vec2 f) {
    if (!Finite(f) && Refuse(*this, "the force")) return;
    // The flag wakes a sleeping body. Without a body the force is dropped, not saved. It acts over
    // the next step, whereas AddImpulse changes the velocity at once.
    if (_body) _body->ApplyForceToCenter(b2Vec2(f.x, f.y), true);
}

void Rigidbody2D::AddImpulse(Vec2 i) {
    if (!Finite(i) && Refuse(*this, "the impulse")) return;
    if (_body) _body->ApplyLinearImpulseToCenter(b2Vec2(i.x, i.y), true);
}

void Rigidbody2D::AddTorque(float torque) {
    if (!std::isfinite(torque) && Refuse(*this, "the torque")) return;
    if (_body) _body->ApplyTorque(torque, true);
}

}  // namespace Engine
