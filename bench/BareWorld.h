// A plain Box2D world holding a copy of the engine's bodies, fixtures and
// joints, for the physics benches to step against the engine.
//
// The copy is like for like: bodies, fixtures and joints are made in the
// order the engine made them (so the broad phase and the solver see them in
// the same order, and a copy of a world that has not stepped yet steps
// exactly as the engine's does), every fixture keeps its shape, material,
// filter data and sensor flag, a contact filter asks the same questions as
// the engine's (a shared collision group first, then the layer matrix,
// copied from the engine), and a contact listener buffers begins and ends per
// collider pair as the engine does, then drops them after the step (nobody
// listens here). Box2D's warm-start impulses in joints and contacts cannot be
// copied, which is why an exact copy needs a world that has not stepped.
// What the bare world leaves out is the engine's own work: pending creations,
// transforms written back, contacts handed to components.
//
// The game changes its bodies between steps (motors, limits, body types, the
// centre of mass), also from its contact hooks. A StretchRecorder notes those
// changes before each engine step, and a StretchPlayer lays the same changes
// on the copy before its step, so the copy plays the same stretch. Poses and
// velocities the game writes (a pooled pair put back for the next round) are
// found against the state the last step left, so they are carried over when
// made between steps, not from inside a contact hook; forces are not carried
// over (the game's code applies none).
//
// Header only: each bench program is one source file.
#pragma once
// Box2D directly: the copy is a bare Box2D world to measure the engine against.
#include <box2d/box2d.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/physics/Physics.h"

namespace Bench {

// A fixture's engine collider (an index, -1 for none) and collision layer.
struct FixtureTag {
    int collider = -1;
    int layer = -1;
};

struct FixtureCopy {
    std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape> shape;
    float density = 0, friction = 0, restitution = 0, restitutionThreshold = 0;
    b2Filter filter;
    bool isSensor = false;
    FixtureTag tag;
    int rank = 0;  // place in the order the world made its fixtures
};

struct BodyCopy {
    b2BodyDef def;
    b2MassData mass{};
    std::vector<FixtureCopy> fixtures;  // in creation order
};

struct JointCopy {
    b2RevoluteJointDef def;  // bodies are filled in when the world is built
    int bodyA = 0, bodyB = 0;
};

// Everything needed to build the copy, taken from the engine's world.
struct WorldCopy {
    b2Vec2 gravity{0, 0};
    uint32_t ignore[Engine::Physics2D::kLayerCount] = {};  // bit b of ignore[a]: layers a and b never touch
    std::vector<BodyCopy> bodies;  // in creation order
    std::vector<JointCopy> joints;  // in creation order
    int colliders = 0;

    static WorldCopy Take(b2World& from, const Engine::Physics2D& physics);
};

// Box2D numbers broad-phase proxies as it makes them, and a world that has
// removed or moved none reuses no numbers, so a fixture's proxy id is its
// place in the order the world made its fixtures (a world with more history
// only comes close). Box2D has no getter for it; a query of the broad phase
// over the fixture's box finds it.
inline int ProxyIdOf(b2World& world, b2Fixture* f) {
    if (!f->GetBody()->IsEnabled()) return INT_MAX;  // no proxies: made last, in body order
    struct Finder {
        const b2BroadPhase* broadPhase;
        const b2Fixture* fixture;
        int id = INT_MAX;
        bool QueryCallback(int32 proxyId) {
            auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
            if (!proxy || proxy->fixture != fixture || proxy->childIndex != 0) return true;
            id = proxyId;
            return false;
        }
    };
    const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
    Finder finder{&broadPhase, f};
    broadPhase.Query(&finder, f->GetAABB(0));
    return finder.id;
}

// Box2D keeps bodies, fixtures and joints newest first; the copy wants them
// in the order they were made.
template <class T, class Next>
std::vector<T*> InCreationOrder(T* first, Next next) {
    std::vector<T*> out;
    for (T* p = first; p; p = next(p)) out.push_back(p);
    std::reverse(out.begin(), out.end());
    return out;
}

inline WorldCopy WorldCopy::Take(b2World& from, const Engine::Physics2D& physics) {
    WorldCopy copy;
    copy.gravity = from.GetGravity();
    for (int a = 0; a < Engine::Physics2D::kLayerCount; ++a)
        for (int b = 0; b < Engine::Physics2D::kLayerCount; ++b)
            if (physics.GetIgnoreLayerCollision(a, b)) copy.ignore[a] |= 1u << b;

    std::unordered_map<const b2Body*, int> bodyIndex;
    std::unordered_map<const Engine::Collider2D*, int> colliderIndex;
    auto bodies = InCreationOrder(from.GetBodyList(), [](b2Body* b) { return b->GetNext(); });
    for (b2Body* b : bodies) {
        BodyCopy body;
        b2BodyDef& def = body.def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        def.allowSleep = b->IsSleepingAllowed();
        def.awake = b->IsAwake();
        def.fixedRotation = b->IsFixedRotation();
        def.bullet = b->IsBullet();
        def.enabled = b->IsEnabled();
        def.gravityScale = b->GetGravityScale();
        b->GetMassData(&body.mass);
        auto fixtures = InCreationOrder(b->GetFixtureList(), [](b2Fixture* f) { return f->GetNext(); });
        for (b2Fixture* f : fixtures) {
            FixtureCopy fc;
            const b2Shape* s = f->GetShape();
            switch (s->GetType()) {
                case b2Shape::e_circle: fc.shape = *static_cast<const b2CircleShape*>(s); break;
                case b2Shape::e_polygon: fc.shape = *static_cast<const b2PolygonShape*>(s); break;
                case b2Shape::e_edge: fc.shape = *static_cast<const b2EdgeShape*>(s); break;
                default: continue;  // the engine makes no chains
            }
            fc.density = f->GetDensity();
            fc.friction = f->GetFriction();
            fc.restitution = f->GetRestitution();
            fc.restitutionThreshold = f->GetRestitutionThreshold();
            fc.filter = f->GetFilterData();
            fc.isSensor = f->IsSensor();
            // The engine keeps its collider in the fixture's user data.
            if (auto* c = reinterpret_cast<const Engine::Collider2D*>(f->GetUserData().pointer)) {
                auto [it, added] = colliderIndex.emplace(c, copy.colliders);
                if (added) ++copy.colliders;
                fc.tag = {it->second, c->Layer()};
            }
            fc.rank = ProxyIdOf(from, f);
            body.fixtures.push_back(fc);
        }
        bodyIndex[b] = int(copy.bodies.size());
        copy.bodies.push_back(std::move(body));
    }
    auto joints = InCreationOrder(from.GetJointList(), [](b2Joint* j) { return j->GetNext(); });
    for (b2Joint* j : joints) {
        if (j->GetType() != e_revoluteJoint) continue;  // the engine makes hinges only
        auto* r = static_cast<b2RevoluteJoint*>(j);
        JointCopy jc;
        jc.bodyA = bodyIndex.at(r->GetBodyA());
        jc.bodyB = bodyIndex.at(r->GetBodyB());
        b2RevoluteJointDef& def = jc.def;
        def.localAnchorA = r->GetLocalAnchorA();
        def.localAnchorB = r->GetLocalAnchorB();
        def.referenceAngle = r->GetReferenceAngle();
        def.enableLimit = r->IsLimitEnabled();
        def.lowerAngle = r->GetLowerLimit();
        def.upperAngle = r->GetUpperLimit();
        def.enableMotor = r->IsMotorEnabled();
        def.motorSpeed = r->GetMotorSpeed();
        def.maxMotorTorque = r->GetMaxMotorTorque();
        def.collideConnected = r->GetCollideConnected();
        copy.joints.push_back(jc);
    }
    return copy;
}

class BareWorld : b2ContactFilter, b2ContactListener {
public:
    explicit BareWorld(const WorldCopy& copy) : _world(copy.gravity) {
        std::copy(std::begin(copy.ignore), std::end(copy.ignore), std::begin(_ignore));
        size_t fixtureCount = 0;
        for (const BodyCopy& b : copy.bodies) fixtureCount += b.fixtures.size();
        _tags.reserve(fixtureCount);  // fixtures point into it
        _world.SetContactFilter(this);
        _world.SetContactListener(this);
        for (const BodyCopy& b : copy.bodies) _bodies.push_back(_world.CreateBody(&b.def));
        // Fixtures in the order the engine made them: the broad phase's tree
        // and the order of new contacts follow it.
        std::vector<std::pair<const FixtureCopy*, b2Body*>> fixtures;
        for (size_t i = 0; i < copy.bodies.size(); ++i)
            for (const FixtureCopy& f : copy.bodies[i].fixtures) fixtures.push_back({&f, _bodies[i]});
        std::stable_sort(fixtures.begin(), fixtures.end(),
                         [](const auto& x, const auto& y) { return x.first->rank < y.first->rank; });
        for (auto [fp, body] : fixtures) {
            const FixtureCopy& f = *fp;
            {
                b2FixtureDef fd;
                fd.shape = std::visit([](const auto& s) -> const b2Shape* { return &s; }, f.shape);
                fd.density = f.density;
                fd.friction = f.friction;
                fd.restitution = f.restitution;
                fd.restitutionThreshold = f.restitutionThreshold;
                fd.filter = f.filter;
                fd.isSensor = f.isSensor;
                _tags.push_back(f.tag);
                fd.userData.pointer = reinterpret_cast<uintptr_t>(&_tags.back());
                body->CreateFixture(&fd);
            }
        }
        for (size_t i = 0; i < copy.bodies.size(); ++i)
            if (copy.bodies[i].def.type == b2_dynamicBody) _bodies[i]->SetMassData(&copy.bodies[i].mass);
        for (const JointCopy& j : copy.joints) {
            b2RevoluteJointDef def = j.def;
            def.bodyA = _bodies[size_t(j.bodyA)];
            def.bodyB = _bodies[size_t(j.bodyB)];
            _joints.push_back(static_cast<b2RevoluteJoint*>(_world.CreateJoint(&def)));
        }
    }
    BareWorld(const BareWorld&) = delete;
    BareWorld& operator=(const BareWorld&) = delete;

    void Step(float dt, int velocityIterations, int positionIterations) {
        _world.Step(dt, velocityIterations, positionIterations);
        _delivered += _events.size();
        _events.clear();
    }

    b2World& World() { return _world; }
    // In the copy's order: the engine's creation order.
    const std::vector<b2Body*>& Bodies() const { return _bodies; }
    const std::vector<b2RevoluteJoint*>& Joints() const { return _joints; }
    // Contact begins and ends buffered so far.
    uint64_t Delivered() const { return _delivered; }

private:
    struct ContactEvent {
        int a, b;
        bool begin;
        b2Vec2 point, normal;
    };
    struct Touch {
        int a, b, count;
    };

    static const FixtureTag& TagOf(b2Fixture* f) {
        return *reinterpret_cast<const FixtureTag*>(f->GetUserData().pointer);
    }

    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        const b2Filter& x = fa->GetFilterData();
        const b2Filter& y = fb->GetFilterData();
        if (x.groupIndex == y.groupIndex && x.groupIndex != 0) return x.groupIndex > 0;
        const int la = TagOf(fa).layer, lb = TagOf(fb).layer;
        if (la < 0 || la >= Engine::Physics2D::kLayerCount || lb < 0 || lb >= Engine::Physics2D::kLayerCount)
            return true;
        return ((_ignore[la] >> lb) & 1u) == 0;
    }

    void BeginContact(b2Contact* contact) override {
        int a = TagOf(contact->GetFixtureA()).collider, b = TagOf(contact->GetFixtureB()).collider;
        if (a < 0 || b < 0) return;
        b2WorldManifold m;
        contact->GetWorldManifold(&m);
        if (b < a) std::swap(a, b);
        for (Touch& t : _touching)
            if (t.a == a && t.b == b) {
                ++t.count;
                return;
            }
        _touching.push_back({a, b, 1});
        _events.push_back({a, b, true, m.points[0], m.normal});
    }

    void EndContact(b2Contact* contact) override {
        int a = TagOf(contact->GetFixtureA()).collider, b = TagOf(contact->GetFixtureB()).collider;
        if (a < 0 || b < 0) return;
        if (b < a) std::swap(a, b);
        for (size_t i = 0; i < _touching.size(); ++i) {
            Touch& t = _touching[i];
            if (t.a != a || t.b != b) continue;
            if (--t.count > 0) return;
            _touching[i] = _touching.back();
            _touching.pop_back();
            _events.push_back({a, b, false, {}, {}});
            return;
        }
    }

    b2World _world;
    uint32_t _ignore[Engine::Physics2D::kLayerCount] = {};
    std::vector<FixtureTag> _tags;
    std::vector<b2Body*> _bodies;
    std::vector<b2RevoluteJoint*> _joints;
    std::vector<Touch> _touching;
    std::vector<ContactEvent> _events;
    uint64_t _delivered = 0;
};

// ---- the game's changes between steps ----------------------------------------

struct JointState {
    bool motor = false, limit = false;
    float speed = 0, torque = 0, lower = 0, upper = 0;
    bool operator==(const JointState&) const = default;

    static JointState Of(const b2RevoluteJoint& j) {
        return {j.IsMotorEnabled(), j.IsLimitEnabled(), j.GetMotorSpeed(), j.GetMaxMotorTorque(), j.GetLowerLimit(),
                j.GetUpperLimit()};
    }
    // The setters wake the bodies only when a value changes, as in the engine.
    void ApplyTo(b2RevoluteJoint& j) const {
        j.EnableMotor(motor);
        j.SetMotorSpeed(speed);
        j.SetMaxMotorTorque(torque);
        j.EnableLimit(limit);
        j.SetLimits(lower, upper);
    }
};

struct BodyState {
    b2BodyType type = b2_staticBody;
    bool enabled = true;
    b2MassData mass{};
    bool operator==(const BodyState& o) const {
        return type == o.type && enabled == o.enabled && std::memcmp(&mass, &o.mass, sizeof mass) == 0;
    }

    static BodyState Of(const b2Body& b) {
        BodyState s{b.GetType(), b.IsEnabled(), {}};
        b.GetMassData(&s.mass);
        return s;
    }
    // As the engine does it: the type first (Box2D then recomputes the mass),
    // then the mass the game laid on top.
    void ApplyTo(b2Body& b) const {
        if (b.GetType() != type) b.SetType(type);
        if (b.IsEnabled() != enabled) b.SetEnabled(enabled);
        if (type != b2_dynamicBody) return;
        b2MassData now;
        b.GetMassData(&now);
        if (std::memcmp(&now, &mass, sizeof mass) != 0) b.SetMassData(&mass);
    }
};

// Where a body is and how it moves (a pooled wrestler is put back and
// stopped for the next round).
struct Motion {
    b2Vec2 position{};
    float angle = 0;
    b2Vec2 velocity{};
    float angularVelocity = 0;
    bool operator==(const Motion& o) const { return std::memcmp(this, &o, sizeof o) == 0; }
    bool SamePose(const Motion& o) const {
        return std::memcmp(&position, &o.position, sizeof position) == 0 && std::memcmp(&angle, &o.angle, sizeof angle) == 0;
    }

    static Motion Of(const b2Body& b) {
        return {b.GetPosition(), b.GetAngle(), b.GetLinearVelocity(), b.GetAngularVelocity()};
    }
    void ApplyTo(b2Body& b, bool moved) const {
        if (moved) b.SetTransform(position, angle);
        b.SetLinearVelocity(velocity);
        b.SetAngularVelocity(angularVelocity);
    }
};

struct Command {
    enum Kind { Joint, Body, Move, Gravity } kind;
    int index = 0;  // into the copy's bodies or joints
    JointState joint{};
    BodyState body{};
    Motion motion{};
    bool moved = false;  // Move: the pose changed, not only the velocity
    b2Vec2 gravity{};
};

// The sum of every body's position and angle, a fingerprint of the poses.
inline double PoseSum(const std::vector<b2Body*>& bodies) {
    double sum = 0;
    for (const b2Body* b : bodies) sum += double(b->GetPosition().x) + double(b->GetPosition().y) + double(b->GetAngle());
    return sum;
}

// A stretch of steps over one set of bodies: the world at its start, the
// changes before each step (those of step i are commands[stepEnd[i-1] ..
// stepEnd[i])) and the engine's pose fingerprint as each step began.
struct Stretch {
    WorldCopy start;
    std::vector<Command> commands;
    std::vector<uint32_t> stepEnd;
    std::vector<double> poses;
    int velocityIterations = 8, positionIterations = 3;
};

// Bodies and joints of an engine world in the copy's order.
inline std::vector<b2Body*> BodiesOf(b2World& world) {
    return InCreationOrder(world.GetBodyList(), [](b2Body* b) { return b->GetNext(); });
}
inline std::vector<b2RevoluteJoint*> JointsOf(b2World& world) {
    std::vector<b2RevoluteJoint*> out;
    for (b2Joint* j : InCreationOrder(world.GetJointList(), [](b2Joint* x) { return x->GetNext(); }))
        if (j->GetType() == e_revoluteJoint) out.push_back(static_cast<b2RevoluteJoint*>(j));
    return out;
}

class StretchRecorder {
public:
    // Copies the world as it is now; the stretch fills as steps are noted.
    void Start(b2World& world, const Engine::Physics2D& physics, Stretch& out) {
        _out = &out;
        out = Stretch{};
        out.start = WorldCopy::Take(world, physics);
        out.velocityIterations = physics.velocityIterations;
        out.positionIterations = physics.positionIterations;
        _bodies = BodiesOf(world);
        _joints = JointsOf(world);
        _bodyStates.clear();
        _jointStates.clear();
        for (b2Body* b : _bodies) _bodyStates.push_back(BodyState::Of(*b));
        for (b2RevoluteJoint* j : _joints) _jointStates.push_back(JointState::Of(*j));
        _gravity = world.GetGravity();
        _stepped.clear();
    }

    // Right after the engine's step: where it left the bodies, to tell the
    // game's own moves apart before the next one.
    void AfterStep() {
        _stepped.resize(_bodies.size());
        for (size_t i = 0; i < _bodies.size(); ++i) _stepped[i] = Motion::Of(*_bodies[i]);
    }

    // Right before the engine's step: what changed since the step before.
    void BeforeStep(b2World& world) {
        auto& commands = _out->commands;
        for (size_t i = 0; i < _bodies.size(); ++i) {
            BodyState now = BodyState::Of(*_bodies[i]);
            if (now == _bodyStates[i]) continue;
            _bodyStates[i] = now;
            Command c{Command::Body, int(i)};
            c.body = now;
            commands.push_back(c);
        }
        for (size_t i = 0; i < _stepped.size(); ++i) {
            const Motion now = Motion::Of(*_bodies[i]);
            if (now == _stepped[i]) continue;
            Command c{Command::Move, int(i)};
            c.motion = now;
            c.moved = !now.SamePose(_stepped[i]);
            commands.push_back(c);
        }
        for (size_t i = 0; i < _joints.size(); ++i) {
            JointState now = JointState::Of(*_joints[i]);
            if (now == _jointStates[i]) continue;
            _jointStates[i] = now;
            Command c{Command::Joint, int(i)};
            c.joint = now;
            commands.push_back(c);
        }
        const b2Vec2 g = world.GetGravity();
        if (g.x != _gravity.x || g.y != _gravity.y) {
            _gravity = g;
            Command c{Command::Gravity};
            c.gravity = g;
            commands.push_back(c);
        }
        _out->stepEnd.push_back(uint32_t(commands.size()));
        _out->poses.push_back(PoseSum(_bodies));
    }

private:
    Stretch* _out = nullptr;
    std::vector<b2Body*> _bodies;
    std::vector<b2RevoluteJoint*> _joints;
    std::vector<BodyState> _bodyStates;
    std::vector<JointState> _jointStates;
    std::vector<Motion> _stepped;  // as the last step left them
    b2Vec2 _gravity{};
};

// A recorded stretch on a fresh copy, one step at a time.
class StretchPlayer {
public:
    explicit StretchPlayer(const Stretch& stretch) : _stretch(stretch), _bare(stretch.start) {}

    bool Done() const { return _step >= _stretch.stepEnd.size(); }
    size_t StepIndex() const { return _step; }
    // Whether the copy's poses are the engine's as the next step begins (or,
    // with one more fingerprint recorded, after the last step).
    bool OnTrack() const { return _step < _stretch.poses.size() && PoseSum(_bare.Bodies()) == _stretch.poses[_step]; }

    void Step() {
        const uint32_t end = _stretch.stepEnd[_step++];
        for (; _next < end; ++_next) {
            const Command& c = _stretch.commands[_next];
            if (c.kind == Command::Joint) c.joint.ApplyTo(*_bare.Joints()[size_t(c.index)]);
            else if (c.kind == Command::Body) c.body.ApplyTo(*_bare.Bodies()[size_t(c.index)]);
            else if (c.kind == Command::Move) c.motion.ApplyTo(*_bare.Bodies()[size_t(c.index)], c.moved);
            else _bare.World().SetGravity(c.gravity);
        }
        _bare.Step(Engine::Physics2D::kFixedStep, _stretch.velocityIterations, _stretch.positionIterations);
    }

    BareWorld& Bare() { return _bare; }

private:
    const Stretch& _stretch;
    BareWorld _bare;
    size_t _step = 0;
    uint32_t _next = 0;
};

}  // namespace Bench
