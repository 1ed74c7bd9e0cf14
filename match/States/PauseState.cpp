/*
 * Two coroutines drive the pause, one on the way in and one on the way out, and both wait on flags
 * that the model callbacks set. Entry hides the buttons and the HUD and shows the popup once they
 * have reported back. A click on the popup records the choice and hides it, and the popup's hidden
 * callback then acts on that choice. The shared game type decides which buttons take part in both
 * directions.
 */
#include "match/States/PauseState.h"

namespace Logic::StateMachine::GamePlay {

void PauseState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    MonoState::OnStateEnter(clearStatus, activateMVVMs);
    enter();
}

void PauseState::OnStateExit(bool clearStatus, bool deactivateMVVMs) {
    _subscriptions.Clear();
    MonoState::OnStateExit(clearStatus, deactivateMVVMs);
}

Engine::Task PauseState::enter() {
    co_await BaseWorkDone();
    auto& hud = FlowSupport::Need(*this, _gamePlayModel, "_gamePlayModel");
    auto& popup = FlowSupport::Need(*this, _pausePopupModel, "_pausePopupModel");
    auto& buttons = FlowSupport::Need(*this, _playerButtonArrowPopupModel, "_playerButtonArrowPopupModel");
    _subscriptions.Add(_gamePlayModel, hud.HidedCallback(), FlowSupport::Guarded(this, &PauseState::gpHided, "gpHided"));
    _subscriptions.Add(_pausePopupModel, popup.PopupShowedCallback(),
                       FlowSupport::Guarded(this, &PauseState::pauseShowed, "pauseShowed"));
    _subscriptions.Add(_pausePopupModel, popup.PopupHidedCallback(),
                       FlowSupport::Guarded(this, &PauseState::pauseHided, "pauseHided"));
    _subscriptions.Add(_pausePopupModel, popup.MainClickedCallback(),
                       FlowSupport::Guarded(this, &PauseState::pauseMainClicked, "pauseMainClicked"));
    _subscriptions.Add(_pausePopupModel, popup.ResumeClickedCallback(),
                       FlowSupport::Guarded(this, &PauseState::pauseResumeClicked, "pauseResumeClicked"));
    _subscriptions.Add(_playerButtonArrowPopupModel, buttons.ShowedCallback(),
                       FlowSupport::Guarded(this, &PauseState::buttonsShowed, "buttonsShowed"));
    _subscriptions.Add(_playerButtonArrowPopupModel, buttons.HidedCallback(),
                       FlowSupport::Guarded(this, &PauseState::buttonsHided, "buttonsHided"));
    // Cleared before any command goes out. A flag left over from an earlier pause would end a wait
    // at once, and clearing after the commands could wipe out a hide that had already been
    // reported.
    _blueShowed = _gpHided = _redHided = _blueHided = _redShowed = false;

    const int gameType = _gameType.Value();
    if (gameType == kOnePlayerGame) {
        buttons.HideCommand()(PlayerButtonType::Blue);
    } else if (gameType == kTwoPlayersGame) {
        buttons.HideCommand()(PlayerButtonType::Blue);
        buttons.HideCommand()(PlayerButtonType::Red);
    }
    hud.HideCommand()();
    // Each wait names just the buttons that were told to hide. Red gets no hide command in a
    // one-player game, so waiting for it there could hold the popup back for good. A game type
    // other than these two doesn't wait, not even for the HUD.
    if (gameType == kOnePlayerGame) co_await Engine::WaitUntil([this] { return _gpHided && _blueHided; });
    else if (gameType == kTwoPlayersGame)
        co_await Engine::WaitUntil([this] { return _gpHided && _blueHided && _redHided; });
    popup.ShowCommand()();
}

// Clicks are enabled only when the popup reports that it has shown, not when it is told to show.
void PauseState::pauseShowed() { FlowSupport::Raise(*this, _uiIsClickable, "_uiIsClickable"); }

void PauseState::pauseResumeClicked() {
    // Must be written before the hide command, since the hidden callback doesn't say which button
    // was clicked and `pauseHided` reads the answer here.
    _isResume = true;
    FlowSupport::Raise(*this, _uiIsNotClickable, "_uiIsNotClickable");
    _pausePopupModel->HideCommand()();
}

void PauseState::pauseMainClicked() {
    _isResume = false;
    FlowSupport::Raise(*this, _uiIsNotClickable, "_uiIsNotClickable");
    _pausePopupModel->HideCommand()();
}

// Resuming brings the buttons back first; IdleState then shows the HUD, and
// only that resumes the wrestlers and the bot.
Engine::Task PauseState::pauseHided() {
    // Leaving for the main menu skips the button restore below, so the player buttons stay hidden.
    if (!_isResume) {
        Machine->Fire("Main");
        co_return;
    }
    auto& buttons = *_playerButtonArrowPopupModel;
    const int gameType = _gameType.Value();
    if (gameType == kOnePlayerGame) {
        buttons.ShowCommand()(PlayerButtonType::Blue);
        co_await Engine::WaitUntil([this] { return _blueShowed; });
    } else if (gameType == kTwoPlayersGame) {
        buttons.ShowCommand()(PlayerButtonType::Blue);
        buttons.ShowCommand()(PlayerButtonType::Red);
        // The two buttons may report in either order. With Blue shown and Red still pending, the
        // wait goes on and "Done" is held back.
        co_await Engine::WaitUntil([this] { return _blueShowed && _redShowed; });
    }
    Machine->Fire("Done");
}

void PauseState::buttonsShowed(PlayerButtonType type) {
    if (type == PlayerButtonType::Blue) _blueShowed = true;
    else if (type == PlayerButtonType::Red) _redShowed = true;
}

void PauseState::buttonsHided(PlayerButtonType type) {
    if (type == PlayerButtonType::Blue) _blueHided = true;
    else if (type == PlayerButtonType::Red) _redHided = true;
}

}  // namespace Logic::StateMachine::GamePlay
