/*
 * Entry is one coroutine that first holds everything back until RateusDoneCallback sets its flag,
 * then resets the camera and the scores, and last brings up the popup. From there the popup's
 * callbacks lead: shown turns input on, a click turns it off and hides the popup, and hidden fires
 * "Done".
 */
#include "match/States/WelcomeState.h"

namespace Logic::StateMachine::GamePlay {

void WelcomeState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    MonoState::OnStateEnter(clearStatus, activateMVVMs);
    enter();
}

void WelcomeState::OnStateExit(bool clearStatus, bool deactivateMVVMs) {
    _subscriptions.Clear();
    MonoState::OnStateExit(clearStatus, deactivateMVVMs);
}

Engine::Task WelcomeState::enter() {
    co_await BaseWorkDone();
    // Cleared before the event is raised, so an answer that comes during the raise still counts.
    // Clearing it afterwards would wipe that answer and leave the wait below without an end.
    _rateusDone = false;
    FlowSupport::Raise(*this, _showRateusGE, "_showRateusGE");
    co_await Engine::WaitUntil([this] { return _rateusDone; });
    FlowSupport::Raise(*this, _resetCamGE, "_resetCamGE");
    FlowSupport::Write(*this, _blackScore, 0, "_blackScore");
    FlowSupport::Write(*this, _blueScore, 0, "_blueScore");
    FlowSupport::Write(*this, _redScore, 0, "_redScore");

    auto& popup = FlowSupport::Need(*this, _welcomePopupModel, "_welcomePopupModel");
    _subscriptions.Add(_welcomePopupModel, popup.PopupShowedCallback(),
                       FlowSupport::Guarded(this, &WelcomeState::showed, "showed"));
    _subscriptions.Add(_welcomePopupModel, popup.PopupHidedCallback(),
                       FlowSupport::Guarded(this, &WelcomeState::hided, "hided"));
    _subscriptions.Add(_welcomePopupModel, popup.ButtonClickedCallback(),
                       FlowSupport::Guarded(this, &WelcomeState::clicked, "clicked"));
    prepareHolders();
    popup.ShowPopupCommand()();
}

// A replay finds the holders still on screen and only empties them.
void WelcomeState::prepareHolders() {
    const int gameType = _gameType.Value();
    // Other game types leave the holders alone, and the welcome popup still shows.
    if (gameType != kOnePlayerGame && gameType != kTwoPlayersGame) return;
    auto& holder = FlowSupport::Need(*this, _scoreStarsHolderModel, "_scoreStarsHolderModel");
    const CharType other = gameType == kOnePlayerGame ? CharType::Black : CharType::Red;
    // The choice is made once, before either command runs, so showing Blue's holder cannot change
    // what the second colour gets. In a one-player replay with the holders up, Blue and then Black
    // are reset.
    auto& command = holder.IsHolderShowed() ? holder.ResetHolderCommand() : holder.ShowHolderCommand();
    command(CharType::Blue);
    command(other);
}

void WelcomeState::showed() { FlowSupport::Raise(*this, _uiIsClickable, "_uiIsClickable"); }

void WelcomeState::clicked() {
    FlowSupport::Raise(*this, _uiIsNotClickable, "_uiIsNotClickable");
    _welcomePopupModel->HidePopupCommand()();
}

void WelcomeState::hided() { Machine->Fire("Done"); }

}  // namespace Logic::StateMachine::GamePlay
