#include "flow/App/RestartState.h"

#include "engine/core/Game.h"

namespace Logic::StateMachine::App {

void RestartState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    // Takes effect at the end of this frame, after the current scene's frame.
    Engine::Game::Current().LoadScene("Startup");
}

}  // namespace Logic::StateMachine::App
