// Pauses a round in play when the player looks away: the window loses focus
// or is minimised, or another service asks (a player's pad unplugged). The
// pause goes through the HUD's own pause path (it raises the channel the HUD
// pause button raises), so it is the same pause a tap gives: the pause popup
// is there when the player comes back.
//
// A round is in play from the match resuming the wrestlers (HUD on screen,
// play running) until it stops them (a pause, a score). Outside that nothing
// is paused: the menus and popups wait for the player anyway, and the
// prompts and countdown before a round are short and have no pause of their
// own (the HUD's pause button is not there yet). Pausing there would also
// leave the popup over a screen it does not belong to.
//
//   | event                                  | round in play | otherwise      |
//   |----------------------------------------|---------------|----------------|
//   | focus lost / minimised                 | pause now     | remembered     |
//   | a round starts while the window is away| pause at once | -              |
//   | focus back / restored                  | nothing       | forgotten      |
//   | RequestPause(reason)                   | pause now     | nothing        |
//   | a seated player's gamepad pulled out   | pause now     | nothing        |
//
// So looking away during the countdown still pauses the round it leads to
// (once per time away: a round resumed while still away is left to play).
#pragma once
#include <memory>
#include <string>

#include "engine/window/DesktopWindow.h"
#include "engine/core/Scene.h"
#include "foundation/Events/GameEvent.h"

namespace Services {

class PauseOnFocusLoss : public Engine::Component {
public:
    // Scene-set: the channel the HUD's pause button raises when pressed.
    std::shared_ptr<Core::Events::GameEvent> _hudPauseClickedGE;

    // Heard from the match: the round starts or resumes (wrestlers resumed),
    // and it stops (paused, or a score).
    void RoundResumedCallback() { _roundInPlay = true; }
    void RoundStoppedCallback() { _roundInPlay = false; }

    // Pauses the round in play, logging "Paused: <reason>"; returns false and
    // does nothing when no round is in play. The pause itself is raised from
    // this component's next update (the same frame when asked from input), so
    // it never lands inside a flow state's own callback.
    bool RequestPause(const std::string& reason);
    bool RoundInPlay() const { return _roundInPlay; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void windowChanged(Engine::WindowEvent event);
    void padLost(int seat, const std::string& name);

    std::string _pendingReason;  // a pause asked for, not yet raised
    std::string _awayReason;     // the window is away and has not paused a round yet
    bool _roundInPlay = false;
};

}  // namespace Services
