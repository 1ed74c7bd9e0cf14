#include "engine/physics/internal/PhysicsInternal.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace Engine {

namespace {
constexpr size_t kContactRoom = 512;

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

void CheckLayer(int layer) {
    if (layer < 0 || layer >= Physics2D::kLayerCount)
        throw std::out_of_range("collision layer " + std::to_string(layer) + " is outside 0.." +
                                std::to_string(Physics2D::kLayerCount - 1));
}
}  // namespace

// Box2D calls these inside Step (and inside body/fixture removal); they only
// record, so nothing changes the world while it is locked.
struct Physics2D::Callbacks : b2ContactListener, b2ContactFilter, b2DestructionListener {
    explicit Callbacks(Physics2D& p) : physics(p) {}
    Physics2D& physics;

    void BeginContact(b2Contact* contact) override {
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (!a || !b) return;
        b2WorldManifold m;
        contact->GetWorldManifold(&m);
        Vec2 point{m.points[0].x, m.points[0].y};
        physics.OnBegin(a, b, point, Vec2{m.normal.x, m.normal.y});
    }
    void EndContact(b2Contact* contact) override {
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (a && b) physics.OnEnd(a, b);
    }
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        const b2Filter& x = fa->GetFilterData();
        const b2Filter& y = fb->GetFilterData();
        if (x.groupIndex == y.groupIndex && x.groupIndex != 0) return x.groupIndex > 0;
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (!a || !b) return true;
        return physics.ShouldCollide(a, b);
    }
    void SayGoodbye(b2Joint* joint) override {
        auto* h = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer);
        if (h) h->Detach();
    }
    void SayGoodbye(b2Fixture* fixture) override {
        // The whole body goes: its colliders lose their fixtures with it.
        if (Collider2D* c = ColliderOf(fixture)) c->Detach();
    }
};

Physics2D::Physics2D() : _callbacks(std::make_unique<Callbacks>(*this)) {}

Physics2D::~Physics2D() { Reset(); }

Physics2D& Physics2D::Get() { return Game::Current().GetOrAddSystem<Physics2D>(); }

b2World& Physics2D::World() {
    if (!_world) {
        _world = std::make_unique<b2World>(b2Vec2(_gravity.x, _gravity.y));
        _world->SetContactListener(_callbacks.get());
        _world->SetContactFilter(_callbacks.get());
        _world->SetDestructionListener(_callbacks.get());
        // Room for the contacts of a busy round up front, so the lists do not
        // grow (and allocate) in the middle of play.
        _touching.reserve(kContactRoom);
        _events.reserve(kContactRoom);
        _delivering.reserve(kContactRoom);
        _targets.reserve(64);
    }
    return *_world;
}

b2Body* Physics2D::GroundBody() {
    if (!_ground) {
        b2BodyDef def;
        def.type = b2_staticBody;
        _ground = World().CreateBody(&def);
    }
    return _ground;
}

void Physics2D::SetGravity(Vec2 gravity) {
    _gravity = gravity;
    if (_world) _world->SetGravity(b2Vec2(gravity.x, gravity.y));
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    CheckLayer(layerA);
    CheckLayer(layerB);
    auto set = [&](int a, int b) {
        if (ignore) _ignore[a] |= (1u << b);
        else _ignore[a] &= ~(1u << b);
    };
    set(layerA, layerB);
    set(layerB, layerA);
    RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) const {
    CheckLayer(layerA);
    CheckLayer(layerB);
    return (_ignore[layerA] >> layerB) & 1u;
}

int Physics2D::NewNoCollideGroup() {
    int g = _nextGroup;
    _nextGroup = _nextGroup <= -32767 ? -1 : _nextGroup - 1;
    return g;
}

bool Physics2D::ShouldCollide(const Collider2D* a, const Collider2D* b) const {
    int la = a->Layer(), lb = b->Layer();
    if (la < 0 || la >= kLayerCount || lb < 0 || lb >= kLayerCount) return true;
    return ((_ignore[la] >> lb) & 1u) == 0;
}

void Physics2D::RefilterAll() {
    if (!_world) return;
    for (b2Body* b = _world->GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

size_t Physics2D::BodyCount() const { return _world ? size_t(_world->GetBodyCount()) - (_ground ? 1 : 0) : 0; }

// Contacts are counted per collider pair (a chain or a split polygon has one
// Box2D contact per piece); the list is short, so a flat scan is cheapest.
void Physics2D::OnBegin(Collider2D* a, Collider2D* b, Vec2 point, Vec2 normal) {
    if (b < a) std::swap(a, b);
    for (Touch& t : _touching)
        if (t.a == a && t.b == b) {
            ++t.count;
            return;
        }
    _touching.push_back({a, b, 1});
    _events.push_back({a, b, true, point, normal});
}

void Physics2D::OnEnd(Collider2D* a, Collider2D* b) {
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

void Physics2D::Forget(Collider2D* c) {
    std::erase_if(_events, [c](const ContactEvent& e) { return e.a == c || e.b == c; });
    for (auto& e : _delivering)
        if (e.a == c || e.b == c) e.a = e.b = nullptr;  // delivery is iterating it
    std::erase_if(_touching, [c](const Touch& t) { return t.a == c || t.b == c; });
}

void Physics2D::CreatePending() {
    // Bodies first, so colliders and joints find theirs; a creation may queue
    // nothing new, but loop in case a hook did.
    while (!_pendingBodies.empty() || !_pendingColliders.empty() || !_pendingJoints.empty()) {
        auto bodies = std::exchange(_pendingBodies, {});
        for (auto* rb : bodies) rb->CreateBody();
        auto colliders = std::exchange(_pendingColliders, {});
        for (auto* c : colliders) c->CreateFixtures();
        auto joints = std::exchange(_pendingJoints, {});
        for (auto* j : joints) j->CreateJoint();
    }
}

void Physics2D::Simulate(float dt) {
    CreatePending();
    ++_steps;
    if (!_world) return;
    _world->Step(dt, velocityIterations, positionIterations);
    WriteBackPoses();
    Deliver();
}

// Writes each moving body's pose into its transform's local values. Limbs
// usually share a parent that physics does not move, so its world pose is
// computed once for all of them; the local z is kept (world z unchanged).
// Bodies are made parent first, so a parent body is written before its children.
void Physics2D::WriteBackPoses() {
    const Transform* parent = nullptr;
    Vec2 parentPos{}, parentScale{1, 1};
    float parentRot = 0, cosR = 1, sinR = 0;
    for (Rigidbody2D* rb : _bodies) {
        b2Body* body = rb->_body;
        if (body->GetType() == b2_staticBody || !body->IsAwake() || !body->IsEnabled()) continue;
        Transform& t = rb->GetTransform();
        if (&t == parent) parent = nullptr;  // a body whose object parents others moves: look again
        const b2Vec2& p = body->GetPosition();
        const float degrees = body->GetAngle() * kRadToDeg;
        const Transform* pt = t.Parent();
        if (!pt) {
            t.localPosition.x = p.x;
            t.localPosition.y = p.y;
            t.localRotation = degrees;
            continue;
        }
        if (pt != parent) {
            parent = pt;
            parentPos = pt->Position().XY();
            parentRot = pt->Rotation();
            parentScale = pt->LossyScale();
            cosR = std::cos(-parentRot * kDegToRad);
            sinR = std::sin(-parentRot * kDegToRad);
        }
        const float dx = p.x - parentPos.x, dy = p.y - parentPos.y;
        const float lx = dx * cosR - dy * sinR, ly = dx * sinR + dy * cosR;
        t.localPosition.x = parentScale.x != 0 ? lx / parentScale.x : 0;
        t.localPosition.y = parentScale.y != 0 ? ly / parentScale.y : 0;
        t.localRotation = degrees - parentRot;
    }
}

void Physics2D::Deliver() {
    if (_events.empty()) return;
    _delivering.swap(_events);
    // A hook may remove a collider meanwhile: Forget() blanks its entries.
    for (size_t i = 0; i < _delivering.size(); ++i) {
        ContactEvent e = _delivering[i];
        if (!e.a) continue;
        DeliverOne(e, e.a, e.b, e.normal);
        if (_delivering[i].a) DeliverOne(e, e.b, e.a, e.normal * -1.0f);
    }
    _delivering.clear();
}

void Physics2D::DeliverOne(const ContactEvent& e, Collider2D* self, Collider2D* other, Vec2 normal) {
    Collision2D info;
    info.gameObject = &other->Object();
    info.rigidbody = other->AttachedRigidbody();
    info.collider = other;
    info.otherCollider = self;
    info.point = e.point;
    info.normal = normal;
    _targets.clear();
    for (auto& c : self->Object().Components()) _targets.push_back(c.get());
    Rigidbody2D* rb = self->AttachedRigidbody();
    if (rb && &rb->Object() != &self->Object())
        for (auto& c : rb->Object().Components()) _targets.push_back(c.get());
    // Delivery never nests (hooks cannot step the world), so the list stays put.
    for (Component* c : _targets) {
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        if (e.begin) SafeCall("OnCollisionEnter2D", c, [&] { c->OnCollisionEnter2D(info); });
        else SafeCall("OnCollisionExit2D", c, [&] { c->OnCollisionExit2D(info); });
    }
}

void Physics2D::Reset() {
    for (auto* rb : std::exchange(_bodies, {})) rb->_physics = nullptr, rb->_body = nullptr;
    for (auto* rb : std::exchange(_pendingBodies, {})) rb->_physics = nullptr;
    for (auto* c : std::exchange(_colliders, {})) c->_physics = nullptr, c->_fixtures.clear(), c->_body = c->_ownBody = nullptr, c->_outOfWorld = false;
    for (auto* c : std::exchange(_pendingColliders, {})) c->_physics = nullptr;
    for (auto* j : std::exchange(_joints, {})) j->_physics = nullptr, j->_joint = nullptr;
    for (auto* j : std::exchange(_pendingJoints, {})) j->_physics = nullptr;
    _touching.clear();
    _events.clear();
    _delivering.clear();
    _ground = nullptr;
    _world.reset();
}

}  // namespace Engine
