#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {

Animation& Animation::Get() { return Game::Current().GetOrAddSystem<Animation>(); }

void Animation::Add(Animated* animator) {
    if (_walking && std::erase(_removedInWalk, animator) > 0) return;  // its slot is still there
    for (auto& a : _animators)
        if (a.Get() == animator) return;
    // Room for the animators a busy frame switches off during a walk, so
    // noting them then does not allocate.
    constexpr size_t kRemovedRoom = 16;
    if (_removedInWalk.capacity() < kRemovedRoom) _removedInWalk.reserve(kRemovedRoom);
    _animators.emplace_back(animator);
}

void Animation::Remove(Animated* animator) {
    if (_walking) {
        for (auto& a : _animators)
            if (a.Get() == animator) {
                if (std::find(_removedInWalk.begin(), _removedInWalk.end(), animator) == _removedInWalk.end())
                    _removedInWalk.push_back(animator);
                return;
            }
        return;
    }
    std::erase_if(_animators, [animator](const Ref<Animated>& a) { return a.Get() == animator || a == nullptr; });
}

void Animation::AfterUpdate() { Advance(Time::DeltaTime() * 1000.0f); }

void Animation::Advance(float ms) {
    // Behaviours may activate, deactivate or destroy animators while we walk:
    // the animators listed when it began, read by position (an added one
    // appends; a removed one stays listed until the walk ends).
    _walking = true;
    const size_t n = _animators.size();
    for (size_t i = 0; i < n && i < _animators.size(); ++i) {
        Animated* animator = _animators[i].Get();
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        SafeCall("Animator", animator, [&] { animator->Advance(ms); });
    }
    _walking = false;
    std::erase_if(_animators, [this](const Ref<Animated>& a) {
        return a == nullptr || std::find(_removedInWalk.begin(), _removedInWalk.end(), a.Get()) != _removedInWalk.end();
    });
    _removedInWalk.clear();
}

}  // namespace Engine
