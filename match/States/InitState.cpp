/*
 * Fires "Done" once the base state's entry work has finished; it adds no work of its own.
 */
#include "match/States/InitState.h"

namespace Logic::StateMachine::GamePlay {

void InitState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    MonoState::OnStateEnter(clearStatus, activateMVVMs);
    enter();
}

Engine::Task InitState::enter() {
    co_await BaseWorkDone();
    Machine->Fire("Done");
}

}  // namespace Logic::StateMachine::GamePlay
