/*
 * Keeps a tree of objects and drives the lifecycle hooks of their components. Outside a build,
 * attaching, activating, enabling and re-parenting end in Sync, which compares each component's
 * wanted state with its recorded one and calls Awake, OnEnable or OnDisable for the difference;
 * Start waits in a queue for TakeStarts. Destruction has two stages: Destroy marks and queues,
 * then FlushDestroys runs the hooks, turns the alive tokens off and has Compact free the memory.
 * The scene owns the objects and an object owns its components; the other lists and the tree links
 * are raw pointers, to be dropped before their targets are freed.
 */
#include "engine/core/Scene.h"

#include <cmath>

#include "engine/core/Log.h"

namespace Engine {

// ---- Transform -------------------------------------------------------------

Transform* Transform::Parent() const { return _owner->Parent() ? &_owner->Parent()->transform : nullptr; }
AliveTokenPtr Transform::Token() const { return _owner->Token(); }

// Scales multiply axis by axis up the tree and rotation plays no part, so a rotated child of an
// unevenly scaled parent is not skewed.
Vec2 Transform::LossyScale() const {
    Vec2 s{localScale.x, localScale.y};
    if (auto* p = Parent()) {
        Vec2 ps = p->LossyScale();
        s = {s.x * ps.x, s.y * ps.y};
    }
    return s;
}

float Transform::Rotation() const { return localRotation + (Parent() ? Parent()->Rotation() : 0.0f); }

void Transform::SetRotation(float worldDegrees) {
    localRotation = worldDegrees - (Parent() ? Parent()->Rotation() : 0.0f);
}

Vec3 Transform::Position() const {
    if (auto* p = Parent()) {
        Vec2 xy = p->TransformPoint({localPosition.x, localPosition.y});
        // Only x and y pass through the parent's scale and rotation; z is a plain sum of offsets
        // up the tree, which SetPosition undoes by subtracting.
        return {xy.x, xy.y, p->Position().z + localPosition.z};
    }
    return localPosition;
}

void Transform::SetPosition(Vec3 world) {
    if (auto* p = Parent()) {
        Vec2 xy = p->InverseTransformPoint({world.x, world.y});
        localPosition = {xy.x, xy.y, world.z - p->Position().z};
    } else {
        localPosition = world;
    }
}

// Scales, then rotates, then moves. With scale 2, rotation 90 and position (10, 0), the local
// point (1, 0) becomes (2, 0), then (0, 2), then (10, 2). InverseTransformPoint takes the same
// steps backwards.
Vec2 Transform::TransformPoint(Vec2 local) const {
    Vec2 s = LossyScale();
    float r = Rotation() * kDegToRad;
    float c = std::cos(r), sn = std::sin(r);
    Vec2 scaled{local.x * s.x, local.y * s.y};
    Vec3 pos = Position();
    return {pos.x + scaled.x * c - scaled.y * sn, pos.y + scaled.x * sn + scaled.y * c};
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    Vec3 pos = Position();
    Vec2 d{world.x - pos.x, world.y - pos.y};
    float r = -Rotation() * kDegToRad;
    float c = std::cos(r), sn = std::sin(r);
    Vec2 rotated{d.x * c - d.y * sn, d.x * sn + d.y * c};
    Vec2 s = LossyScale();
    // A zero scale has no inverse, so that axis gives 0 instead of an infinity or NaN that would
    // end up in localPosition through SetPosition.
    return {s.x != 0 ? rotated.x / s.x : 0, s.y != 0 ? rotated.y / s.y : 0};
}

// ---- SceneObject -----------------------------------------------------------

SceneObject::SceneObject(Scene* scene, std::string objectName) : name(std::move(objectName)), _scene(scene) {
    transform._owner = this;
}

SceneObject::~SceneObject() {
    _token->alive = false;
    for (auto& c : _components) c->_token->alive = false;
}

// Trusts the parent's cached flag, so the refresh has to run from the top down. It changes flags
// only; the hooks run in the Sync that callers make afterwards.
void SceneObject::RefreshActive() {
    const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (active == _activeInHierarchy) return;  // so is every descendant's
    _activeInHierarchy = active;
    for (auto* ch : _children) ch->RefreshActive();
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActive();
    _scene->Sync(this);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
    if (parent == _parent) return;
    // The walk starts at the new parent itself, so passing this object is refused too. It comes
    // before the links change, so a throw leaves the tree as it was; a loop in the tree would make
    // recursive walks such as MarkDestroy endless.
    for (SceneObject* p = parent; p; p = p->_parent)
        if (p == this) throw std::invalid_argument("an object cannot become a child of itself or of its descendants");
    // Both values must be read while the old parent is still linked. Local scale is not adjusted,
    // so the world scale can change even when the position is kept.
    Vec3 world = transform.Position();
    float worldRot = transform.Rotation();
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    RefreshActive();
    if (keepWorldPosition) {
        transform.SetPosition(world);
        transform.SetRotation(worldRot);
    }
    _scene->Sync(this);
}

SceneObject* SceneObject::FindChild(const std::string& childName) const {
    for (auto* c : _children)
        if (c->name == childName && !c->IsDestroyed()) return c;
    return nullptr;
}

// Searches depth first: a match anywhere below the first child wins over a second child that
// matches directly.
SceneObject* SceneObject::FindDescendant(const std::string& descendantName) const {
    for (auto* c : _children) {
        if (c->name == descendantName && !c->IsDestroyed()) return c;
        if (auto* d = c->FindDescendant(descendantName)) return d;
    }
    return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> c, unsigned hooks) {
    Component* raw = c.get();
    raw->_object = this;
    raw->_hooks = hooks;
    _components.push_back(std::move(c));
    // Register reads the hook mask, so it has to be set by now. During a build the Sync is left to
    // EndBuild, which lets a whole tree be put together before its first Awake.
    _scene->Register(raw);
    if (!_scene->Building()) _scene->Sync(this);
}

bool SceneObject::IsDoomed(const Component* c) const { return !c->_token->alive; }

// ---- Component -------------------------------------------------------------

Component::~Component() { _token->alive = false; }

// Needs an attached component, since it goes through the object. On an inactive object just the
// flag changes, and OnEnable follows when the object becomes active.
void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    _object->GetScene().Sync(_object);
}

void Component::DestroyObject() { _object->GetScene().Destroy(_object); }

void LogHookError(const char* what, const Component* c, const char* message) {
    std::string where = c && c->Token()->alive ? " on \"" + c->Name() + "\"" : "";
    Log::Error("{}{} failed: {}", what, where, message);
}

// ---- Scene -----------------------------------------------------------------

Scene::Scene(std::string sceneName) : _name(std::move(sceneName)) {}

Scene::~Scene() {
    // An exception leaving a destructor would end the program, so it stops here.
    try {
        DestroyAll();
    } catch (...) {
    }
}

SceneObject* Scene::CreateObject(const std::string& objectName, SceneObject* parent) {
    _objects.push_back(std::unique_ptr<SceneObject>(new SceneObject(this, objectName)));
    SceneObject* o = _objects.back().get();
    if (parent) {
        o->_parent = parent;
        parent->_children.push_back(o);
        o->_activeInHierarchy = parent->_activeInHierarchy;
    }
    return o;
}

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> out;
    for (auto& o : _objects)
        if (!o->_parent && o->_token->alive) out.push_back(o.get());
    return out;
}

// Scans in creation order, so the oldest of several objects with the same name is returned.
// Objects queued for destruction no longer count, though Roots still lists them until they are
// released.
SceneObject* Scene::Find(const std::string& objectName) const {
    for (auto& o : _objects)
        if (o->name == objectName && o->_token->alive && !o->_destroyPending) return o.get();
    return nullptr;
}

SceneObject* Scene::FindWithTag(const std::string& objectTag) const {
    for (auto& o : _objects)
        if (o->tag == objectTag && o->_token->alive && !o->_destroyPending && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

void Scene::Register(Component* c) {
    _all.push_back(c);
    ++_componentsVersion;
    // Bit h of the mask stands for hook number h: a mask of 5 puts the component in lists 0 and 2.
    for (unsigned h = 0; h < static_cast<unsigned>(Component::Hook::Count); ++h)
        if (c->_hooks & (1u << h)) _withHook[h].push_back(c);
}

void Scene::EndBuild() {
    if (_buildDepth == 0) return;
    // Builds may nest; only the end of the outermost one wakes the scene.
    if (--_buildDepth > 0) return;
    for (auto* root : Roots()) Sync(root);
}

void Scene::Sync(SceneObject* o) {
    if (Building() || !o->_token->alive) return;
    // The components listed now (a hook may add more; those sync themselves).
    // Components leave the list only when a flush compacts it.
    const size_t count = o->_components.size();
    for (size_t i = 0; i < count && i < o->_components.size(); ++i) {
        Component* c = o->_components[i].get();
        if (!c->_token->alive) continue;
        if (o->ActiveInHierarchy() && !c->_awoken) {
            // The token is held separately because Awake may lead to the component's destruction,
            // and the check after it must not depend on the component.
            AliveTokenPtr token = c->_token;
            c->_awoken = true;
            SafeCall("Awake", c, [c] { c->Awake(); });
            if (!token->alive) continue;
        }
        // Worked out after Awake, which may itself have disabled the component or deactivated the
        // object.
        bool should = o->ActiveInHierarchy() && c->_enabled && c->_awoken;
        if (should && !c->_running) {
            // The flag changes before the hook runs, so a Sync started from inside OnEnable does
            // not enable the component a second time.
            c->_running = true;
            if (!c->_started) _needStart.push_back(c);
            SafeCall("OnEnable", c, [c] { c->OnEnable(); });
        } else if (!should && c->_running) {
            c->_running = false;
            SafeCall("OnDisable", c, [c] { c->OnDisable(); });
        }
    }
    // The children listed now, on the scratch stack (a hook may re-parent them).
    const size_t base = _objectScratch.size();
    _objectScratch.insert(_objectScratch.end(), o->_children.begin(), o->_children.end());
    const size_t top = _objectScratch.size();
    for (size_t i = base; i < top; ++i)
        if (SceneObject* ch = _objectScratch[i]; ch->_token->alive) Sync(ch);
    _objectScratch.resize(base);
}

void Scene::TakeStarts(std::vector<Component*>& out) {
    for (auto* c : _needStart) {
        // Pointers in the list are live: Release removes destroyed ones.
        if (c->_started || !c->_running) continue;
        c->_started = true;
        out.push_back(c);
    }
    _needStart.clear();
}

void Scene::RunStarts() {
    _startScratch.clear();
    // Components enabled by a Start go into _needStart, not this batch, and wait for the next
    // call.
    TakeStarts(_startScratch);
    // A Start may destroy a later one (it stays allocated until the flush).
    for (size_t i = 0; i < _startScratch.size(); ++i)
        if (Component* c = _startScratch[i]; !c->IsDestroyed()) SafeCall("Start", c, [c] { c->Start(); });
    _startScratch.clear();
}

// Marks the whole subtree but queues just its top, so destroying a child after its parent does
// nothing more.
void Scene::Destroy(SceneObject* object) {
    if (!object || !object->_token->alive || object->_destroyPending) return;
    MarkDestroy(object);
    _pendingObjects.push_back(object);
}

void Scene::MarkDestroy(SceneObject* o) {
    o->_destroyPending = true;
    for (auto& c : o->_components) c->_destroyPending = true;
    for (auto* ch : o->_children) MarkDestroy(ch);
}

void Scene::Destroy(Component* component) {
    if (!component || !component->_token->alive || component->_destroyPending) return;
    component->_destroyPending = true;
    _pendingComponents.push_back(component);
}

// Every OnDisable on the object comes before its first OnDestroy, and the children follow their
// parent: with A and B running, A and B are disabled, then A and B are destroyed, then the
// children take their turn.
void Scene::RunDisableAndDestroy(SceneObject* o) {
    // A snapshot: a hook may add components. Components destroyed on their own
    // earlier in this flush have had their hooks already.
    const size_t base = _componentScratch.size();
    for (auto& up : o->_components)
        if (up->_token->alive) _componentScratch.push_back(up.get());
    const size_t top = _componentScratch.size();
    for (size_t i = base; i < top; ++i) {
        Component* c = _componentScratch[i];
        if (c->_running) {
            c->_running = false;
            SafeCall("OnDisable", c, [c] { c->OnDisable(); });
        }
    }
    for (size_t i = base; i < top; ++i)
        if (Component* c = _componentScratch[i]; c->_awoken) SafeCall("OnDestroy", c, [c] { c->OnDestroy(); });
    _componentScratch.resize(base);
    const size_t objectBase = _objectScratch.size();
    _objectScratch.insert(_objectScratch.end(), o->_children.begin(), o->_children.end());
    const size_t objectTop = _objectScratch.size();
    for (size_t i = objectBase; i < objectTop; ++i) RunDisableAndDestroy(_objectScratch[i]);
    _objectScratch.resize(objectBase);
}

void Scene::Release(SceneObject* o) {
    o->_token->alive = false;
    for (auto& c : o->_components) c->_token->alive = false;
    for (auto* ch : o->_children) Release(ch);
    _dirty = true;
}

void Scene::ReleaseComponent(Component* c) {
    c->_token->alive = false;
    _dirty = true;
}

void Scene::FlushDestroys() {
    // Hooks may queue further destroys, so passes repeat until both lists are empty. Each pass
    // copies and clears a list before running hooks, which keeps those additions for the next
    // pass.
    while (!_pendingObjects.empty() || !_pendingComponents.empty()) {
        const size_t base = _componentScratch.size();
        _componentScratch.insert(_componentScratch.end(), _pendingComponents.begin(), _pendingComponents.end());
        _pendingComponents.clear();
        const size_t top = _componentScratch.size();
        for (size_t i = base; i < top; ++i) {
            Component* c = _componentScratch[i];
            if (!c->_token->alive) continue;
            if (c->_running) {
                c->_running = false;
                SafeCall("OnDisable", c, [c] { c->OnDisable(); });
            }
            // OnDestroy is paired with Awake: a component that never woke gets neither.
            if (c->_awoken) SafeCall("OnDestroy", c, [c] { c->OnDestroy(); });
            ReleaseComponent(c);
        }
        _componentScratch.resize(base);
        const size_t objectBase = _objectScratch.size();
        _objectScratch.insert(_objectScratch.end(), _pendingObjects.begin(), _pendingObjects.end());
        _pendingObjects.clear();
        const size_t objectTop = _objectScratch.size();
        for (size_t i = objectBase; i < objectTop; ++i) {
            SceneObject* o = _objectScratch[i];
            if (!o->_token->alive) continue;
            RunDisableAndDestroy(o);
            // The parent may outlive this object and must not keep a pointer to it. Links inside
            // the subtree can stay, as it is freed as a whole.
            if (o->_parent) std::erase(o->_parent->_children, o);
            o->_parent = nullptr;
            Release(o);
        }
        _objectScratch.resize(objectBase);
    }
    if (_dirty) Compact();
}

void Scene::Compact() {
    _dirty = false;
    // The raw lists are filtered first because the test reads each component's token; once the
    // owning lists below are erased, those pointers would dangle.
    std::erase_if(_all, [](Component* c) { return !c->_token->alive; });
    ++_componentsVersion;
    for (auto& list : _withHook) std::erase_if(list, [](Component* c) { return !c->_token->alive; });
    std::erase_if(_needStart, [](Component* c) { return !c->_token->alive; });
    for (auto& o : _objects) {
        // A dead object takes its components with it when _objects is filtered last.
        if (!o->_token->alive) continue;
        std::erase_if(o->_components, [](const std::unique_ptr<Component>& c) { return !c->_token->alive; });
    }
    std::erase_if(_objects, [](const std::unique_ptr<SceneObject>& o) { return !o->_token->alive; });
}

void Scene::DestroyAll() {
    for (auto* root : Roots()) Destroy(root);
    FlushDestroys();
}

}  // namespace Engine
