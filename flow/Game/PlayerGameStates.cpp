/*
 * Hides the main menu and starts the match from the hidden callback, with the derived class
 * choosing the start channel through raiseStart.
 */
#include "flow/Game/PlayerGameStates.h"

namespace Logic::StateMachine::Game {

void StartGameState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    enter(Visit());
}

Engine::Task StartGameState::enter(uint64_t visit) {
    co_await BaseWorkDone();
    if (!StillIn(visit)) co_return;
    auto& model = Require(_mainModel, "_mainModel");
    _subscriptions.Add(_mainModel, model.HidedCallback(), Engine::Bind(this, &StartGameState::hided));
    Invoke(model.HideCommand(), "_mainModel.HideCommand");
}

void StartGameState::hided() {
    // The start goes out before "Done" sends the machine back to IdleState.
    raiseStart();
    Fire("Done");
}

}  // namespace Logic::StateMachine::Game
