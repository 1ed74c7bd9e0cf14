/*
 * Runs the countdown as a chain of popup callbacks. The entry task connects the buttons,
 * subscribes and shows "ready"; from there each handler starts the next step: readyShowed holds
 * and hides it, readyHided shows "wrestle", wrestleShowed holds and hides that, and wrestleHided
 * frees the wrestlers, sets the bot and fires "Done". The button receivers sit outside this chain
 * and turn a press or release into a command on the wrestlers' model.
 */
#include "match/States/GameReadyState.h"

#include <stdexcept>

#include "engine/core/Errors.h"

namespace Logic::StateMachine::GamePlay {

void GameReadyState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    enter();
}

Engine::Task GameReadyState::enter() {
    co_await BaseWorkDone();
    if (!_connectorManager) throw Engine::NullReferenceError(Name() + ": _connectorManager is not set in the scene");
    // Remove, then add: a match left from the pause popup never disconnected,
    // and a second connection would hand every press to the wrestlers twice.
    _connectorManager->Disconnect();
    // A flow error in a receiver is logged here, not thrown into the button screen.
    _connectorManager->Connect(
        _playerButtonPopupModel,
        [this](PlayerButtonType type) { Engine::SafeCall("buttonPressed", this, [&] { buttonPressed(type); }); },
        [this](PlayerButtonType type) { Engine::SafeCall("buttonReleased", this, [&] { buttonReleased(type); }); });
    auto& ready = Require(_readyPopupModel, "_readyPopupModel");
    auto& wrestle = Require(_wrestlePopupModel, "_wrestlePopupModel");
    // The four handlers are attached before the first show command, since that command sets off
    // the whole chain and a missed report would stall it.
    _subscriptions.Add(_readyPopupModel, ready.PopupShowedCallback(),
                       Guarded(&GameReadyState::readyShowed, "readyShowed"));
    _subscriptions.Add(_readyPopupModel, ready.PopupHidedCallback(),
                       Guarded(&GameReadyState::readyHided, "readyHided"));
    _subscriptions.Add(_wrestlePopupModel, wrestle.PopupShowedCallback(),
                       Guarded(&GameReadyState::wrestleShowed, "wrestleShowed"));
    _subscriptions.Add(_wrestlePopupModel, wrestle.PopupHidedCallback(),
                       Guarded(&GameReadyState::wrestleHided, "wrestleHided"));
    ready.ShowPopupCommand()();
}

Engine::Task GameReadyState::readyShowed() {
    co_await Engine::Delay(2000);
    _readyPopupModel->HidePopupCommand()();
}

// Play is flagged as "wrestle" is told to show, ahead of ReleaseCommand, which waits for that
// popup's 1000 ms hold and its hiding.
void GameReadyState::readyHided() {
    _wrestlePopupModel->ShowPopupCommand()();
    Write(_isGamePlay, true, "_isGamePlay");
}

Engine::Task GameReadyState::wrestleShowed() {
    co_await Engine::Delay(1000);
    _wrestlePopupModel->HidePopupCommand()();
}

void GameReadyState::wrestleHided() {
    Raise(_uiIsClickable, "_uiIsClickable");
    auto& chars = Require(_charsModel, "_charsModel");
    chars.ReleaseCommand()();
    // False is sent too, not just left out: it makes BotManager stop copying Blue and start no
    // further cycles, should it still be active from an earlier one-player game.
    switch (_gameType.Value()) {
        case kOnePlayerGame: chars.BotActiveCommand()(true); break;
        case kTwoPlayersGame: chars.BotActiveCommand()(false); break;
        default: throw std::invalid_argument("GameType is missing!");
    }
    Fire("Done");
}

//   | game type | button | wrestler                                          |
//   |-----------|--------|---------------------------------------------------|
//   | 1         | Blue   | Blue                                              |
//   | 1         | Red    | error "OnePlayerGame but button type is Red!"     |
//   | 2         | Blue   | Blue                                              |
//   | 2         | Red    | Red                                               |
//   | 2         | other  | error "TwoPlayerGame but button type is missing!" |
//   | other     | any    | ignored                                           |
bool GameReadyState::wrestlerOf(PlayerButtonType type, CharType& colour) const {
    // The game type is read on each press or release, not stored when connecting. The colour is
    // written only when the result is true, so callers must test it first.
    switch (_gameType.Value()) {
        case kOnePlayerGame:
            if (type != PlayerButtonType::Blue) throw std::invalid_argument("OnePlayerGame but button type is Red!");
            colour = CharType::Blue;
            return true;
        case kTwoPlayersGame:
            if (type == PlayerButtonType::Blue) colour = CharType::Blue;
            else if (type == PlayerButtonType::Red) colour = CharType::Red;
            else throw std::invalid_argument("TwoPlayerGame but button type is missing!");
            return true;
        default: return false;
    }
}

// In a one-player game this Blue command also reaches BotManager through the same model, which,
// while active, answers it with a Black press.
void GameReadyState::buttonPressed(PlayerButtonType type) {
    CharType colour{};
    if (wrestlerOf(type, colour)) Require(_charsModel, "_charsModel").ButtonPressedCommand()(colour);
}

void GameReadyState::buttonReleased(PlayerButtonType type) {
    CharType colour{};
    if (wrestlerOf(type, colour)) Require(_charsModel, "_charsModel").ButtonReleasedCommand()(colour);
}

}  // namespace Logic::StateMachine::GamePlay
