/*
 * Runs as one wait followed by a chain of popup reports. enter() holds everything back until
 * RateusDoneCallback() sets the flag, then zeroes the scores, prepares the holders and shows the
 * popup. From there the popup drives: shown turns input on, a click turns it off and starts the
 * hiding, hidden fires Done.
 */
#include "match/States/WelcomeState.h"

namespace Logic::StateMachine::GamePlay {

void WelcomeState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    enter();
}

Engine::Task WelcomeState::enter() {
    co_await BaseWorkDone();
    // Cleared before the event is raised: a listener that answers during Raise() would otherwise
    // have its answer wiped, and the wait would not end.
    _rateusDone = false;
    Raise(_showRateusGE, "_showRateusGE");
    co_await Engine::WaitUntil([this] { return _rateusDone; });
    Raise(_resetCamGE, "_resetCamGE");
    Write(_blackScore, 0, "_blackScore");
    Write(_blueScore, 0, "_blueScore");
    Write(_redScore, 0, "_redScore");

    auto& popup = Require(_welcomePopupModel, "_welcomePopupModel");
    _subscriptions.Add(_welcomePopupModel, popup.PopupShowedCallback(),
                       Guarded(&WelcomeState::showed, "showed"));
    _subscriptions.Add(_welcomePopupModel, popup.PopupHidedCallback(),
                       Guarded(&WelcomeState::hided, "hided"));
    _subscriptions.Add(_welcomePopupModel, popup.ButtonClickedCallback(),
                       Guarded(&WelcomeState::clicked, "clicked"));
    prepareHolders();
    popup.ShowPopupCommand()();
}

// A replay finds the holders still on screen and only empties them.
void WelcomeState::prepareHolders() {
    const int gameType = _gameType.Value();
    if (gameType != kOnePlayerGame && gameType != kTwoPlayersGame) return;
    auto& holder = Require(_scoreStarsHolderModel, "_scoreStarsHolderModel");
    const CharType other = gameType == kOnePlayerGame ? CharType::Black : CharType::Red;
    // Read once, ahead of both commands, so the two colours get the same one: Blue and Black, say,
    // are both reset or both shown.
    auto& command = holder.IsHolderShowed() ? holder.ResetHolderCommand() : holder.ShowHolderCommand();
    command(CharType::Blue);
    command(other);
}

void WelcomeState::showed() { Raise(_uiIsClickable, "_uiIsClickable"); }

void WelcomeState::clicked() {
    Raise(_uiIsNotClickable, "_uiIsNotClickable");
    _welcomePopupModel->HidePopupCommand()();
}

void WelcomeState::hided() { Fire("Done"); }

}  // namespace Logic::StateMachine::GamePlay
