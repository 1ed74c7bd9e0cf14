// The match machine's wiring and its ports: what its states hear and raise
// beyond their own object. The scene fills the ports from the game's parts,
// a test from channels of its own. A channel left unset is an
// error when the wiring binds it or a state raises it.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Scene.h"
#include "foundation/Activation/MVVMInitializer.h"
#include "foundation/Events/Channels.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/Variables/BoolVariable.h"
#include "foundation/Variables/IntVariable.h"
#include "match/GamePlayStateMachine.h"
#include "services/Connection/CharsButtonConnectorManager.h"

namespace Logic::StateMachine::GamePlay {

struct MatchFlowPorts {
    using Channel = std::shared_ptr<Core::Events::GameEvent>;
    template <class Kind>
    using Ready = std::shared_ptr<Kind>;
    using Int = std::shared_ptr<Core::Variables::IntVariable>;

    // Where the match screens and the wrestlers' and arena meta layers
    // announce their models. Each model goes to every state that has a slot
    // for it (the states' Slot enums); InitState switches `matchGroups` on at
    // every match and leaving StartupState switches them off, so each match
    // hears fresh models (the arrows announce theirs once: the states keep it).
    Ready<ScriptableObjects::Events::GenericGamePlayMetaModelT0GameEvent> hudReady;
    Ready<ScriptableObjects::Events::GenericPausePopupMetaModelT0GameEvent> pauseReady;
    Ready<ScriptableObjects::Events::GenericPlayerButtonPopupMetaModelGameEvent> playerButtonReady;
    Ready<ScriptableObjects::Events::GenericPlayerButtonArrowMetaModelT0GameEvent> playerButtonArrowReady;
    Ready<ScriptableObjects::Events::GenericPressButtonMetaModelT0GameEvent> pressButtonReady;
    Ready<ScriptableObjects::Events::GenericReadyPopupMetaModelT0GameEvent> readyPopupReady;
    Ready<ScriptableObjects::Events::GenericWrestlePopupMetaModelT0GameEvent> wrestleReady;
    Ready<ScriptableObjects::Events::GenericWelcomePopupMetaModelT0GameEvent> welcomeReady;
    Ready<ScriptableObjects::Events::GenericScoreStarsHolderMetaModelT0GameEvent> holderReady;
    Ready<ScriptableObjects::Events::GenericScoresPopupMetaModelT0GameEvent> scoresReady;
    Ready<ScriptableObjects::Events::GenericWinsStarPopupMetaModelT0GameEvent> winsStarReady;
    Ready<ScriptableObjects::Events::GenericWonPopupMetaModelT0GameEvent> wonReady;
    Ready<ScriptableObjects::Events::GenericRetryButtonPopupMetaModelT0GameEvent> retryReady;
    Ready<ScriptableObjects::Events::GenericCharsMetaModelT0GameEvent> charsReady;
    Ready<ScriptableObjects::Events::GenericMapMetaModelT0GameEvent> mapReady;
    std::vector<Core::MVVMInitializer*> matchGroups;

    // Shared across the match: the game type (1 or 2, set by IdleState), each
    // colour's stars, whether a round is in play, and the arena on show.
    Int gameType, blueScore, redScore, blackScore, activeMapIndex;
    std::shared_ptr<Core::Variables::BoolVariable> isGamePlay;
    // The arenas MapState draws from (unset keeps its own count), and a seed
    // that makes the draw repeatable.
    std::optional<int32_t> mapCount;
    std::optional<uint32_t> arenaSeed;

    // Raised by the states, heard by the UI input switch.
    Channel uiIsClickable, uiIsNotClickable;
    // Heard: the game machine's starts (IdleState) and its rate-us answer (WelcomeState).
    Channel startOnePlayerGame, startTwoPlayersGame, rateusDoneGE;
    // Raised for the game machine: the rate-us question (WelcomeState), a
    // review to prepare (the scoring states), the menu again (KillGameState).
    Channel showRateusGE, prepareRateusGE, showMainGE;
    // Raised for the adverts (KillGameState, PlayAgainState) and the bot
    // (IdleState pauses, resumes and resets it).
    Channel showInterstitialGE, pauseBotGE, resumeBotGE, resetBotGE;
    // Raised for the camera: reset at a match's welcome, the wrestlers to
    // follow and the start of the follow (TutorialState).
    Channel resetCamGE, startCamFollowGE;
    std::shared_ptr<Core::Events::TransformGameEvent> passCharsToCameraGE;

    // Joins the player buttons to the wrestlers during play.
    Services::CharsButtonConnectorManager* connector = nullptr;
};

// Builds "GPSM" with its twenty-one states on a new root object of `scene`.
GamePlayStateMachine* WireMatchFlow(Engine::Scene& scene, const MatchFlowPorts& ports);

}  // namespace Logic::StateMachine::GamePlay
