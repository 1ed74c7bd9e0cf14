/*
 * Reuses instantiated object trees instead of destroying and rebuilding them. Take hands out an
 * idle instance of the same path and scene, or instantiates a new one and snapshots its bodies,
 * hinge motors and IPooledPart components. Give only flags an instance; Retire later parks the
 * flagged ones under an inactive holder, and Restart tells the parts of a reused one to start
 * over. An instance therefore moves from in play to given back to idle, and cannot be taken again
 * until Retire has run after its Give.
 */
#include "engine/physics/TemplatePool.h"

#include <algorithm>

#include "engine/core/Assets.h"

namespace Engine {

namespace {

// Calls fn on the object itself, then on its descendants depth first, so a parent comes before its
// children.
template <class F>
void ForEachObject(SceneObject* o, const F& fn) {
    fn(o);
    for (SceneObject* child : o->Children()) ForEachObject(child, fn);
}

}  // namespace

// ---- TemplatePool ------------------------------------------------------------

SceneObject* TemplatePool::Holder(Scene& scene) {
    SceneObject* holder = _holder.Get();
    // One holder is remembered at a time: if it is gone or belongs to another scene, a new one
    // takes its place.
    if (!holder || &holder->GetScene() != &scene) {
        holder = scene.CreateObject("TemplatePool");
        holder->SetActive(false);
        _holder = holder;
    }
    return holder;
}

// Records the state Reset brings back; anything else a component holds is left to its own pool
// hooks. The tests are independent, so one component can enter several lists.
void TemplatePool::Snapshot(Instance& instance, SceneObject* root) {
    ForEachObject(root, [&instance](SceneObject* o) {
        for (const auto& c : o->Components()) {
            Component* component = c.get();
            if (auto* rb = dynamic_cast<Rigidbody2D*>(component))
                instance.bodies.push_back({rb, o->transform.localPosition, o->transform.localRotation, rb->BodyType()});
            if (auto* joint = dynamic_cast<HingeJoint2D*>(component))
                instance.joints.push_back({joint, joint->useMotor, joint->Motor()});
            if (dynamic_cast<IPooledPart*>(component)) instance.parts.emplace_back(component);
        }
    });
}

// Transforms first (a body's world pose comes through its parents), then the
// bodies, then the joints.
void TemplatePool::Reset(Instance& instance) {
    for (BodyPose& pose : instance.bodies) {
        Rigidbody2D* rb = pose.body.Get();
        if (!rb) continue;
        rb->GetTransform().localPosition = pose.localPosition;
        rb->GetTransform().localRotation = pose.localRotation;
    }
    for (BodyPose& pose : instance.bodies) {
        Rigidbody2D* rb = pose.body.Get();
        if (!rb) continue;
        const Transform& t = rb->GetTransform();
        rb->SetBodyType(pose.type);
        rb->Teleport(t.Position().XY(), t.Rotation());
        rb->SetVelocity({0, 0});
        rb->SetAngularVelocity(0);
        rb->Wake();
    }
    for (JointState& state : instance.joints) {
        HingeJoint2D* joint = state.joint.Get();
        if (!joint) continue;
        joint->SetUseMotor(state.useMotor);
        joint->SetMotor(state.motor);
        joint->ClearWarmStart();
    }
}

PooledRef TemplatePool::Take(const std::string& path, Scene& scene, Vec3 position) {
    // Records whose mark is gone are dropped first, which is why the loop can use the mark without
    // a null check.
    std::erase_if(_instances, [](const std::unique_ptr<Instance>& i) { return !i->mark; });
    for (auto& up : _instances) {
        Instance& instance = *up;
        PoolMark* mark = instance.mark.Get();
        if (instance.inPlay || instance.path != path || &mark->GetScene() != &scene) continue;
        SceneObject& root = mark->Object();
        // Under the holder (at the origin, unrotated) local is world: the
        // bodies are placed while still switched off.
        root.transform.localPosition = position;
        root.transform.localRotation = 0;
        Reset(instance);
        // Give overwrote the tag, so the one read at instantiation is put back.
        root.tag = instance.tag;
        instance.inPlay = true;
        instance.givenBack = false;
        // Set only on reuse: a newly instantiated object gets no OnPoolRestart.
        instance.restartDue = true;
        root.SetParent(nullptr, true);
        return PooledRef(&root);
    }

    SceneObject* root = AssetDatabase::Instance().Instantiate(path, scene, position);
    // On failure the caller gets an empty handle and no record is kept.
    if (!root) return {};
    auto instance = std::make_unique<Instance>();
    instance->path = path;
    instance->tag = root->tag;
    instance->mark = root->AddComponent<PoolMark>();
    instance->inPlay = true;
    Snapshot(*instance, root);
    _instances.push_back(std::move(instance));
    return PooledRef(root);
}

void TemplatePool::Give(const PooledRef& handle) {
    SceneObject* root = handle.Get();
    if (!root) return;
    PoolMark* mark = root->GetComponent<PoolMark>();
    for (auto& up : _instances) {
        // The null test keeps an object without a mark from matching a record whose own mark is
        // gone.
        if (up->mark != mark || !mark) continue;
        if (!up->inPlay || up->givenBack) return;
        up->givenBack = true;
        // Like an object waiting for its destroy, it no longer answers to its tag.
        root->tag = "Untagged";
        return;
    }
    root->GetScene().Destroy(root);  // not one of ours: destroyed as usual
}

void TemplatePool::Retire() {
    for (size_t i = 0; i < _instances.size(); ++i) {
        Instance& instance = *_instances[i];
        PoolMark* mark = instance.mark.Get();
        if (!mark || !instance.givenBack) continue;
        instance.givenBack = false;
        instance.inPlay = false;
        // An instance taken and given back before Restart ran gets no OnPoolRestart for that use.
        instance.restartDue = false;
        ++mark->_use;
        SceneObject& root = mark->Object();
        root.SetParent(Holder(root.GetScene()), false);
        // Hooks run after the move to the holder. The cast succeeds because Snapshot admits only
        // IPooledPart components.
        for (auto& part : instance.parts)
            if (Component* c = part.Get()) dynamic_cast<IPooledPart*>(c)->OnPoolRetired();
    }
}

void TemplatePool::Restart() {
    for (size_t i = 0; i < _instances.size(); ++i) {
        Instance& instance = *_instances[i];
        if (!instance.restartDue || !instance.mark) continue;
        // Cleared before the hooks run, so a nested Restart would not repeat them. Index loops and
        // heap-held records stay valid if a hook makes the list grow.
        instance.restartDue = false;
        for (size_t p = 0; p < instance.parts.size(); ++p)
            if (Component* c = instance.parts[p].Get()) dynamic_cast<IPooledPart*>(c)->OnPoolRestart();
    }
}

// Counts living instances, in play or idle; records that Take has yet to drop are left out.
size_t TemplatePool::InstanceCount() const {
    return static_cast<size_t>(std::count_if(_instances.begin(), _instances.end(),
                                             [](const std::unique_ptr<Instance>& i) { return bool(i->mark); }));
}

}  // namespace Engine
