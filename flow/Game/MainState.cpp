/*
 * Shows the main menu and moves on only from the model's callback, so IdleState is not reached
 * before the menu is visible.
 */
#include "flow/Game/MainState.h"

namespace Logic::StateMachine::Game {

void MainState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    enter(Visit());
}

Engine::Task MainState::enter(uint64_t visit) {
    co_await BaseWorkDone();
    if (!StillIn(visit)) co_return;
    auto& model = Require(_mainModel, "_mainModel");
    // Subscribed first: a menu shown within the command would otherwise go unheard and "Done"
    // would not fire.
    _subscriptions.Add(_mainModel, model.ShowedCallback(), Engine::Bind(this, &MainState::showed));
    Invoke(model.ShowCommand(), "_mainModel.ShowCommand");
}

void MainState::showed() {
    Raise(_uiIsClickable, "_uiIsClickable");
    Fire("Done");
}

}  // namespace Logic::StateMachine::Game
