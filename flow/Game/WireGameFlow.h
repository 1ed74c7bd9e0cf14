// The game (menu) machine's wiring and its ports: what its states hear and
// raise beyond their own object. The scene fills the ports from the game's
// parts, a test from channels of its own. A channel left unset is an
// error when the wiring binds it or a state raises it.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "flow/Game/GameStateMachine.h"
#include "foundation/Activation/MVVMInitializer.h"
#include "foundation/Events/Channels.h"
#include "foundation/Events/GameEvent.h"
#include "platform/Review/ReviewService.h"

namespace Logic::StateMachine::Game {

struct GameFlowPorts {
    using Channel = std::shared_ptr<Core::Events::GameEvent>;

    // The main menu announces a fresh model (heard by MainState, IdleState and
    // the two game-start states) each time its group comes on: MainState
    // switches the groups on, leaving StartupState switches them off.
    std::shared_ptr<ScriptableObjects::Events::GenericMainMetaModelT0GameEvent> mainReady;
    std::vector<Core::MVVMInitializer*> menuGroups;
    // The rate-us popup's model (AndroidRateusState keeps the latest).
    std::shared_ptr<ScriptableObjects::Events::GenericRateUsMetaModelT0GameEvent> rateUsReady;

    // Raised by the states, heard by the UI input switch.
    Channel uiIsClickable, uiIsNotClickable;
    // Heard: the application machine's request for the menu (StartupState),
    // the match's return to the menu and its rate-us question (IdleState),
    // and its request to prepare a review (AndroidRateusState).
    Channel showMainMenuGE, showMainGE, showRateusGE, prepareRateusGE;
    // Raised: the rate-us answer (heard by the match's WelcomeState), the
    // tuning start (IdleState), and the game starts (heard by the match's IdleState).
    Channel rateusDoneGE, startTuningGE, startOnePlayerGame, startTwoPlayersGame;

    // The store's review flow; unset keeps the desktop stand-in.
    std::shared_ptr<Platform::IReviewService> reviewService;
};

// Builds "GameSM" with its six states on a new root object of `scene`.
GameStateMachine* WireGameFlow(Engine::Scene& scene, const GameFlowPorts& ports);

}  // namespace Logic::StateMachine::Game
