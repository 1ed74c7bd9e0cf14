// "GameSM": the main menu, the game type, the rate-us prompt.
//
// The menu's group goes off whenever the machine passes StartupState, so
// MainState hears a fresh main model on every visit; the rate-us popup comes
// and goes with it (AndroidRateusState never waits, it keeps the latest).
#include "flow/Game/WireGameFlow.h"

#include "foundation/Events/Wire.h"

namespace Logic::StateMachine::Game {

using Core::Events::Wire;

GameStateMachine* WireGameFlow(Engine::Scene& scene, const GameFlowPorts& ports) {
    auto* root = scene.CreateObject("GameSM");
    auto* sm = root->AddComponent<GameStateMachine>();
    const ::StateMachine::Mono::FlowStates add(root, ports.uiIsClickable, ports.uiIsNotClickable);

    auto* startup = add(sm->_startupState, "StartupState");
    auto* main = add(sm->_mainState, "MainState");
    auto* idle = add(sm->_idleState, "IdleState");
    auto* one = add(sm->_onePlayerGameState, "OnePlayerGameState");
    auto* two = add(sm->_twoPlayersGameState, "TwoPlayersGameState");
    auto* rateus = add(sm->_androidRateusState, "AndroidRateusState");

    startup->_mvvmInitializers = ports.menuGroups;
    main->_mvvmInitializers = ports.menuGroups;

    Wire(ports.mainReady)
        .To(main, &MainState::MainModelCallback)
        .To(idle, &IdleState::MainModelCallback)
        .To(one, &OnePlayerGameState::MainModelCallback)
        .To(two, &TwoPlayersGameState::MainModelCallback);
    Wire(ports.rateUsReady).To(rateus, &AndroidRateusState::ModelCallback);

    Wire(ports.showMainMenuGE).To(startup, &StartupState::ShowMainCallback);
    Wire(ports.showMainGE).To(idle, &IdleState::ShowMainCallback);
    Wire(ports.showRateusGE).To(idle, &IdleState::ShowRateusCallback);
    Wire(ports.prepareRateusGE).To(rateus, &AndroidRateusState::RequestRateusCallback);

    idle->_rateusDoneGE = ports.rateusDoneGE;
    idle->_startTuningGE = ports.startTuningGE;
    rateus->_rateusDoneGE = ports.rateusDoneGE;
    if (ports.reviewService) rateus->_reviewService = ports.reviewService;
    one->_startOnePlayerGame = ports.startOnePlayerGame;
    two->_startTwoPlayersGame = ports.startTwoPlayersGame;
    return sm;
}

}  // namespace Logic::StateMachine::Game
