#include "services/Desktop/PauseOnFocusLoss.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Game.h"
#include "engine/input/Gamepad.h"
#include "engine/core/Log.h"
#include "engine/window/GameDisplay.h"

namespace Services {

// Subscribed by hand while enabled: the pads and the window belong to the
// engine for the whole run and have no shared owner an Engine::Subscription
// could watch.
void PauseOnFocusLoss::OnEnable() {
    auto& pads = Engine::Gamepads::Get();
    pads.PlayerPadLost -= Engine::Bind(this, &PauseOnFocusLoss::padLost);
    pads.PlayerPadLost += Engine::Bind(this, &PauseOnFocusLoss::padLost);
    if (!Engine::Game::HasCurrent()) return;
    auto& window = Engine::GetWindow();
    window.Changed -= Engine::Bind(this, &PauseOnFocusLoss::windowChanged);
    window.Changed += Engine::Bind(this, &PauseOnFocusLoss::windowChanged);
}

void PauseOnFocusLoss::OnDisable() {
    Engine::Gamepads::Get().PlayerPadLost -= Engine::Bind(this, &PauseOnFocusLoss::padLost);
    if (Engine::Game::HasCurrent()) Engine::GetWindow().Changed -= Engine::Bind(this, &PauseOnFocusLoss::windowChanged);
}

void PauseOnFocusLoss::windowChanged(Engine::WindowEvent event) {
    switch (event) {
        case Engine::WindowEvent::FocusLost: _awayReason = "window lost focus"; break;
        case Engine::WindowEvent::Minimized: _awayReason = "window minimised"; break;
        case Engine::WindowEvent::FocusGained:
        case Engine::WindowEvent::Restored:
            // Back only when neither holds any more (focus can return to a minimised window).
            if (!Engine::GetWindow().Away()) _awayReason.clear();
            break;
    }
}

void PauseOnFocusLoss::padLost(int seat, const std::string&) {
    RequestPause(std::string(Engine::Gamepads::SeatName(seat)) + "'s gamepad unplugged");
}

bool PauseOnFocusLoss::RequestPause(const std::string& reason) {
    // A refused request stores nothing, so a pad lost between rounds does not pause the next one.
    if (!_roundInPlay) return false;
    // The first reason wins: if a pad was lost before Update handles the away reason, the pad is
    // what gets logged.
    if (_pendingReason.empty()) _pendingReason = reason;
    return true;
}

void PauseOnFocusLoss::Update() {
    if (!_awayReason.empty() && _roundInPlay) {
        RequestPause(_awayReason);
        _awayReason.clear();
    }
    if (_pendingReason.empty()) return;
    // Emptied before the checks below, so a request that is dropped or ends in the throw is not
    // tried again at the next update.
    const std::string reason = std::exchange(_pendingReason, {});
    // The round may have stopped since the request (a score in the same frame).
    if (!_roundInPlay) return;
    if (!_hudPauseClickedGE)
        throw Engine::NullReferenceError(Name() + ": _hudPauseClickedGE is not set in the scene");
    Engine::Log::Info("Paused: {0}", reason);
    // Cleared before Raise, so a listener asking for a pause during the call is refused.
    _roundInPlay = false;  // one pause per stop; the match confirms with its own stop
    _hudPauseClickedGE->Raise("_hudPauseClickedGE");
}

}  // namespace Services
