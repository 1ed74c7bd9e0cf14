#include "flow/App/IdleState.h"

namespace Logic::StateMachine::App {

void IdleState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    enter(Visit());
}

Engine::Task IdleState::enter(uint64_t visit) {
    co_await BaseWorkDone();
    if (!StillIn(visit)) co_return;
    // Adverts first, so they are on before the menu can start a match.
    Raise(_enableAdsGE, "_enableAdsGE");
    Raise(_startSecondAdsGE, "_startSecondAdsGE");
    Raise(_showMainMenuGE, "_showMainMenuGE");
    _mainShowed = true;
}

}  // namespace Logic::StateMachine::App
