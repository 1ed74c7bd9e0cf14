/*
 * Waits for the base work and then fires "Done", unless the state has been left or entered again
 * meanwhile.
 */
#include "flow/App/PassThroughState.h"

namespace Logic::StateMachine::App {

void PassThroughState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    enter(Visit());
}

Engine::Task PassThroughState::enter(uint64_t visit) {
    co_await BaseWorkDone();
    if (StillIn(visit)) Fire("Done");
}

}  // namespace Logic::StateMachine::App
