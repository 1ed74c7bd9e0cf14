/*
 * Turns taps off at once on entry and, after the base work, fires "Done" only if the same visit is
 * still current.
 */
#include "flow/Game/StartupState.h"

namespace Logic::StateMachine::Game {

void StartupState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    Raise(_uiIsNotClickable, "_uiIsNotClickable");
    enter(Visit());
}

Engine::Task StartupState::enter(uint64_t visit) {
    co_await BaseWorkDone();
    if (StillIn(visit)) Fire("Done");
}

}  // namespace Logic::StateMachine::Game
