// "GameSM": the main menu, the game type, the rate-us prompt.
//
//   | state               | groups on entry | groups off on exit | models (slot)       |
//   |---------------------|-----------------|--------------------|---------------------|
//   | StartupState        | -               | Main, RateUs       | -                   |
//   | MainState           | Main, RateUs    | -                  | main menu (0)       |
//   | IdleState           | -               | -                  | main menu (0)       |
//   | OnePlayerGameState  | -               | -                  | main menu (0)       |
//   | TwoPlayersGameState | -               | -                  | main menu (0)       |
//   | AndroidRateusState  | -               | -                  | rate-us popup (0)   |
//
// The menu's group goes off whenever the machine passes StartupState, so
// MainState hears a fresh main model on every visit; the rate-us popup comes
// and goes with it (AndroidRateusState never waits, it keeps the latest).
//
//   Raised by                  Channel                 Heard by
//   main menu screen           ready.main              MainState, IdleState, One/TwoPlayer states .MainModelCallback
//   rate-us screen             ready.rateUs            AndroidRateusState.ModelCallback
//   AppSM IdleState            _showMainMenuGE         StartupState.ShowMainCallback
//   GPSM KillGameState         _showMainGE             IdleState.ShowMainCallback
//   GPSM WelcomeState          _showRateusGE           IdleState.ShowRateusCallback
//   GPSM scoring states        _prepareRateusGE        AndroidRateusState.RequestRateusCallback
//   IdleState, rate-us state   _rateusDoneGE           GPSM WelcomeState.RateusDoneCallback (WireMatchFlow)
//   One/TwoPlayerGameState     _startOne/TwoPlayer...  GPSM IdleState.StartOne/TwoPlayersGameCallback (WireMatchFlow)
//   IdleState                  _startTuningGE          AndroidTuner.StartCallback (WireServices)
#include "foundation/Events/Wire.h"
#include "scenes/Game/GameParts.h"

namespace Scenes {

using namespace Logic::StateMachine::Game;
using Core::Events::Wire;

void WireGameFlow(GameParts& parts) {
    auto* root = parts.scene.CreateObject("GameSM");
    auto* sm = parts.gameSM = root->AddComponent<GameStateMachine>();

    auto* startup = sm->_startupState = AddState<StartupState>(parts, root, "StartupState");
    auto* main = sm->_mainState = AddState<MainState>(parts, root, "MainState");
    auto* idle = sm->_idleState = AddState<IdleState>(parts, root, "IdleState");
    auto* one = sm->_onePlayerGameState = AddState<OnePlayerGameState>(parts, root, "OnePlayerGameState");
    auto* two = sm->_twoPlayersGameState = AddState<TwoPlayersGameState>(parts, root, "TwoPlayersGameState");
    auto* rateus = sm->_androidRateusState = AddState<AndroidRateusState>(parts, root, "AndroidRateusState");

    startup->_mvvmInitializers = parts.Groups({"Main", "RateUs"});
    main->_mvvmInitializers = parts.Groups({"Main", "RateUs"});

    const auto& ready = parts.screens.ready;
    Wire(ready.main)
        .To(main, &MainState::MainModelCallback)
        .To(idle, &IdleState::MainModelCallback)
        .To(one, &OnePlayerGameState::MainModelCallback)
        .To(two, &TwoPlayersGameState::MainModelCallback);
    Wire(ready.rateUs).To(rateus, &AndroidRateusState::ModelCallback);

    Wire(parts.showMainMenuGE).To(startup, &StartupState::ShowMainCallback);
    Wire(parts.showMainGE).To(idle, &IdleState::ShowMainCallback);
    Wire(parts.showRateusGE).To(idle, &IdleState::ShowRateusCallback);
    Wire(parts.prepareRateusGE).To(rateus, &AndroidRateusState::RequestRateusCallback);

    idle->_rateusDoneGE = parts.rateusDoneGE;
    idle->_startTuningGE = parts.startTuningGE;
    rateus->_rateusDoneGE = parts.rateusDoneGE;
    rateus->_reviewService = parts.reviewService;
    one->_startOnePlayerGame = parts.startOnePlayerGame;
    two->_startTwoPlayersGame = parts.startTwoPlayersGame;
}

}  // namespace Scenes
