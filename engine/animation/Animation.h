// The animation system: advances every active Animator once per frame, after
// LateUpdate, by the frame's game time (so the global time scale applies).
#pragma once
#include <vector>

#include "engine/core/Game.h"
#include "engine/core/Scene.h"

namespace Engine {

class Animator;

class Animation : public FrameSystem {
public:
    // The system of the current game (created on first use).
    static Animation& Get();

    void Add(Animator* animator);
    void Remove(Animator* animator);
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
    std::vector<Ref<Animator>> _animators;
    std::vector<Animator*> _removedInWalk;
    bool _walking = false;
};

}  // namespace Engine
