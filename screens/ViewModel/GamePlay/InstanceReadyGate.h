// The gate of the instance-multiplexed meta view models (player buttons,
// arrows, score stars): one meta view per player or colour, one model for all.
// Each instance's ready handler only sets its flag; while the component is
// enabled one wait runs until every flag is set, then the model is created and
// announced; disabling clears the flags.
#pragma once
#include <algorithm>
#include <array>
#include <functional>

#include "engine/core/Task.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

template <size_t N>
class InstanceReadyGate {
public:
    void SetReady(size_t instance) { _ready.at(instance) = true; }
    void Clear() { _ready.fill(false); }
    bool AllReady() const { return std::all_of(_ready.begin(), _ready.end(), [](bool r) { return r; }); }
    bool Ready(size_t instance) const { return _ready.at(instance); }

    // Starts the wait unless one is pending; the owner (a component holding
    // this gate) must be enabled too when the flags are all set.
    template <class Owner>
    void Open(Owner* owner, std::function<void()> announce) {
        if (_pending) return;
        _pending = true;
        wait(owner, this, std::move(announce));
    }

private:
    // Its first parameter binds the task to the owner: a destroyed owner
    // (and with it this gate) ends the wait.
    template <class Owner>
    static Engine::Task wait(Owner* owner, InstanceReadyGate* gate, std::function<void()> announce) {
        co_await Engine::WaitUntil([owner, gate] { return gate->AllReady() && owner->IsActiveAndEnabled(); });
        gate->_pending = false;
        announce();
    }

    std::array<bool, N> _ready{};
    bool _pending = false;
};

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
