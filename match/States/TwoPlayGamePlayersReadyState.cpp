#include "match/States/TwoPlayGamePlayersReadyState.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace Logic::StateMachine::GamePlay {

void TwoPlayGamePlayersReadyState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    MonoState::OnStateEnter(clearStatus, activateMVVMs);
    enter();
}

void TwoPlayGamePlayersReadyState::OnStateExit(bool clearStatus, bool deactivateMVVMs) {
    _subscriptions.Clear();
    MonoState::OnStateExit(clearStatus, deactivateMVVMs);
}

Engine::Task TwoPlayGamePlayersReadyState::enter() {
    co_await BaseWorkDone();
    _bluePressed = _redPressed = _blueArrowHided = _redArrowHided = false;
    FlowSupport::Raise(*this, _uiIsClickable, "_uiIsClickable");
    auto& button = FlowSupport::Need(*this, _playerButtonPopupModel, "_playerButtonPopupModel");
    auto& arrow = FlowSupport::Need(*this, _playerButtonArrowPopupModel, "_playerButtonArrowPopupModel");
    auto& prompt = FlowSupport::Need(*this, _pressButtonPopupModel, "_pressButtonPopupModel");
    _subscriptions.Add(_playerButtonPopupModel, button.ButtonReleasedCallback(),
                       FlowSupport::Guarded(this, &TwoPlayGamePlayersReadyState::buttonReleased, "buttonReleased"));
    _subscriptions.Add(_playerButtonArrowPopupModel, arrow.HidedCallback(),
                       FlowSupport::Guarded(this, &TwoPlayGamePlayersReadyState::arrowHided, "arrowHided"));
    _subscriptions.Add(_pressButtonPopupModel, prompt.HidedCallback(),
                       FlowSupport::Guarded(this, &TwoPlayGamePlayersReadyState::popupHided, "popupHided"));
    waitForPlayers();
}

Engine::Task TwoPlayGamePlayersReadyState::waitForPlayers() {
    co_await Engine::WaitUntil([this] { return _bluePressed && _redPressed; });
    Engine::Log::Info("Waiting button done! blue:{0} red:{1}", _bluePressed, _redPressed);
    co_await Engine::Delay(1000);
    FlowSupport::Raise(*this, _uiIsNotClickable, "_uiIsNotClickable");
    _playerButtonArrowPopupModel->HideCommand()(PlayerButtonType::Blue);
    _playerButtonArrowPopupModel->HideCommand()(PlayerButtonType::Red);
    co_await Engine::WaitUntil([this] { return _blueArrowHided && _redArrowHided; });
    _pressButtonPopupModel->HideCommand()();
}

// Each colour's okay mark shows once, at its first release.
void TwoPlayGamePlayersReadyState::buttonReleased(PlayerButtonType type) {
    if (type == PlayerButtonType::Red) {
        if (_redPressed) return;
        _redPressed = true;
        _playerButtonArrowPopupModel->ShowOkayCommand()(PlayerButtonType::Red);
    } else if (type == PlayerButtonType::Blue) {
        if (_bluePressed) return;
        _bluePressed = true;
        _playerButtonArrowPopupModel->ShowOkayCommand()(PlayerButtonType::Blue);
    } else {
        throw std::invalid_argument("TwoPlayGame but button type is missing!");
    }
}

void TwoPlayGamePlayersReadyState::arrowHided(PlayerButtonType type) {
    if (type == PlayerButtonType::Red) _redArrowHided = true;
    else if (type == PlayerButtonType::Blue) _blueArrowHided = true;
    else throw std::invalid_argument("TwoPlayGame but button arrow type is missing!");
}

void TwoPlayGamePlayersReadyState::popupHided() { Machine->Fire("Done"); }

}  // namespace Logic::StateMachine::GamePlay
