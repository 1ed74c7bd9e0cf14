// Keeps the instances of asset templates that leave and come back every round
// (the wrestler pair, the arena), so a new round switches a kept instance back
// on instead of building its objects, components, bodies and joints again.
//
//   Take(path, scene, position)  a kept instance of the template, put back in
//                                its authored pose at `position` and switched
//                                on; a new instance when none is kept
//   Give(handle)                 the instance leaves play at the next Retire()
//   Retire()                     once a frame, late (the owner's LateUpdate):
//                                switches the given-back instances off and keeps
//                                them under the pool's inactive holder object
//   Restart()                    once a frame, early (the owner's Update): the
//                                instances taken since the last call run their
//                                parts' OnPoolRestart, as a new instance runs
//                                Start in the frame after it was made
//
// A taken instance is as new: every body is back at its authored place and
// angle, at rest, of its authored type; every joint has its authored motor and
// no solver history. Its IPooledPart components clear what they keep (when
// retired) and start again (Restart). A Handle reads the instance for one use
// only: once the instance is retired the handle reads as gone, even when the
// same instance is taken again. Instances destroyed behind the pool's back
// (scene unload) are forgotten. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/core/Scene.h"

namespace Engine {

// A component of a pooled template that keeps state from one use to the next.
class IPooledPart {
public:
    virtual ~IPooledPart() = default;
    // The instance was switched off and kept: forget this use.
    virtual void OnPoolRetired() = 0;
    // The instance is in play again: do what Start does.
    virtual void OnPoolRestart() = 0;
};

// Sits on the root of every pooled instance: which use of it is current.
class PoolMark : public Component {
public:
    uint32_t Use() const { return _use; }

private:
    friend class TemplatePool;
    uint32_t _use = 0;
};

// A handle to one use of a pooled instance, or a plain handle to an object the
// pool did not make.
class PooledRef {
public:
    PooledRef() = default;
    PooledRef(std::nullptr_t) {}
    // The current use of `object` if it is a pooled instance's root.
    explicit PooledRef(SceneObject* object) : _object(object) {
        if (PoolMark* mark = object ? object->GetComponent<PoolMark>() : nullptr) {
            _mark = mark;
            _use = mark->Use();
            _pooled = true;
        }
    }

    // The current use of the pooled instance that `part` belongs to (the
    // nearest root with a mark above it, itself included): like a reference
    // to a part of an instance that was destroyed, it reads as gone once the
    // instance is retired. A plain handle when `part` is in no pooled instance.
    static PooledRef OfPart(SceneObject* part) {
        PooledRef ref;
        ref._object = part;
        for (SceneObject* o = part; o; o = o->Parent())
            if (PoolMark* mark = o->GetComponent<PoolMark>()) {
                ref._mark = mark;
                ref._use = mark->Use();
                ref._pooled = true;
                break;
            }
        return ref;
    }

    SceneObject* Get() const {
        SceneObject* o = _object.Get();
        if (!o || !_pooled) return o;
        PoolMark* mark = _mark.Get();
        return mark && mark->Use() == _use ? o : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const SceneObject* o) const { return Get() == o; }

private:
    Ref<SceneObject> _object;
    Ref<PoolMark> _mark;
    uint32_t _use = 0;
    bool _pooled = false;
};

class TemplatePool {
public:
    TemplatePool() = default;
    TemplatePool(const TemplatePool&) = delete;
    TemplatePool& operator=(const TemplatePool&) = delete;

    PooledRef Take(const std::string& path, Scene& scene, Vec3 position);
    // Nothing when the handle is gone or was given back already.
    void Give(const PooledRef& handle);
    void Retire();
    void Restart();

    // Instances made so far, in play or kept.
    size_t InstanceCount() const;

private:
    struct BodyPose {
        Ref<Rigidbody2D> body;
        Vec3 localPosition;
        float localRotation;
        RigidbodyType2D type;
    };
    struct JointState {
        Ref<HingeJoint2D> joint;
        bool useMotor;
        JointMotor2D motor;
    };
    struct Instance {
        std::string path;
        std::string tag;  // the root's, while in play
        Ref<PoolMark> mark;
        std::vector<BodyPose> bodies;
        std::vector<JointState> joints;
        std::vector<Ref<Component>> parts;  // the IPooledPart components
        bool inPlay = false;
        bool givenBack = false;
        bool restartDue = false;
    };

    static void Snapshot(Instance& instance, SceneObject* root);
    static void Reset(Instance& instance);
    SceneObject* Holder(Scene& scene);

    std::vector<std::unique_ptr<Instance>> _instances;
    Ref<SceneObject> _holder;
};

}  // namespace Engine
