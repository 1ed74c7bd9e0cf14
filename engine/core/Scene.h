// The scene model: objects in a hierarchy, components with lifecycle hooks,
// handles that read as gone after a destroy, and the scene that owns them.
#pragma once
#include <algorithm>
#include <climits>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Math.h"

namespace Engine {

class SceneObject;
class Component;
class Scene;
class Renderer;
struct Collision2D;

// Shared liveness flag behind every handle: set false when its owner is destroyed.
struct AliveToken {
    bool alive = true;
};
using AliveTokenPtr = std::shared_ptr<AliveToken>;

// Generation-safe handle to a scene object or component. It compares equal to
// nullptr once its target is destroyed (at the end of the frame of Destroy).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _token(target ? target->Token() : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _token(other.Get() ? other.Get()->Token() : nullptr) {}

    T* Get() const { return _token && _token->alive ? _target : nullptr; }
    T* operator->() const {
        T* p = Get();
        if (!p) throw NullReferenceError("the referenced object has been destroyed or was never set");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

private:
    T* _target = nullptr;
    AliveTokenPtr _token;
};

// Position, z rotation (degrees) and scale of an object, relative to its parent.
class Transform {
public:
    Vec3 localPosition{};
    float localRotation = 0;  // degrees about z, counter-clockwise
    Vec3 localScale{1, 1, 1};

    SceneObject& Object() const { return *_owner; }
    Transform* Parent() const;

    Vec3 Position() const;  // world position
    void SetPosition(Vec3 world);
    float Rotation() const;  // world z rotation in degrees
    void SetRotation(float worldDegrees);
    Vec2 LossyScale() const;
    Vec2 TransformPoint(Vec2 local) const;  // local -> world
    Vec2 InverseTransformPoint(Vec2 world) const;
    AliveTokenPtr Token() const;

private:
    friend class SceneObject;
    SceneObject* _owner = nullptr;
};

// A node of the scene: name, tag, collision layer, transform, active flag,
// children and components. Created and owned by its Scene.
class SceneObject {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Transform transform;

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    Scene& GetScene() const { return *_scene; }
    bool ActiveSelf() const { return _activeSelf; }
    // Kept up to date by SetActive and SetParent, so reading it is free.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Switching on or off runs the components' enable/disable hooks at once.
    void SetActive(bool active);

    SceneObject* Parent() const { return _parent; }
    void SetParent(SceneObject* parent, bool keepWorldPosition = false);
    const std::vector<SceneObject*>& Children() const { return _children; }
    SceneObject* FindChild(const std::string& childName) const;  // direct children
    SceneObject* FindDescendant(const std::string& descendantName) const;

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c), HooksOf<T>());
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDoomed(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDoomed(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : _children)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDoomed(c.get())) out.push_back(t);
        for (auto* ch : _children) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    AliveTokenPtr Token() const { return _token; }
    bool IsDestroyed() const { return !_token->alive; }

private:
    friend class Scene;
    friend class Component;
    SceneObject(Scene* scene, std::string objectName);
    void Attach(std::unique_ptr<Component> c, unsigned hooks);
    bool IsDoomed(const Component* c) const;
    template <class T>
    static constexpr unsigned HooksOf();
    // Recomputes the cached active-in-hierarchy flag of this subtree.
    void RefreshActive();

    Scene* _scene;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyPending = false;
    AliveTokenPtr _token = std::make_shared<AliveToken>();
};

// Base of every behaviour. The frame loop calls the hooks in this order:
//
//   Awake        once, when its object is first active in the hierarchy
//   OnEnable     each time it becomes enabled and active
//   Start        once, before its first Update
//   FixedUpdate  every fixed step (0.02 s of game time), then the physics step,
//   OnCollisionEnter2D / OnCollisionExit2D   contacts of that step
//   Update       once per frame
//   LateUpdate   once per frame, after tasks have resumed
//   OnRender     when RenderOrder() is not kNoRender, sorted by it
//   OnDisable    each time it stops being enabled and active
//   OnDestroy    once, at the end of the frame in which it was destroyed
//
// An exception leaving a hook is logged as an error and the game goes on.
class Component {
public:
    static constexpr int kNoRender = INT_MIN;

    // The per-frame hooks the frame loop walks. A scene keeps, for each, the
    // list of its components whose type overrides it (RenderOrder for Render),
    // in the order they were added.
    enum class Hook : unsigned { FixedUpdate, Update, LateUpdate, Render, Count };
    static constexpr unsigned HookBit(Hook h) { return 1u << static_cast<unsigned>(h); }
    static constexpr unsigned kAllHooks = (1u << static_cast<unsigned>(Hook::Count)) - 1;

    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const { return _object->transform; }
    const std::string& Name() const { return _object->name; }
    Scene& GetScene() const { return _object->GetScene(); }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enabled && _object->ActiveInHierarchy(); }
    AliveTokenPtr Token() const { return _token; }
    bool IsDestroyed() const { return !_token->alive; }
    bool HasStarted() const { return _started; }
    // Marks this component's object for destruction at the end of the frame.
    void DestroyObject();

    template <class T>
    T* GetComponent() const { return _object->GetComponent<T>(); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Drawing: world-space components draw through the camera; UI components
    // draw on the canvas after the world. Lower orders draw first.
    virtual int RenderOrder() const { return kNoRender; }
    virtual void OnRender(Renderer&) {}

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* _object = nullptr;
    unsigned _hooks = kAllHooks;
    bool _enabled = true;
    bool _awoken = false;
    bool _running = false;  // OnEnable ran and OnDisable has not yet
    bool _started = false;
    bool _destroyPending = false;
    AliveTokenPtr _token = std::make_shared<AliveToken>();
};

// The per-frame hooks T has: T (or a base between it and Component) declares
// its own, so &T::hook no longer names Component's. Anything unclear (a hook
// that is private or overloaded) counts as declared.
template <class T>
constexpr unsigned SceneObject::HooksOf() {
    unsigned hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
        hooks |= Component::HookBit(Component::Hook::FixedUpdate);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
        hooks |= Component::HookBit(Component::Hook::Update);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
        hooks |= Component::HookBit(Component::Hook::LateUpdate);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::RenderOrder), int (Component::*)() const>; })
        hooks |= Component::HookBit(Component::Hook::Render);
    return hooks;
}

// One loaded scene: owns its objects. Objects created while a scene (or a
// template) is being built get their Awake/OnEnable only when the build ends,
// so builders can set fields after AddComponent.
class Scene {
public:
    explicit Scene(std::string sceneName);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }

    SceneObject* CreateObject(const std::string& objectName, SceneObject* parent = nullptr);
    std::vector<SceneObject*> Roots() const;
    SceneObject* Find(const std::string& objectName) const;  // first match, any depth, active or not
    // The first active object with that tag, any depth, in creation order
    // (objects waiting for their destroy do not count), or null.
    SceneObject* FindWithTag(const std::string& objectTag) const;
    // All live components in the order they were added.
    const std::vector<Component*>& AllComponents() const { return _all; }
    // The components whose type has that hook, in the order they were added
    // (destroyed ones stay listed until the end of the frame; callers check).
    const std::vector<Component*>& WithHook(Component::Hook hook) const {
        return _withHook[static_cast<unsigned>(hook)];
    }
    // The components of AllComponents that are a T, in the same order. Kept
    // between calls and rebuilt only after components come or go, so a
    // per-frame query over the whole scene costs a walk of just those.
    template <class T>
    const std::vector<T*>& ComponentsOfType() const {
        TypeCache<T>* cache = nullptr;
        for (auto& entry : _typeCaches)
            if (*entry.type == typeid(T)) cache = static_cast<TypeCache<T>*>(entry.cache.get());
        if (!cache) {
            auto made = std::make_unique<TypeCache<T>>();
            cache = made.get();
            _typeCaches.push_back({&typeid(T), std::move(made)});
        }
        if (cache->version != _componentsVersion) {
            cache->version = _componentsVersion;
            cache->items.clear();
            for (auto* c : _all)
                if (auto* t = dynamic_cast<T*>(c)) cache->items.push_back(t);
        }
        return cache->items;
    }
    template <class T>
    T* FindComponent() const {
        for (auto* c : _all)
            if (auto* t = dynamic_cast<T*>(c); t && !c->_destroyPending) return t;
        return nullptr;
    }

    // Marks for destruction at the end of the frame (children included).
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    // Runs pending destroys now (the frame loop calls this at the end of a frame).
    void FlushDestroys();
    // Destroys every object now (scene unload).
    void DestroyAll();

    // Deferred activation for a build: hooks run when the outermost EndBuild comes.
    void BeginBuild() { ++_buildDepth; }
    void EndBuild();
    bool Building() const { return _buildDepth > 0; }

    // Runs Awake/OnEnable/OnDisable so that every component of the subtree
    // matches its object's active state and its own enabled flag.
    void Sync(SceneObject* root);

    // Components that need Start before their next Update.
    void TakeStarts(std::vector<Component*>& out);
    // Takes the components that need Start and runs their Start, in order.
    void RunStarts();

private:
    friend class SceneObject;
    friend class Component;
    void Register(Component* c);
    void MarkDestroy(SceneObject* o);
    void RunDisableAndDestroy(SceneObject* o);
    void Release(SceneObject* o);
    void ReleaseComponent(Component* c);
    void Compact();

    struct TypeCacheBase {
        virtual ~TypeCacheBase() = default;
        uint64_t version = ~uint64_t{0};
    };
    template <class T>
    struct TypeCache : TypeCacheBase {
        std::vector<T*> items;
    };
    struct TypeCacheEntry {
        const std::type_info* type;
        std::unique_ptr<TypeCacheBase> cache;
    };

    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<Component*> _all;
    std::vector<Component*> _withHook[static_cast<unsigned>(Component::Hook::Count)];
    // Kept buffers, so that activation, starts and destroys allocate nothing
    // once they have grown: used as stacks, as these may nest through hooks.
    std::vector<SceneObject*> _objectScratch;
    std::vector<Component*> _componentScratch;
    std::vector<Component*> _startScratch;
    std::vector<SceneObject*> _pendingObjects;
    std::vector<Component*> _pendingComponents;
    std::vector<Component*> _needStart;
    mutable std::vector<TypeCacheEntry> _typeCaches;
    uint64_t _componentsVersion = 0;  // bumped whenever AllComponents changes
    int _buildDepth = 0;
    bool _dirty = false;
};

// Logs an exception that left a hook or callback the frame loop dispatched.
void LogHookError(const char* what, const Component* c, const char* message);

// Calls a hook, logging (not propagating) an exception that leaves it.
template <class F>
void SafeCall(const char* what, const Component* c, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        LogHookError(what, c, e.what());
    } catch (...) {
        LogHookError(what, c, "unknown exception");
    }
}

}  // namespace Engine
