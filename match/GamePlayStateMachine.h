// The match machine: idle until the game flow starts a one- or two-player
// game, then a welcome, one round after another (arena, wrestlers, ready
// prompts, play, scoring) until a colour has five stars, the win sequence
// and the replay offer; leaving tears the match down and returns to idle.
// Its transitions are the table above Init; WireMatchFlow builds it on its ports.
#pragma once
#include "foundation/StateMachine/MonoStateMachine.h"
#include "match/States/BlueAndRedButtonsState.h"
#include "match/States/BlueButtonState.h"
#include "match/States/CharsState.h"
#include "match/States/GameReadyState.h"
#include "match/States/IdleState.h"
#include "match/States/InitState.h"
#include "match/States/KillGameState.h"
#include "match/States/MapState.h"
#include "match/States/OnePlayGameReadyState.h"
#include "match/States/PauseState.h"
#include "match/States/PlayAgainState.h"
#include "match/States/ScoresStates.h"
#include "match/States/StartupState.h"
#include "match/States/TutorialState.h"
#include "match/States/TwoPlayGamePlayersReadyState.h"
#include "match/States/WelcomeState.h"
#include "match/States/WonStates.h"

namespace Logic::StateMachine::GamePlay {

class GamePlayStateMachine : public ::StateMachine::Mono::MonoStateMachine {
public:
    // The state components on the machine's child objects, set by the wiring.
    StartupState* _startupState = nullptr;
    InitState* _initState = nullptr;
    IdleState* _idleState = nullptr;
    PauseState* _pauseState = nullptr;
    KillGameState* _killGameState = nullptr;
    WelcomeState* _welcomeState = nullptr;
    MapState* _mapState = nullptr;
    CharsState* _charsState = nullptr;
    TutorialState* _tutorialState = nullptr;
    BlueButtonState* _blueButtonState = nullptr;
    OnePlayGameReadyState* _onePlayGameReadyState = nullptr;
    BlueAndRedButtonsState* _blueAndRedButtonsState = nullptr;
    TwoPlayGamePlayersReadyState* _twoPlayGamePlayersReadyState = nullptr;
    GameReadyState* _gameReadyState = nullptr;
    BlackScoresState* _blackScoresState = nullptr;
    BlueScoresState* _blueScoresState = nullptr;
    RedScoresState* _redScoresState = nullptr;
    BlackWonState* _blackWonState = nullptr;
    BlueWonState* _blueWonState = nullptr;
    RedWonState* _redWonState = nullptr;
    PlayAgainState* _playAgainState = nullptr;

    // Builds the trigger machine and fires "Startup".
    void Init() override;
};

}  // namespace Logic::StateMachine::GamePlay
