/*
 * Waits for the base entry work and then fires "Done", with no subscriptions or shared writes of
 * its own.
 */
#include "match/States/InitState.h"

namespace Logic::StateMachine::GamePlay {

void InitState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    enter();
}

Engine::Task InitState::enter() {
    co_await BaseWorkDone();
    Fire("Done");
}

}  // namespace Logic::StateMachine::GamePlay
