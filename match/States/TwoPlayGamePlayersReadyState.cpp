/*
 * Lets callbacks and a coroutine meet through four flags. enter() clears the flags and subscribes;
 * buttonReleased() and arrowHided() then set them one colour at a time, in whichever order the
 * reports come. waitForPlayers() waits on them twice, first for both releases, then for both
 * arrows. The prompt's own hide report, not the command to hide it, ends the state.
 */
#include "match/States/TwoPlayGamePlayersReadyState.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace Logic::StateMachine::GamePlay {

void TwoPlayGamePlayersReadyState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    enter();
}

Engine::Task TwoPlayGamePlayersReadyState::enter() {
    co_await BaseWorkDone();
    // The flags outlive a visit to the state: a pair left set from before would let
    // waitForPlayers() run straight through its wait.
    _bluePressed = _redPressed = _blueArrowHided = _redArrowHided = false;
    Raise(_uiIsClickable, "_uiIsClickable");
    auto& button = Require(_playerButtonPopupModel, "_playerButtonPopupModel");
    auto& arrow = Require(_playerButtonArrowPopupModel, "_playerButtonArrowPopupModel");
    auto& prompt = Require(_pressButtonPopupModel, "_pressButtonPopupModel");
    _subscriptions.Add(_playerButtonPopupModel, button.ButtonReleasedCallback(),
                       Guarded(&TwoPlayGamePlayersReadyState::buttonReleased, "buttonReleased"));
    _subscriptions.Add(_playerButtonArrowPopupModel, arrow.HidedCallback(),
                       Guarded(&TwoPlayGamePlayersReadyState::arrowHided, "arrowHided"));
    _subscriptions.Add(_pressButtonPopupModel, prompt.HidedCallback(),
                       Guarded(&TwoPlayGamePlayersReadyState::popupHided, "popupHided"));
    // Starts after the three subscriptions, since their callbacks set the flags it waits for.
    waitForPlayers();
}

Engine::Task TwoPlayGamePlayersReadyState::waitForPlayers() {
    co_await Engine::WaitUntil([this] { return _bluePressed && _redPressed; });
    Engine::Log::Info("Waiting button done! blue:{0} red:{1}", _bluePressed, _redPressed);
    // If Blue releases at 0 ms and Red at 3000 ms, the arrows are told to hide at about 4000 ms.
    // Input stays on until then, so buttonReleased() has to tolerate repeats.
    co_await Engine::Delay(1000);
    Raise(_uiIsNotClickable, "_uiIsNotClickable");
    _playerButtonArrowPopupModel->HideCommand()(PlayerButtonType::Blue);
    _playerButtonArrowPopupModel->HideCommand()(PlayerButtonType::Red);
    // Both arrows have to report; one alone leaves the prompt up.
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

void TwoPlayGamePlayersReadyState::popupHided() { Fire("Done"); }

}  // namespace Logic::StateMachine::GamePlay
