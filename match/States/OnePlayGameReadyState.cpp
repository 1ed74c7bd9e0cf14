/*
 * The blue player's release starts a chain: the arrow popup shows its okay, a second passes, then
 * the prompt and the arrow are told to hide. The prompt's hidden callback, not the release itself,
 * fires "Done". The subscriptions are made at entry and cleared at exit, so they cover one stay in
 * the state.
 */
#include "match/States/OnePlayGameReadyState.h"

#include <stdexcept>

namespace Logic::StateMachine::GamePlay {

void OnePlayGameReadyState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    MonoState::OnStateEnter(clearStatus, activateMVVMs);
    enter();
}

void OnePlayGameReadyState::OnStateExit(bool clearStatus, bool deactivateMVVMs) {
    _subscriptions.Clear();
    MonoState::OnStateExit(clearStatus, deactivateMVVMs);
}

Engine::Task OnePlayGameReadyState::enter() {
    co_await BaseWorkDone();
    FlowSupport::Raise(*this, _uiIsClickable, "_uiIsClickable");
    auto& button = FlowSupport::Need(*this, _playerButtonPopupModel, "_playerButtonPopupModel");
    auto& arrow = FlowSupport::Need(*this, _playerButtonArrowPopupModel, "_playerButtonArrowPopupModel");
    auto& prompt = FlowSupport::Need(*this, _pressButtonPopupModel, "_pressButtonPopupModel");
    _subscriptions.Add(_playerButtonPopupModel, button.ButtonReleasedCallback(),
                       FlowSupport::Guarded(this, &OnePlayGameReadyState::buttonReleased, "buttonReleased"));
    _subscriptions.Add(_playerButtonArrowPopupModel, arrow.HidedCallback(),
                       FlowSupport::Guarded(this, &OnePlayGameReadyState::arrowHided, "arrowHided"));
    _subscriptions.Add(_pressButtonPopupModel, prompt.HidedCallback(),
                       FlowSupport::Guarded(this, &OnePlayGameReadyState::popupHided, "popupHided"));
    // Without this reset, a second visit would find the flag still set from the first and ignore
    // every release.
    _ok = false;
}

// Only the first release counts.
Engine::Task OnePlayGameReadyState::buttonReleased(PlayerButtonType type) {
    if (_ok) co_return;
    // A Red release throws before `_ok` is set, so a Blue one can still follow. Once `_ok` is set,
    // even Red returns quietly above.
    if (type != PlayerButtonType::Blue) throw std::invalid_argument("OnePlayGame but button type is Red!");
    // Set before the delay, because further releases can arrive during those 1000 ms and must not
    // start the sequence again.
    _ok = true;
    _playerButtonArrowPopupModel->ShowOkayCommand()(PlayerButtonType::Blue);
    co_await Engine::Delay(1000);
    FlowSupport::Raise(*this, _uiIsNotClickable, "_uiIsNotClickable");
    _pressButtonPopupModel->HideCommand()();
    _playerButtonArrowPopupModel->HideCommand()(PlayerButtonType::Blue);
}

// This only checks the colour. The state doesn't wait for the arrow to hide before it moves on.
void OnePlayGameReadyState::arrowHided(PlayerButtonType type) {
    if (type != PlayerButtonType::Blue) throw std::invalid_argument("OnePlayGame but button arrow type is Red!");
}

void OnePlayGameReadyState::popupHided() { Machine->Fire("Done"); }

}  // namespace Logic::StateMachine::GamePlay
