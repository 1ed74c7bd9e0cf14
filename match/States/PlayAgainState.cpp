/*
 * Closes a won match through a chain of callbacks: the retry popup hides first, its callback hides
 * the won popup, and that one's callback fires the trigger. Both clicks start the same chain and
 * differ in `_retryClicked`, which is read only at its end. The winner is worked out on entry from
 * the shared star counts, because the won popup has to be hidden by colour.
 */
#include "match/States/PlayAgainState.h"

#include <stdexcept>

namespace Logic::StateMachine::GamePlay {

void PlayAgainState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    enter();
}

Engine::Task PlayAgainState::enter() {
    co_await BaseWorkDone();
    _retryClicked = false;
    auto& won = Require(_wonPopupModel, "_wonPopupModel");
    auto& retry = Require(_retryButtonPopupModel, "_retryButtonPopupModel");
    auto& hud = Require(_gamePlayModel, "_gamePlayModel");
    _subscriptions.Add(_wonPopupModel, won.PopupHidedCallback(),
                       Guarded(&PlayAgainState::wonHided, "wonHided"));
    _subscriptions.Add(_retryButtonPopupModel, retry.PopupShowedCallback(),
                       Guarded(&PlayAgainState::retryShowed, "retryShowed"));
    _subscriptions.Add(_retryButtonPopupModel, retry.PopupHidedCallback(),
                       Guarded(&PlayAgainState::retryHided, "retryHided"));
    _subscriptions.Add(_retryButtonPopupModel, retry.RetryButtonClickedCallback(),
                       Guarded(&PlayAgainState::retryClicked, "retryClicked"));
    _subscriptions.Add(_gamePlayModel, hud.PauseClickedCallback(),
                       Guarded(&PlayAgainState::backClicked, "backClicked"));
    // Looked up in the order Black, Blue, Red.
    if (_blackScore.Value() == kWinningStars) _winner = CharType::Black;
    else if (_blueScore.Value() == kWinningStars) _winner = CharType::Blue;
    else if (_redScore.Value() == kWinningStars) _winner = CharType::Red;
    else throw std::invalid_argument("Winner is missing!");
    // Reached only with a winner found: with counts of 5, 3 and 0 it is Black, while 4, 3 and 0
    // throws above and neither the retry button nor the HUD is shown.
    retry.ShowPopupCommand()();
    hud.ShowCommand()();
}

void PlayAgainState::retryShowed() { Raise(_uiIsClickable, "_uiIsClickable"); }

// Clicks go off before the hiding starts, and stay off until a retry popup is shown again or
// another state turns them on.
void PlayAgainState::retryClicked() {
    _retryClicked = true;
    Raise(_uiIsNotClickable, "_uiIsNotClickable");
    _gamePlayModel->HideCommand()();
    _retryButtonPopupModel->HidePopupCommand()();
}

// The HUD stays up; the teardown hides it.
void PlayAgainState::backClicked() {
    _retryClicked = false;
    // IdleState shows its HUD only while this value is true, so it must be false once the match is
    // being left.
    Write(_isGamePlay, false, "_isGamePlay");
    Raise(_uiIsNotClickable, "_uiIsNotClickable");
    _retryButtonPopupModel->HidePopupCommand()();
}

// Uses the winner stored by enter(), since this callback brings no colour.
void PlayAgainState::retryHided() { _wonPopupModel->HidePopupCommand()(_winner); }

// The colour is ignored; only the click recorded earlier picks the trigger.
void PlayAgainState::wonHided(CharType) {
    if (_retryClicked) {
        Fire("Again");
        Raise(_showInterstitialGE, "_showInterstitialGE");
    } else {
        Fire("Main");
    }
}

}  // namespace Logic::StateMachine::GamePlay
