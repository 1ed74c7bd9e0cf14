/*
 * Takes a match down in a fixed order: it resets the shared flag and scores, destroys wrestlers
 * and map, then hides the HUD and the score holders of the current game type. The coroutine waits
 * for the hidden reports, which arrive through the subscribed handlers, before it raises
 * _showMainGE and fires "Done".
 */
#include "match/States/KillGameState.h"

namespace Logic::StateMachine::GamePlay {

void KillGameState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    MonoState::OnStateEnter(clearStatus, activateMVVMs);
    enter();
}

void KillGameState::OnStateExit(bool clearStatus, bool deactivateMVVMs) {
    _subscriptions.Clear();
    MonoState::OnStateExit(clearStatus, deactivateMVVMs);
}

Engine::Task KillGameState::enter() {
    co_await BaseWorkDone();
    FlowSupport::Raise(*this, _uiIsNotClickable, "_uiIsNotClickable");
    // Cleared before the hide commands go out, since flags left from an earlier teardown would end
    // the wait too early.
    _holderRedHided = _holderBlueHided = _holderBlackHided = _gpHided = false;
    // This is what keeps IdleState from showing the HUD on its next entry; its own _smIsActive
    // stays true after the first game.
    FlowSupport::Write(*this, _isGamePlay, false, "_isGamePlay");
    FlowSupport::Write(*this, _blackScore, 0, "_blackScore");
    FlowSupport::Write(*this, _blueScore, 0, "_blueScore");
    FlowSupport::Write(*this, _redScore, 0, "_redScore");

    auto& hud = FlowSupport::Need(*this, _gamePlayModel, "_gamePlayModel");
    auto& holder = FlowSupport::Need(*this, _scoreStarsHolderModel, "_scoreStarsHolderModel");
    _subscriptions.Add(_gamePlayModel, hud.HidedCallback(), FlowSupport::Guarded(this, &KillGameState::hided, "hided"));
    _subscriptions.Add(_scoreStarsHolderModel, holder.HolderHidedCallback(),
                       FlowSupport::Guarded(this, &KillGameState::holderHided, "holderHided"));
    FlowSupport::Need(*this, _charsModel, "_charsModel").DestroyCommand()();
    FlowSupport::Need(*this, _mapModel, "_mapModel").DestroyCommand()();
    hud.HideCommand()();

    // Type 1 hides and awaits Black and Blue, type 2 Red and Blue. The third holder is not told to
    // hide, so waiting for it too could stall the teardown. Any other type skips the wait.
    const int gameType = _gameType.Value();
    if (gameType == kOnePlayerGame) {
        holder.HideHolderCommand()(CharType::Black);
        holder.HideHolderCommand()(CharType::Blue);
        co_await Engine::WaitUntil([this] { return _gpHided && _holderBlackHided && _holderBlueHided; });
    } else if (gameType == kTwoPlayersGame) {
        holder.HideHolderCommand()(CharType::Red);
        holder.HideHolderCommand()(CharType::Blue);
        co_await Engine::WaitUntil([this] { return _gpHided && _holderRedHided && _holderBlueHided; });
    }
    FlowSupport::Raise(*this, _showMainGE, "_showMainGE");
    Machine->Fire("Done");
    FlowSupport::Raise(*this, _showInterstitialGE, "_showInterstitialGE");
}

void KillGameState::holderHided(CharType type) {
    if (type == CharType::Red) _holderRedHided = true;
    else if (type == CharType::Blue) _holderBlueHided = true;
    else if (type == CharType::Black) _holderBlackHided = true;
}

}  // namespace Logic::StateMachine::GamePlay
