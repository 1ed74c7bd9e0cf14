/*
 * Turns the text in _platform into a trigger after the base work, provided the visit is still the
 * current one.
 */
#include "flow/App/PlatformState.h"

namespace Logic::StateMachine::App {

void PlatformState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    enter(Visit());
}

Engine::Task PlatformState::enter(uint64_t visit) {
    co_await BaseWorkDone();
    if (StillIn(visit)) Fire(_platform);
}

}  // namespace Logic::StateMachine::App
