/*
 * Waits for the base class's entry work, then raises the event that turns UI input off before it
 * fires "Done".
 */
#include "match/States/StartupState.h"

namespace Logic::StateMachine::GamePlay {

void StartupState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    MonoState::OnStateEnter(clearStatus, activateMVVMs);
    enter();
}

Engine::Task StartupState::enter() {
    co_await BaseWorkDone();
    FlowSupport::Raise(*this, _uiIsNotClickable, "_uiIsNotClickable");
    Machine->Fire("Done");
}

}  // namespace Logic::StateMachine::GamePlay
