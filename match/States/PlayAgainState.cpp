/*
 * Leaving this state is a chain of callbacks: a click hides the retry popup, its hidden callback
 * hides the won popup, and that one's hidden callback fires the trigger. `_retryClicked` carries
 * the choice across both steps. The winner is worked out once at entry from the three shared
 * scores and used again when the won popup is hidden.
 */
#include "match/States/PlayAgainState.h"

#include <stdexcept>

namespace Logic::StateMachine::GamePlay {

void PlayAgainState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    MonoState::OnStateEnter(clearStatus, activateMVVMs);
    enter();
}

void PlayAgainState::OnStateExit(bool clearStatus, bool deactivateMVVMs) {
    _subscriptions.Clear();
    MonoState::OnStateExit(clearStatus, deactivateMVVMs);
}

Engine::Task PlayAgainState::enter() {
    co_await BaseWorkDone();
    // Each entry starts from "not retried", so "Again" needs a retry click made during this visit.
    _retryClicked = false;
    auto& won = FlowSupport::Need(*this, _wonPopupModel, "_wonPopupModel");
    auto& retry = FlowSupport::Need(*this, _retryButtonPopupModel, "_retryButtonPopupModel");
    auto& hud = FlowSupport::Need(*this, _gamePlayModel, "_gamePlayModel");
    _subscriptions.Add(_wonPopupModel, won.PopupHidedCallback(),
                       FlowSupport::Guarded(this, &PlayAgainState::wonHided, "wonHided"));
    _subscriptions.Add(_retryButtonPopupModel, retry.PopupShowedCallback(),
                       FlowSupport::Guarded(this, &PlayAgainState::retryShowed, "retryShowed"));
    _subscriptions.Add(_retryButtonPopupModel, retry.PopupHidedCallback(),
                       FlowSupport::Guarded(this, &PlayAgainState::retryHided, "retryHided"));
    _subscriptions.Add(_retryButtonPopupModel, retry.RetryButtonClickedCallback(),
                       FlowSupport::Guarded(this, &PlayAgainState::retryClicked, "retryClicked"));
    _subscriptions.Add(_gamePlayModel, hud.PauseClickedCallback(),
                       FlowSupport::Guarded(this, &PlayAgainState::backClicked, "backClicked"));
    // Looked up in the order Black, Blue, Red.
    if (_blackScore.Value() == kWinningStars) _winner = CharType::Black;
    else if (_blueScore.Value() == kWinningStars) _winner = CharType::Blue;
    else if (_redScore.Value() == kWinningStars) _winner = CharType::Red;
    else throw std::invalid_argument("Winner is missing!");
    // Reached only when some colour has exactly five stars. Black 4, Blue 5, Red 2 makes Blue the
    // winner, while 4, 4, 2 throws above before the retry popup or the HUD is told to show.
    retry.ShowPopupCommand()();
    hud.ShowCommand()();
}

void PlayAgainState::retryShowed() { FlowSupport::Raise(*this, _uiIsClickable, "_uiIsClickable"); }

void PlayAgainState::retryClicked() {
    _retryClicked = true;
    FlowSupport::Raise(*this, _uiIsNotClickable, "_uiIsNotClickable");
    // Retry takes the HUD down here, together with the popup, whereas the back path leaves it up.
    _gamePlayModel->HideCommand()();
    _retryButtonPopupModel->HidePopupCommand()();
}

// The HUD stays up; the teardown hides it.
void PlayAgainState::backClicked() {
    _retryClicked = false;
    // Only the back path clears this shared flag; a retry leaves it as it is.
    FlowSupport::Write(*this, _isGamePlay, false, "_isGamePlay");
    FlowSupport::Raise(*this, _uiIsNotClickable, "_uiIsNotClickable");
    _retryButtonPopupModel->HidePopupCommand()();
}

// The won popup is hidden by colour, so this passes the winner found at entry. It waits for the
// retry popup to be gone, which makes the two popups close one after the other.
void PlayAgainState::retryHided() { _wonPopupModel->HidePopupCommand()(_winner); }

void PlayAgainState::wonHided(CharType) {
    // The trigger is fired before the interstitial is asked for, and the "Main" branch raises no
    // interstitial event here.
    if (_retryClicked) {
        Machine->Fire("Again");
        FlowSupport::Raise(*this, _showInterstitialGE, "_showInterstitialGE");
    } else {
        Machine->Fire("Main");
    }
}

}  // namespace Logic::StateMachine::GamePlay
