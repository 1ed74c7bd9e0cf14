/*
 * Turns collider components into Box2D fixtures and takes them out again. Awake queues the
 * collider, and the next Simulate calls CreateFixtures, which puts the shapes on the body of the
 * nearest Rigidbody2D up the parent chain or, without one, on a static body of the collider's own.
 * Each shape class supplies BuildShapes, which writes its outline in the frame it is given. A
 * collider with its own body keeps those shapes in _keptShapes, so OnDisable and OnEnable can drop
 * and remake the body without building them again.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/internal/PhysicsInternal.h"

namespace Engine {

namespace {
// Box2D aborts on a polygon whose hull has fewer than three corners, so such
// outlines are refused here: some three points must span an area.
bool SpansArea(const b2Vec2* v, int n) {
    // The cross product is twice a triangle's area. A right triangle with legs of one slop gives 1
    // slop squared and fails the limit of 4; legs of three slops give 9 and pass. Callers hand in
    // at most b2_maxPolygonVertices points, which keeps the triple loop short.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            for (int k = j + 1; k < n; ++k)
                if (std::fabs(b2Cross(v[j] - v[i], v[k] - v[i])) > 4 * b2_linearSlop * b2_linearSlop) return true;
    return false;
}

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

Vec2 Rotate(Vec2 p, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}
b2Vec2 B2(Vec2 v) { return b2Vec2(v.x, v.y); }
}  // namespace

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

// Turns first, then shifts: with origin (2, 0) and a quarter turn, (1, 0) becomes (0, 1) and then
// (2, 1).
Vec2 Collider2D::Frame::operator()(Vec2 p) const { return origin + Rotate(p, angle); }

// Applies position and rotation but no scale, just as CreateFixtures does, so the points match the
// fixtures on a scaled object too.
Vec2 Collider2D::ToWorld(Vec2 local) const {
    const Transform& t = GetTransform();
    return t.Position().XY() + Rotate(local, t.Rotation() * kDegToRad);
}

void Collider2D::Awake() {
    _physics = &Physics2D::Get();
    _physics->_pendingColliders.push_back(this);
}

void Collider2D::CreateFixtures() {
    // A second call does nothing while fixtures exist, or while a switched-off collider waits in
    // _outOfWorld for OnEnable.
    if (!_physics || !_fixtures.empty() || _outOfWorld) return;
    if (Object().layer < 0 || Object().layer >= Physics2D::kLayerCount)
        Log::Error("collider on \"{}\" has layer {}, outside 0..31; it collides with every layer", Name(),
                   Object().layer);
    Rigidbody2D* rb = nullptr;
    // The search starts at the collider's own object, so a Rigidbody2D there wins over one on a
    // parent.
    for (SceneObject* o = &Object(); o && !rb; o = o->Parent()) rb = o->GetComponent<Rigidbody2D>();
    _rigidbody = rb;
    if (!(density >= 0)) Log::Error("collider on \"{}\" has density {}; using 0", Name(), density);
    _physics->_colliders.push_back(this);
    // The body may still be queued, so it is made on demand. A null result falls through to the
    // static body below.
    if (rb) _body = rb->EnsureBody();
    if (!_body) {
        // A static body of its own, at the object's pose: the shapes are in the object's frame.
        if (_keptShapes.empty()) BuildShapes(Frame{{0, 0}, 0}, _keptShapes);
        if (IsActiveAndEnabled()) EnterWorld();
        else _outOfWorld = true;
        return;
    }
    // This object's pose in the body's frame.
    const Transform& t = GetTransform();
    // A body at (10, 0) turned by 90 degrees sees an object at (10, 2), also turned by 90, at
    // local (2, 0) with angle 0.
    b2Vec2 local = _body->GetLocalPoint(B2(t.Position().XY()));
    Frame frame{{local.x, local.y}, t.Rotation() * kDegToRad - _body->GetAngle()};
    std::vector<std::unique_ptr<b2Shape>> shapes;
    BuildShapes(frame, shapes);
    b2FixtureDef def = FixtureDef();
    for (auto& s : shapes) {
        // CreateFixture clones the shape, so the local list may die at the end of this method.
        def.shape = s.get();
        _fixtures.push_back(_body->CreateFixture(&def));
    }
    // Adding fixtures makes Box2D recompute the mass from densities, which wipes the body's
    // overrides; they are laid on again here.
    if (rb) rb->ApplyMass();
}

b2FixtureDef Collider2D::FixtureDef() const {
    b2FixtureDef def;
    def.friction = friction;
    // The comparison is false for NaN as well as for negatives, so both become 0.
    def.density = density >= 0 ? density : 0;
    def.restitution = restitution;
    // The filter holds 16 bits. Without the clamp 40000 would wrap to -25536 and turn a group that
    // collides into one that does not.
    def.filter.groupIndex = static_cast<int16>(std::clamp(groupIndex, -32768, 32767));
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    return def;
}

// The pose is read afresh, so an object moved while switched off comes back where it stands now.
// The kept shapes are in the object's frame and still fit.
void Collider2D::EnterWorld() {
    _outOfWorld = false;
    const Transform& t = GetTransform();
    b2BodyDef body;
    body.type = b2_staticBody;
    body.position = B2(t.Position().XY());
    body.angle = t.Rotation() * kDegToRad;
    _ownBody = _physics->World().CreateBody(&body);
    _body = _ownBody;
    b2FixtureDef def = FixtureDef();
    for (auto& s : _keptShapes) {
        def.shape = s.get();
        _fixtures.push_back(_ownBody->CreateFixture(&def));
    }
}

// The fixtures go one by one before the body, so Box2D ends their touching
// contacts as it does for a switched-off body (the other side hears that the
// touch ended) and does not report the fixtures as gone with a destroyed body.
void Collider2D::LeaveWorld() {
    // There is no Forget here, unlike in DestroyFixtures: the exit events queued by these calls
    // must survive until the next Deliver.
    for (b2Fixture* f : _fixtures) _ownBody->DestroyFixture(f);
    _fixtures.clear();
    _physics->World().DestroyBody(std::exchange(_ownBody, nullptr));
    _body = nullptr;
    _outOfWorld = true;
}

void Collider2D::DestroyFixtures() {
    if (!_physics) return;
    std::erase(_physics->_pendingColliders, this);
    std::erase(_physics->_colliders, this);
    // Clearing the touches first means OnEnd finds no pair for the contacts ended below and queues
    // no exit event for a collider on its way out.
    _physics->Forget(this);
    // Fixtures on the collider's own body are left to DestroyBody below; those on a shared body
    // must go singly, since that body lives on.
    if (_body && _body != _ownBody)
        for (b2Fixture* f : _fixtures) _body->DestroyFixture(f);
    _fixtures.clear();
    // DestroyFixture may end contacts; they name this collider, so drop them.
    _physics->Forget(this);
    if (_ownBody) _physics->World().DestroyBody(std::exchange(_ownBody, nullptr));
    _physics->Forget(this);
    _body = nullptr;
    _outOfWorld = false;
    // Removing fixtures also resets the mass, so the overrides have to be applied to what remains.
    if (Rigidbody2D* rb = _rigidbody.Get()) rb->ApplyMass();
}

// Reached from SayGoodbye while Box2D is destroying the body, so it drops the pointers and must
// not destroy the fixtures itself. _physics stays set, which lets a later Rebuild create fixtures
// again.
void Collider2D::Detach() {
    if (_physics) {
        std::erase(_physics->_colliders, this);
        _physics->Forget(this);
    }
    _fixtures.clear();
    _body = nullptr;
}

void Collider2D::OnEnable() {
    // Before the first CreateFixtures the flag is still false and nothing happens; that method
    // checks the enabled state itself.
    if (_outOfWorld && _physics) EnterWorld();
}

void Collider2D::OnDisable() {
    if (_ownBody && _physics) LeaveWorld();
}

void Collider2D::OnDestroy() {
    DestroyFixtures();
    _physics = nullptr;
}

void Collider2D::Rebuild() {
    // CreateFixtures reuses kept shapes when there are any, so stale ones would hide the changed
    // fields. The new fixtures are made at once, not queued, so this must not run inside a world
    // step. Touches are forgotten without an exit event, and a contact that still holds is
    // reported as a new enter.
    _keptShapes.clear();
    if (!_physics) return;
    Physics2D* p = _physics;
    DestroyFixtures();
    _physics = p;
    CreateFixtures();
}

void Collider2D::SetGroupIndex(int group) {
    groupIndex = group;
    // Each fixture has its own copy of the filter, and SetFilterData makes Box2D filter its
    // contacts again. A collider out of the world has no fixtures and picks up the new field
    // through FixtureDef in EnterWorld.
    for (b2Fixture* f : _fixtures) {
        b2Filter filter = f->GetFilterData();
        filter.groupIndex = static_cast<int16>(std::clamp(group, -32768, 32767));
        f->SetFilterData(filter);
    }
}

// ---- shapes ----------------------------------------------------------------

void BoxCollider2D::BuildShapes(const Frame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const {
    if (!Finite(size) || !Finite(offset) || !std::isfinite(angle)) {
        Log::Error("box collider on \"{}\" has a size, offset or angle that is not a number; it has no shape", Name());
        return;
    }
    auto box = std::make_unique<b2PolygonShape>();
    // SetAsBox takes half sizes. A zero or negative size is raised to the slop, so size (2, 0)
    // gives a thin bar with half width 1, not a shape without area.
    box->SetAsBox(std::max(size.x * 0.5f, b2_linearSlop), std::max(size.y * 0.5f, b2_linearSlop), B2(frame(offset)),
                  frame.angle + angle * kDegToRad);
    out.push_back(std::move(box));
}

std::vector<Vec2> BoxCollider2D::WorldPoints() const {
    std::vector<Vec2> pts;
    WorldPoints(pts);
    return pts;
}

// Corners run counter-clockwise from the lower left, turned about the box's centre before the
// offset is added. They use the plain size, without the minimum that BuildShapes applies.
void BoxCollider2D::WorldPoints(std::vector<Vec2>& out) const {
    float hx = size.x * 0.5f, hy = size.y * 0.5f, a = angle * kDegToRad;
    out.clear();
    for (Vec2 c : {Vec2{-hx, -hy}, Vec2{hx, -hy}, Vec2{hx, hy}, Vec2{-hx, hy}}) out.push_back(ToWorld(offset + Rotate(c, a)));
}

void CircleCollider2D::BuildShapes(const Frame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const {
    if (!std::isfinite(radius) || !Finite(offset)) {
        Log::Error("circle collider on \"{}\" has a radius or offset that is not a number; it has no shape", Name());
        return;
    }
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_p = B2(frame(offset));
    circle->m_radius = std::max(radius, b2_linearSlop);
    out.push_back(std::move(circle));
}

Vec2 CircleCollider2D::WorldCenter() const { return ToWorld(offset); }

void PolygonCollider2D::BuildShapes(const Frame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const {
    if (points.size() < 3) {
        Log::Error("polygon collider on \"{}\" needs at least 3 points, has {}", Name(), points.size());
        return;
    }
    std::vector<b2Vec2> pts;
    for (Vec2 p : points) {
        if (!Finite(offset + p)) {
            Log::Error("polygon collider on \"{}\" has a point that is not a number; it has no shape", Name());
            return;
        }
        pts.push_back(B2(frame(offset + p)));
    }
    // Up to 8 points make one convex piece; longer outlines become a fan
    // around the first point.
    auto add = [&](const b2Vec2* v, int n) {
        if (!SpansArea(v, n)) {
            Log::Error("polygon collider on \"{}\" has no area (points on one line or on top of each other); "
                       "that piece is left out", Name());
            return;
        }
        auto poly = std::make_unique<b2PolygonShape>();
        // Set takes the convex hull of the points, so a dent within one piece is filled in.
        poly->Set(v, n);
        out.push_back(std::move(poly));
    };
    if (pts.size() <= b2_maxPolygonVertices) {
        add(pts.data(), int(pts.size()));
        return;
    }
    // Each step is two less than a piece holds, because a piece also has the first point and
    // shares its last one with the next piece. With a limit of 8, ten points give 0,1..7 and then
    // 0,7,8,9, with no gap between them.
    for (size_t start = 1; start + 1 < pts.size(); start += b2_maxPolygonVertices - 2) {
        b2Vec2 piece[b2_maxPolygonVertices];
        int n = 0;
        piece[n++] = pts[0];
        for (size_t i = start; i < pts.size() && n < b2_maxPolygonVertices; ++i) piece[n++] = pts[i];
        if (n >= 3) add(piece, n);
    }
}

std::vector<Vec2> PolygonCollider2D::WorldPoints() const {
    std::vector<Vec2> pts;
    WorldPoints(pts);
    return pts;
}

void PolygonCollider2D::WorldPoints(std::vector<Vec2>& out) const {
    out.clear();
    for (Vec2 p : points) out.push_back(ToWorld(offset + p));
}

void EdgeCollider2D::BuildShapes(const Frame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const {
    if (points.size() < 2) {
        Log::Error("edge collider on \"{}\" needs at least 2 points, has {}", Name(), points.size());
        return;
    }
    // The path stays open: to close it, the first point must be repeated at the end. Each segment
    // is its own fixture, and OnBegin counts them as one touch per collider pair.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vec2 a = frame(offset + points[i]), b = frame(offset + points[i + 1]);
        // The finite tests are needed beside the length test, since a NaN length compares false
        // and would get through.
        if (!Finite(a) || !Finite(b) || (b - a).Length() < b2_linearSlop) continue;  // nothing to collide with
        auto edge = std::make_unique<b2EdgeShape>();
        edge->SetTwoSided(B2(a), B2(b));
        out.push_back(std::move(edge));
    }
}

std::vector<Vec2> EdgeCollider2D::WorldPoints() const {
    std::vector<Vec2> pts;
    WorldPoints(pts);
    return pts;
}

void EdgeCollider2D::WorldPoints(std::vector<Vec2>& out) const {
    out.clear();
    for (Vec2 p : points) out.push_back(ToWorld(offset + p));
}

}  // namespace Engine
