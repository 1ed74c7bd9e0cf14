#include "match/GamePlayStateMachine.h"

namespace Logic::StateMachine::GamePlay {

// Transitions (any other trigger is unhandled):
//
//   | state                        | trigger             | target                       |
//   |------------------------------|---------------------|------------------------------|
//   | StartupState                 | "Startup"           | StartupState (re-entry)      |
//   | StartupState                 | "Done"              | InitState                    |
//   | InitState                    | "Done"              | IdleState                    |
//   | IdleState                    | "Play"              | WelcomeState                 |
//   | IdleState                    | "Pause"             | PauseState                   |
//   | IdleState                    | "BlueScores"        | BlueScoresState              |
//   | IdleState                    | "BlackScores"       | BlackScoresState             |
//   | IdleState                    | "RedScores"         | RedScoresState               |
//   | PauseState                   | "Done"              | IdleState                    |
//   | PauseState                   | "Main"              | KillGameState                |
//   | KillGameState                | "Done"              | StartupState                 |
//   | WelcomeState                 | "Done"              | MapState                     |
//   | MapState                     | "Done"              | CharsState                   |
//   | CharsState                   | "Done"              | TutorialState                |
//   | TutorialState                | "BlueButton"        | BlueButtonState              |
//   | TutorialState                | "BlueAndRedButtons" | BlueAndRedButtonsState       |
//   | BlueButtonState              | "Done"              | OnePlayGameReadyState        |
//   | BlueAndRedButtonsState       | "Done"              | TwoPlayGamePlayersReadyState |
//   | OnePlayGameReadyState        | "Done"              | GameReadyState               |
//   | TwoPlayGamePlayersReadyState | "Done"              | GameReadyState               |
//   | GameReadyState               | "Done"              | IdleState                    |
//   | BlueScoresState              | "Done" / "Won"      | MapState / BlueWonState      |
//   | BlackScoresState             | "Done" / "Won"      | MapState / BlackWonState     |
//   | RedScoresState               | "Done" / "Won"      | MapState / RedWonState       |
//   | BlueWonState                 | "Done"              | PlayAgainState               |
//   | BlackWonState                | "Done"              | PlayAgainState               |
//   | RedWonState                  | "Done"              | PlayAgainState               |
//   | PlayAgainState               | "Again"             | WelcomeState                 |
//   | PlayAgainState               | "Main"              | KillGameState                |
//
// Flags (clearStatus, groups): every state is entered and left with
// (false, false), so it keeps the models it was handed and switches no
// group, except StartupState, left with (true, true), and InitState, entered
// with (true, true): InitState brings the match screens up and waits for its
// models; leaving StartupState takes its groups down.
void GamePlayStateMachine::Init() {
    MonoStateMachine::Init();
    AdoptStates({_startupState, _initState, _idleState, _pauseState, _killGameState, _welcomeState, _mapState,
                 _charsState, _tutorialState, _blueButtonState, _onePlayGameReadyState, _blueAndRedButtonsState,
                 _twoPlayGamePlayersReadyState, _gameReadyState, _blackScoresState, _blueScoresState,
                 _redScoresState, _blackWonState, _blueWonState, _redWonState, _playAgainState});
    CreateMachine(_startupState);

    const ::StateMachine::Mono::StateFlags plain{.clearStatus = false, .mvvms = false};
    const ::StateMachine::Mono::StateFlags both{.clearStatus = true, .mvvms = true};

    ConfigureState(_startupState, plain, both).PermitReentry("Startup").Permit("Done", _initState);
    ConfigureState(_initState, both, plain).Permit("Done", _idleState);
    ConfigureState(_idleState, plain, plain)
        .Permit("Play", _welcomeState)
        .Permit("Pause", _pauseState)
        .Permit("BlueScores", _blueScoresState)
        .Permit("BlackScores", _blackScoresState)
        .Permit("RedScores", _redScoresState);
    ConfigureState(_pauseState, plain, plain).Permit("Done", _idleState).Permit("Main", _killGameState);
    ConfigureState(_killGameState, plain, plain).Permit("Done", _startupState);
    ConfigureState(_welcomeState, plain, plain).Permit("Done", _mapState);
    ConfigureState(_mapState, plain, plain).Permit("Done", _charsState);
    ConfigureState(_charsState, plain, plain).Permit("Done", _tutorialState);
    ConfigureState(_tutorialState, plain, plain)
        .Permit("BlueButton", _blueButtonState)
        .Permit("BlueAndRedButtons", _blueAndRedButtonsState);
    ConfigureState(_blueButtonState, plain, plain).Permit("Done", _onePlayGameReadyState);
    ConfigureState(_blueAndRedButtonsState, plain, plain).Permit("Done", _twoPlayGamePlayersReadyState);
    ConfigureState(_onePlayGameReadyState, plain, plain).Permit("Done", _gameReadyState);
    ConfigureState(_twoPlayGamePlayersReadyState, plain, plain).Permit("Done", _gameReadyState);
    ConfigureState(_gameReadyState, plain, plain).Permit("Done", _idleState);
    ConfigureState(_blackScoresState, plain, plain).Permit("Done", _mapState).Permit("Won", _blackWonState);
    ConfigureState(_blueScoresState, plain, plain).Permit("Done", _mapState).Permit("Won", _blueWonState);
    ConfigureState(_redScoresState, plain, plain).Permit("Done", _mapState).Permit("Won", _redWonState);
    ConfigureState(_blackWonState, plain, plain).Permit("Done", _playAgainState);
    ConfigureState(_blueWonState, plain, plain).Permit("Done", _playAgainState);
    ConfigureState(_redWonState, plain, plain).Permit("Done", _playAgainState);
    ConfigureState(_playAgainState, plain, plain).Permit("Again", _welcomeState).Permit("Main", _killGameState);

    InstallUnhandledTriggerHandler();
    Fire("Startup");
}

}  // namespace Logic::StateMachine::GamePlay
