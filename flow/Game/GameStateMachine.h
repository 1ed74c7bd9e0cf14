// The game (menu) machine: main menu, one- or two-player start, rate-us
// prompt. Init fires nothing: the application machine's show-main-menu
// request (StartupState::ShowMainCallback) starts it. Its transitions are
// the table above Init; WireGameFlow builds it on its ports.
#pragma once
#include "flow/Game/AndroidRateusState.h"
#include "flow/Game/IdleState.h"
#include "flow/Game/MainState.h"
#include "flow/Game/PlayerGameStates.h"
#include "flow/Game/StartupState.h"
#include "foundation/StateMachine/MonoStateMachine.h"

namespace Logic::StateMachine::Game {

class GameStateMachine : public ::StateMachine::Mono::MonoStateMachine {
public:
    // The child state components, set by the wiring.
    StartupState* _startupState = nullptr;
    MainState* _mainState = nullptr;
    IdleState* _idleState = nullptr;
    OnePlayerGameState* _onePlayerGameState = nullptr;
    TwoPlayersGameState* _twoPlayersGameState = nullptr;
    AndroidRateusState* _androidRateusState = nullptr;

    void Init() override;
};

}  // namespace Logic::StateMachine::Game
