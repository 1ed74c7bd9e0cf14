/*
 * Advances the registered animators that are active and enabled, in the order they were added, on
 * each AfterUpdate call.
 */
#include "engine/Animation.h"

#include <algorithm>

#include "engine/Time.h"

namespace Engine {

Animation& Animation::Get() { return Game::Current().GetOrAddSystem<Animation>(); }

void Animation::Add(Animator* animator) {
    for (auto& a : _animators)
        if (a.Get() == animator) return;
    _animators.emplace_back(animator);
}

void Animation::Remove(Animator* animator) {
    std::erase_if(_animators, [animator](const Ref<Animator>& a) { return a.Get() == animator || a == nullptr; });
}

// Animators take milliseconds, so a delta of 0.016 s advances them by 16.
void Animation::AfterUpdate() { Advance(Time::DeltaTime() * 1000.0f); }

void Animation::Advance(float ms) {
    // Behaviours may activate, deactivate or destroy animators while we walk.
    auto snapshot = _animators;
    for (auto& a : snapshot) {
        // An animator destroyed earlier in the walk reads as null here; one added during it waits
        // for the next call.
        Animator* animator = a.Get();
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        SafeCall("Animator", animator, [&] { animator->Advance(ms); });
    }
    std::erase_if(_animators, [](const Ref<Animator>& a) { return a == nullptr; });
}

}  // namespace Engine
