/*
 * Ends a match in one coroutine: it resets the shared match values, sends the destroy and hide
 * commands, and waits until the screens report themselves hidden. The callbacks only set flags;
 * the coroutine polls them and alone decides when to go on. Which star holders are hidden and
 * awaited depends on the game type.
 */
#include "match/States/KillGameState.h"

namespace Logic::StateMachine::GamePlay {

void KillGameState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    enter();
}

Engine::Task KillGameState::enter() {
    co_await BaseWorkDone();
    Raise(_uiIsNotClickable, "_uiIsNotClickable");
    // The flags outlive a stay, so without this reset a second teardown would find them true and
    // not wait at all.
    _holderRedHided = _holderBlueHided = _holderBlackHided = _gpHided = false;
    Write(_isGamePlay, false, "_isGamePlay");
    Write(_blackScore, 0, "_blackScore");
    Write(_blueScore, 0, "_blueScore");
    Write(_redScore, 0, "_redScore");

    auto& hud = Require(_gamePlayModel, "_gamePlayModel");
    auto& holder = Require(_scoreStarsHolderModel, "_scoreStarsHolderModel");
    // Subscribed before any hide command goes out, so an answer given during the command itself
    // still counts.
    _subscriptions.Add(_gamePlayModel, hud.HidedCallback(), Guarded(&KillGameState::hided, "hided"));
    _subscriptions.Add(_scoreStarsHolderModel, holder.HolderHidedCallback(),
                       Guarded(&KillGameState::holderHided, "holderHided"));
    Require(_charsModel, "_charsModel").DestroyCommand()();
    Require(_mapModel, "_mapModel").DestroyCommand()();
    hud.HideCommand()();

    // Any other game type hides no holder and skips the wait, even for the HUD.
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
    Raise(_showMainGE, "_showMainGE");
    Fire("Done");
    Raise(_showInterstitialGE, "_showInterstitialGE");
}

void KillGameState::holderHided(CharType type) {
    if (type == CharType::Red) _holderRedHided = true;
    else if (type == CharType::Blue) _holderBlueHided = true;
    else if (type == CharType::Black) _holderBlackHided = true;
}

}  // namespace Logic::StateMachine::GamePlay
