// Animator: plays an AnimatorController on its scene object. Every frame (the
// Animation system, after LateUpdate) it advances the current state by the
// frame's game time, takes transitions and tells the state's behaviours when
// the state is entered or left.
//
//   | moment                         | what happens                                        |
//   |--------------------------------|-----------------------------------------------------|
//   | object activated (OnEnable)    | back to "no state", pending triggers dropped        |
//   | first advance after that       | the entry state is entered (behaviours told)        |
//   | a pending trigger matches      | the transition is taken, the trigger consumed       |
//   | the state's clip has ended     | its end transition is taken (time carries over)     |
//
// Behaviours are told nothing inside OnEnable: whoever activates the object
// can attach its handlers first and still hear the entry. A trigger no
// transition takes stays pending until one does (or the object is re-activated).
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationController.h"
#include "engine/core/Scene.h"

namespace Engine {

class Animator;

// Attached to a state of a controller, one instance per animator and state.
// The game derives kinds from it and registers them by name; an animator
// creates the kinds its controller names.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const std::string& stateName);
    virtual void OnStateExit(Animator& animator, const std::string& stateName);

    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    static void RegisterKind(const std::string& kindName, Factory factory);
    template <class T>
    static void RegisterKind(const std::string& kindName) {
        RegisterKind(kindName, [] { return std::make_unique<T>(); });
    }
    static bool HasKind(const std::string& kindName);
    // A new behaviour of a registered kind; std::runtime_error listing the known kinds otherwise.
    static std::unique_ptr<StateMachineBehaviour> Create(const std::string& kindName);
};

class Animator : public Animated {
public:
    Animator();

    // Replaces the controller (creating its behaviours) and restarts from the entry state.
    // An unknown behaviour kind throws, naming the controller and the kind.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }

    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerPending(std::string_view trigger) const { return FindTrigger(trigger) < _pendingTriggers; }

    // Name of the current state ("" before the first advance after activation).
    std::string CurrentState() const;
    float StateTimeMs() const { return _timeMs; }
    const AnimPose& Pose() const { return _pose; }

    // The first behaviour of kind T on any state (in state order), or null.
    template <class T>
    T* GetBehaviour() const {
        for (auto& s : _states)
            for (auto& b : s.behaviours)
                if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (auto& s : _states)
            for (auto& b : s.behaviours)
                if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }

    // Advances by `ms` of game time (the Animation system calls this every frame).
    void Advance(float ms) override;
    // Back to "no state"; the next advance enters the entry state.
    void Restart();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct StateRuntime {
        const AnimatorStateDef* def = nullptr;
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
    };
    void Enter(int index, float carryMs);
    void Leave();
    bool StillRunning(uint64_t generation) const;
    AnimPose Sample() const;
    // Index of a pending trigger, or _pendingTriggers when it is not pending.
    size_t FindTrigger(std::string_view trigger) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<StateRuntime> _states;
    // The pending triggers are the first _pendingTriggers slots (in no
    // particular order). Slots past them keep their strings' room, so setting
    // a trigger again allocates nothing.
    std::vector<std::string> _triggers;
    size_t _pendingTriggers = 0;
    int _current = -1;
    float _timeMs = 0;
    AnimPose _pose;
    AnimPose _entryPose;  // the pose when the current state was entered
    uint64_t _generation = 0;
};

}  // namespace Engine
