/*
 * Runs a pause in two halves joined by the popup. The entry coroutine hides the buttons and the
 * HUD, waits for their callbacks, and then shows the popup. A click stores the choice in
 * `_isResume` and hides the popup, and the popup's hidden callback acts on that choice. The hidden
 * and shown flags set by the button callbacks are what both coroutines wait on.
 */
#include "match/States/PauseState.h"

namespace Logic::StateMachine::GamePlay {

void PauseState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    enter();
}

Engine::Task PauseState::enter() {
    co_await BaseWorkDone();
    auto& hud = Require(_gamePlayModel, "_gamePlayModel");
    auto& popup = Require(_pausePopupModel, "_pausePopupModel");
    auto& buttons = Require(_playerButtonArrowPopupModel, "_playerButtonArrowPopupModel");
    _subscriptions.Add(_gamePlayModel, hud.HidedCallback(), Guarded(&PauseState::gpHided, "gpHided"));
    _subscriptions.Add(_pausePopupModel, popup.PopupShowedCallback(),
                       Guarded(&PauseState::pauseShowed, "pauseShowed"));
    _subscriptions.Add(_pausePopupModel, popup.PopupHidedCallback(),
                       Guarded(&PauseState::pauseHided, "pauseHided"));
    _subscriptions.Add(_pausePopupModel, popup.MainClickedCallback(),
                       Guarded(&PauseState::pauseMainClicked, "pauseMainClicked"));
    _subscriptions.Add(_pausePopupModel, popup.ResumeClickedCallback(),
                       Guarded(&PauseState::pauseResumeClicked, "pauseResumeClicked"));
    _subscriptions.Add(_playerButtonArrowPopupModel, buttons.ShowedCallback(),
                       Guarded(&PauseState::buttonsShowed, "buttonsShowed"));
    _subscriptions.Add(_playerButtonArrowPopupModel, buttons.HidedCallback(),
                       Guarded(&PauseState::buttonsHided, "buttonsHided"));
    // Cleared before the hide commands go out: a reset after them could wipe out an answer already
    // given, and the wait below would not end.
    _blueShowed = _gpHided = _redHided = _blueHided = _redShowed = false;

    const int gameType = _gameType.Value();
    if (gameType == kOnePlayerGame) {
        buttons.HideCommand()(PlayerButtonType::Blue);
    } else if (gameType == kTwoPlayersGame) {
        buttons.HideCommand()(PlayerButtonType::Blue);
        buttons.HideCommand()(PlayerButtonType::Red);
    }
    hud.HideCommand()();
    // The popup comes up only after the HUD and the buttons of this game type are gone. For
    // another game type there is no wait, and the popup follows the HUD's hide command directly.
    if (gameType == kOnePlayerGame) co_await Engine::WaitUntil([this] { return _gpHided && _blueHided; });
    else if (gameType == kTwoPlayersGame)
        co_await Engine::WaitUntil([this] { return _gpHided && _blueHided && _redHided; });
    popup.ShowCommand()();
}

// Clicks come back only once the popup is on screen; either click handler turns them off again.
void PauseState::pauseShowed() { Raise(_uiIsClickable, "_uiIsClickable"); }

// The trigger is not fired here: pauseHided() reads `_isResume` after the popup has gone, so the
// state is not left with the popup still up.
void PauseState::pauseResumeClicked() {
    _isResume = true;
    Raise(_uiIsNotClickable, "_uiIsNotClickable");
    _pausePopupModel->HideCommand()();
}

void PauseState::pauseMainClicked() {
    _isResume = false;
    Raise(_uiIsNotClickable, "_uiIsNotClickable");
    _pausePopupModel->HideCommand()();
}

// Resuming brings the buttons back first; IdleState then shows the HUD, and
// only that resumes the wrestlers and the bot.
Engine::Task PauseState::pauseHided() {
    // Leaving for the main menu does not bring the buttons back.
    if (!_isResume) {
        Fire("Main");
        co_return;
    }
    auto& buttons = *_playerButtonArrowPopupModel;
    const int gameType = _gameType.Value();
    if (gameType == kOnePlayerGame) {
        buttons.ShowCommand()(PlayerButtonType::Blue);
        // `_blueShowed` was cleared on entry, so this waits for a showing that belongs to this
        // pause.
        co_await Engine::WaitUntil([this] { return _blueShowed; });
    } else if (gameType == kTwoPlayersGame) {
        buttons.ShowCommand()(PlayerButtonType::Blue);
        buttons.ShowCommand()(PlayerButtonType::Red);
        co_await Engine::WaitUntil([this] { return _blueShowed && _redShowed; });
    }
    Fire("Done");
}

// Records each colour apart, as a two-player resume needs both and they may report in either
// order.
void PauseState::buttonsShowed(PlayerButtonType type) {
    if (type == PlayerButtonType::Blue) _blueShowed = true;
    else if (type == PlayerButtonType::Red) _redShowed = true;
}

void PauseState::buttonsHided(PlayerButtonType type) {
    if (type == PlayerButtonType::Blue) _blueHided = true;
    else if (type == PlayerButtonType::Red) _redHided = true;
}

}  // namespace Logic::StateMachine::GamePlay
