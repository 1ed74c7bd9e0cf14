/*
 * Both signals wait for BaseWorkDone(): the not-clickable event goes out first and Done second, so
 * leaving cannot overtake switching input off.
 */
#include "match/States/StartupState.h"

namespace Logic::StateMachine::GamePlay {

void StartupState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    enter();
}

Engine::Task StartupState::enter() {
    co_await BaseWorkDone();
    Raise(_uiIsNotClickable, "_uiIsNotClickable");
    Fire("Done");
}

}  // namespace Logic::StateMachine::GamePlay
