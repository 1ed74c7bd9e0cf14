#include "flow/Game/GameStateMachine.h"

namespace Logic::StateMachine::Game {

// | from                | trigger      | to                      |
// |---------------------|--------------|-------------------------|
// | StartupState        | "Startup"    | StartupState (re-entry) |
// | StartupState        | "Done"       | MainState               |
// | MainState           | "Done"       | IdleState               |
// | IdleState           | "Main"       | StartupState            |
// | IdleState           | "OnePlayer"  | OnePlayerGameState      |
// | IdleState           | "TwoPlayers" | TwoPlayersGameState     |
// | IdleState           | "Rateus"     | AndroidRateusState      |
// | OnePlayerGameState  | "Done"       | IdleState               |
// | TwoPlayersGameState | "Done"       | IdleState               |
// | AndroidRateusState  | "Done"       | IdleState               |
// Only MainState switches its groups on and waits for a fresh model; leaving
// StartupState switches its groups off.
void GameStateMachine::Init() {
    MonoStateMachine::Init();
    AdoptStates({_startupState, _mainState, _idleState, _onePlayerGameState, _twoPlayersGameState,
                 _androidRateusState});
    CreateMachine(_startupState);

    constexpr ::StateMachine::Mono::StateFlags keep{.clearStatus = false, .mvvms = false};
    ConfigureState(_startupState, keep, {.clearStatus = false, .mvvms = true})
        .PermitReentry("Startup")
        .Permit("Done", _mainState);
    ConfigureState(_mainState, {.clearStatus = true, .mvvms = true}, keep).Permit("Done", _idleState);
    ConfigureState(_idleState, keep, keep)
        .Permit("Main", _startupState)
        .Permit("OnePlayer", _onePlayerGameState)
        .Permit("TwoPlayers", _twoPlayersGameState)
        .Permit("Rateus", _androidRateusState);
    ConfigureState(_onePlayerGameState, keep, keep).Permit("Done", _idleState);
    ConfigureState(_twoPlayersGameState, keep, keep).Permit("Done", _idleState);
    ConfigureState(_androidRateusState, keep, keep).Permit("Done", _idleState);

    InstallUnhandledTriggerHandler();
}

}  // namespace Logic::StateMachine::Game
