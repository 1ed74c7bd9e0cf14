// 2D physics on Box2D 2.4: the world system, rigid bodies, colliders and
// hinge joints as scene components.
//
//   Physics2D      the per-game world (Game::GetOrAddSystem<Physics2D>(), made
//                  on first use): gravity, the layer collision matrix, one step
//                  of 0.02 s of game time per fixed step, so the global time
//                  scale speeds physics exactly as it speeds delays.
//   Rigidbody2D    a body; type switchable at run time, centre of mass, mass.
//   Collider2D     box, circle, polygon and edge-chain shapes. The collider's
//                  object layer (0..31) is its collision layer. A collider
//                  with no Rigidbody2D on its object or an ancestor gets a
//                  static body of its own.
//   HingeJoint2D   a revolute joint from its object's body to a connected one
//                  (or the world): limits and motor in degrees.
//
// Units: metres, seconds, degrees (counter-clockwise) and degrees per second.
// Scale is not simulated: shapes are taken in their object's unscaled frame.
//
// Creation is deferred: a component that wakes up is queued and its body,
// fixtures or joint are made from the current fields and transforms at the
// start of the next physics step (bodies, then colliders, then joints), so
// fields may be set right after AddComponent. Setters write through when the
// physics object exists and are remembered otherwise.
//
// Per step: pending creations, b2World::Step, body poses written back to
// their transforms, then the contacts of the step delivered to every enabled
// component of both objects (OnCollisionEnter2D / OnCollisionExit2D). Contacts
// are counted per collider pair, so an edge chain or a multi-part polygon
// reports one enter and one exit per touching collider, not per segment.
// Contacts with a collider that is being removed are dropped, not delivered.
#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Game.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

// Box2D's types appear only in private members, out of the callers' reach.
// The physics sources, and the benches that measure the engine against bare
// Box2D, see them through engine/physics/internal/PhysicsInternal.h.
class b2World;
class b2Body;
class b2Fixture;
class b2Shape;
struct b2FixtureDef;
class b2RevoluteJoint;

namespace Engine {

class Rigidbody2D;
class Collider2D;
class HingeJoint2D;

// A contact as one side sees it: the other object, its body and collider,
// and this side's collider.
struct Collision2D {
    SceneObject* gameObject = nullptr;  // the other collider's object
    Rigidbody2D* rigidbody = nullptr;   // the other side's body (none for a bare static collider)
    Collider2D* collider = nullptr;     // the other collider
    Collider2D* otherCollider = nullptr;  // this side's collider
    Vec2 point{};   // a world contact point (enter only)
    Vec2 normal{};  // from this side towards the other (enter only)
};

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Physics2D : public FrameSystem {
public:
    static constexpr int kLayerCount = 32;
    static constexpr float kFixedStep = 0.02f;

    Physics2D();
    ~Physics2D() override;

    // The system of the current game, created on first use.
    static Physics2D& Get();

    Vec2 Gravity() const { return _gravity; }
    void SetGravity(Vec2 gravity);

    // Layer collision matrix, symmetric; layers outside 0..31 are an
    // std::out_of_range error. Kept across scene loads, like a project setting.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // A fresh negative collision group: colliders sharing it never touch each
    // other (the limbs of one ragdoll), whatever their layers say.
    int NewNoCollideGroup();

    int velocityIterations = 8;
    int positionIterations = 3;

    // One step of `dt` seconds: pending creations, the world step, transform
    // write-back, contact delivery. The frame loop calls it with kFixedStep.
    void Simulate(float dt);
    // Makes the bodies, colliders and joints queued since the last step.
    void CreatePending();
    int64_t StepCount() const { return _steps; }
    size_t BodyCount() const;

    // Drops every body, joint and buffered contact (scene unload).
    void Reset();

    void FixedStep() override { Simulate(kFixedStep); }
    void OnSceneUnload() override { Reset(); }

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class HingeJoint2D;
    friend struct PhysicsAccess;
    struct Callbacks;

    // The Box2D world, made on first use.
    b2World& World();

    struct ContactEvent {
        Collider2D* a;
        Collider2D* b;
        bool begin;
        Vec2 point, normal;
    };
    struct Touch {
        Collider2D* a;
        Collider2D* b;
        int count;
    };

    bool ShouldCollide(const Collider2D* a, const Collider2D* b) const;
    void OnBegin(Collider2D* a, Collider2D* b, Vec2 point, Vec2 normal);
    void OnEnd(Collider2D* a, Collider2D* b);
    void Forget(Collider2D* collider);
    void WriteBackPoses();
    void Deliver();
    void DeliverOne(const ContactEvent& e, Collider2D* self, Collider2D* other, Vec2 normal);
    b2Body* GroundBody();
    void RefilterAll();

    std::unique_ptr<b2World> _world;
    std::unique_ptr<Callbacks> _callbacks;
    b2Body* _ground = nullptr;
    Vec2 _gravity{0, -9.81f};
    uint32_t _ignore[kLayerCount] = {};
    int _nextGroup = -1;
    int64_t _steps = 0;

    std::vector<Rigidbody2D*> _bodies;  // with a b2Body, in creation order
    std::vector<Rigidbody2D*> _pendingBodies;
    std::vector<Collider2D*> _colliders;  // with fixtures
    std::vector<Collider2D*> _pendingColliders;
    std::vector<HingeJoint2D*> _joints;  // with a b2Joint
    std::vector<HingeJoint2D*> _pendingJoints;
    std::vector<Touch> _touching;
    std::vector<ContactEvent> _events;
    std::vector<ContactEvent> _delivering;
    std::vector<Component*> _targets;
};

class Rigidbody2D : public Component {
public:
    // Read when the body is made; afterwards use the setters.
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1.0f;
    float mass = 0;  // > 0 overrides the mass the colliders' densities give
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool fixedRotation = false;
    bool bullet = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    RigidbodyType2D BodyType() const { return bodyType; }
    // Static freezes the body where it is; switching back resumes from rest.
    void SetBodyType(RigidbodyType2D type);

    // Centre of mass in the body's local frame; kept across type switches and
    // collider changes. The rotational inertia about the centre is kept.
    void SetCenterOfMass(Vec2 local);
    Vec2 CenterOfMass() const;
    Vec2 WorldCenterOfMass() const;

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float scale);
    float Mass() const;
    void SetMass(float kilograms);  // 0: from the colliders again
    float Inertia() const;          // about the centre of mass

    Vec2 Position() const;
    float Rotation() const;  // degrees
    // Moves the body (and its transform) at once, without sweeping.
    void Teleport(Vec2 position, float degrees);
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);
    void AddTorque(float torque);

    bool HasBody() const { return _body != nullptr; }
    // Wakes a sleeping body, so it moves again from a pose set by hand.
    void Wake();

private:
    friend class Physics2D;
    friend class Collider2D;
    friend class HingeJoint2D;
    // Makes the body now if it is only queued (colliders and joints need it).
    b2Body* EnsureBody();
    void CreateBody();
    void ApplyMass();
    void Detach();

    Physics2D* _physics = nullptr;
    b2Body* _body = nullptr;
    bool _hasCenter = false;
    Vec2 _center{};
    Vec2 _initialVelocity{};
    float _initialAngularVelocity = 0;
};

class Collider2D : public Component {
public:
    float friction = 0.4f;
    float density = 1.0f;
    float restitution = 0;
    // Box2D collision group: colliders with the same negative group never
    // touch, the same positive group always touch; 0 = decided by layers.
    int groupIndex = 0;

    Collider2D();
    ~Collider2D() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Rigidbody2D* AttachedRigidbody() const { return _rigidbody.Get(); }
    int Layer() const { return Object().layer; }
    void SetGroupIndex(int group);
    bool HasShapes() const { return !_fixtures.empty() || !_keptShapes.empty(); }
    // Rebuilds the fixtures from the current fields.
    void Rebuild();

protected:
    // Maps a point of this collider's object frame into the body's frame.
    struct Frame {
        Vec2 origin;   // object origin in body coordinates
        float angle;   // object rotation relative to the body, radians
        Vec2 operator()(Vec2 p) const;
    };
    // Object-local point -> world, from the transform (position and rotation).
    Vec2 ToWorld(Vec2 local) const;

private:
    friend class Physics2D;
    // The shapes of each kind of collider, in the body's frame.
    virtual void BuildShapes(const Frame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const = 0;
    void CreateFixtures();
    void DestroyFixtures();
    void Detach();
    // A collider with a static body of its own leaves the world while it is
    // switched off (a disabled body still costs Box2D a look on every step),
    // and comes back from its kept shapes; neither way allocates.
    void EnterWorld();
    void LeaveWorld();
    b2FixtureDef FixtureDef() const;

    Physics2D* _physics = nullptr;
    Ref<Rigidbody2D> _rigidbody;
    b2Body* _ownBody = nullptr;  // static body of a collider without a Rigidbody2D
    b2Body* _body = nullptr;     // the body holding the fixtures
    std::vector<b2Fixture*> _fixtures;
    // The shapes of a collider without a Rigidbody2D, in its own body's frame
    // (which is the object's frame), built once; Rebuild builds them again.
    std::vector<std::unique_ptr<b2Shape>> _keptShapes;
    bool _outOfWorld = false;  // switched off, its own body taken out of the world
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    Vec2 offset{};
    float angle = 0;  // degrees
    // Corners in world coordinates, counter-clockwise (for drawing); the
    // second form fills `out` (cleared first), so a kept list can be reused.
    std::vector<Vec2> WorldPoints() const;
    void WorldPoints(std::vector<Vec2>& out) const;

private:
    void BuildShapes(const Frame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    Vec2 offset{};
    Vec2 WorldCenter() const;

private:
    void BuildShapes(const Frame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const override;
};

// A convex outline (more than 8 points are split into a fan of pieces).
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;
    Vec2 offset{};
    std::vector<Vec2> WorldPoints() const;
    void WorldPoints(std::vector<Vec2>& out) const;

private:
    void BuildShapes(const Frame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const override;
};

// An open chain of two-sided segments through `points` (floors, ramps).
class EdgeCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;
    Vec2 offset{};
    std::vector<Vec2> WorldPoints() const;
    void WorldPoints(std::vector<Vec2>& out) const;

private:
    void BuildShapes(const Frame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const override;
};

struct JointMotor2D {
    float motorSpeed = 0;          // degrees per second
    float maxMotorTorque = 10000;  // newton-metres
};

struct JointAngleLimits2D {
    float min = 0, max = 0;  // degrees from the authored pose
};

// A hinge on this object's Rigidbody2D. The angle is the connected body's
// rotation relative to this one (so it grows as this body turns clockwise
// against the connected one), 0 at the pose the two had when the joint was
// made; a positive motor speed turns this body clockwise relative to the
// connected one. Limits are angles of the same kind.
class HingeJoint2D : public Component {
public:
    Ref<Rigidbody2D> connectedBody;  // none: pinned to the world
    Vec2 anchor{};                   // in this object's frame
    Vec2 connectedAnchor{};          // in the connected body's frame (world if none)
    bool autoConfigureConnectedAnchor = true;  // connected anchor = where `anchor` is at creation
    bool enableCollision = false;
    bool useLimits = false;
    JointAngleLimits2D limits;
    bool useMotor = false;
    JointMotor2D motor;

    void Awake() override;
    void OnDestroy() override;

    JointMotor2D Motor() const { return motor; }
    void SetMotor(JointMotor2D m);
    void SetUseMotor(bool on);
    void SetUseLimits(bool on);
    void SetLimits(JointAngleLimits2D l);

    float JointAngle() const;  // degrees, 0 at the authored pose
    float JointSpeed() const;  // degrees per second
    Rigidbody2D* AttachedRigidbody() const { return GetComponent<Rigidbody2D>(); }
    bool HasJoint() const { return _joint != nullptr; }
    // Drops the impulses the solver kept from the last step to warm-start the
    // next one, so a joint put back in its authored pose starts with no history.
    void ClearWarmStart();

private:
    friend class Physics2D;
    void CreateJoint();
    void Detach();

    Physics2D* _physics = nullptr;
    b2RevoluteJoint* _joint = nullptr;
};

}  // namespace Engine
