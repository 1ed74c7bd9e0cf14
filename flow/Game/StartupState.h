// The game machine's way in: asked to show the main menu, it re-enters
// itself (taps off) and moves on to MainState one frame later. Leaving it
// switches its screen groups off, so the menu announces a fresh model when
// MainState switches it on again.
#pragma once
#include "foundation/StateMachine/FlowState.h"

namespace Logic::StateMachine::Game {

class StartupState : public ::StateMachine::Mono::FlowState {
public:
    // Answers the application machine's show-main-menu channel: fires "Startup".
    void ShowMainCallback() { Fire("Startup"); }

    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;

private:
    Engine::Task enter(uint64_t visit);
};

}  // namespace Logic::StateMachine::Game
