// The animation system: advances every active animator once per frame, after
// LateUpdate, by the frame's game time (so the global time scale applies).
#pragma once
#include <vector>

#include "engine/core/Game.h"
#include "engine/core/Scene.h"

namespace Engine {

// What the system advances: a component that moves with game time (the Animator).
class Animated : public Component {
public:
    // Advances by `ms` of game time (the system calls this every frame).
    virtual void Advance(float ms) = 0;
};

class Animation : public FrameSystem {
public:
    // The system of the current game (created on first use).
    static Animation& Get();

    void Add(Animated* animator);
    void Remove(Animated* animator);
    size_t Count() const { return _animators.size() - _removedInWalk.size(); }

    void AfterUpdate() override;
    void OnSceneUnload() override {
        _animators.clear();
        _removedInWalk.clear();
    }
    // Advances every registered animator by `ms` of game time.
    void Advance(float ms);

private:
    // Walked in place: an animator removed during a walk keeps its slot (it
    // is switched off, so the walk passes it by) until the walk ends, and one
    // added during it waits for the next walk.
    std::vector<Ref<Animated>> _animators;
    std::vector<Animated*> _removedInWalk;
    bool _walking = false;
};

}  // namespace Engine
