/*
 * Holds a one-player game until the blue button is released, then confirms it and clears the
 * screen. The release handler sends the hide commands after a short delay, and the prompt's hidden
 * callback fires "Done".
 */
#include "match/States/OnePlayGameReadyState.h"

#include <stdexcept>

namespace Logic::StateMachine::GamePlay {

void OnePlayGameReadyState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    enter();
}

Engine::Task OnePlayGameReadyState::enter() {
    co_await BaseWorkDone();
    Raise(_uiIsClickable, "_uiIsClickable");
    auto& button = Require(_playerButtonPopupModel, "_playerButtonPopupModel");
    auto& arrow = Require(_playerButtonArrowPopupModel, "_playerButtonArrowPopupModel");
    auto& prompt = Require(_pressButtonPopupModel, "_pressButtonPopupModel");
    _subscriptions.Add(_playerButtonPopupModel, button.ButtonReleasedCallback(),
                       Guarded(&OnePlayGameReadyState::buttonReleased, "buttonReleased"));
    _subscriptions.Add(_playerButtonArrowPopupModel, arrow.HidedCallback(),
                       Guarded(&OnePlayGameReadyState::arrowHided, "arrowHided"));
    _subscriptions.Add(_pressButtonPopupModel, prompt.HidedCallback(),
                       Guarded(&OnePlayGameReadyState::popupHided, "popupHided"));
    // Still true from the previous stay, `_ok` would make the handler ignore every release.
    _ok = false;
}

// Only the first release counts.
Engine::Task OnePlayGameReadyState::buttonReleased(PlayerButtonType type) {
    if (_ok) co_return;
    // Thrown before `_ok` is set, so a wrong button does not use up the one release that counts.
    if (type != PlayerButtonType::Blue) throw std::invalid_argument("OnePlayGame but button type is Red!");
    _ok = true;
    // The models are used without Require here because enter() checks all three before it
    // subscribes this handler.
    _playerButtonArrowPopupModel->ShowOkayCommand()(PlayerButtonType::Blue);
    co_await Engine::Delay(1000);
    Raise(_uiIsNotClickable, "_uiIsNotClickable");
    _pressButtonPopupModel->HideCommand()();
    _playerButtonArrowPopupModel->HideCommand()(PlayerButtonType::Blue);
}

// Only checks the colour; the arrow's hiding does not move the state on.
void OnePlayGameReadyState::arrowHided(PlayerButtonType type) {
    if (type != PlayerButtonType::Blue) throw std::invalid_argument("OnePlayGame but button arrow type is Red!");
}

void OnePlayGameReadyState::popupHided() { Fire("Done"); }

}  // namespace Logic::StateMachine::GamePlay
