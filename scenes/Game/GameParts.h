// What the "Game" scene is made of, as the wiring files share it: the layers,
// the screens with their groups, the match-wide shared variables, the
// channels that cross from one machine or service to another, and the three
// flow machines. BuildGameScene fills it in this order:
//
//   BuildGameLayers     camera, arenas, wrestlers, screens (switched off), groups,
//                       dispatcher, UI input switch, button connector, bot
//   WireFlows           "AppSM", "GameSM" and "GPSM", each by its machine's own
//                       wiring, on ports filled from these parts
//   WireServices        the bot, the camera and the UI input switch on their channels
//   WireImpact          the hit-stop, shake, burst, flash, cheer and confetti of a score
//   GameStartup         initialises AppSM, GameSM, GPSM once every component exists
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "flow/App/AppStateMachine.h"
#include "flow/Game/GameStateMachine.h"
#include "foundation/Activation/MVVMInitializer.h"
#include "foundation/Dispatch/MainThreadDispatcher.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/Variables/BoolVariable.h"
#include "foundation/Variables/IntVariable.h"
#include "match/Bot/BotManager.h"
#include "match/GamePlayStateMachine.h"
#include "platform/Review/ReviewService.h"
#include "scenes/ArenaLayers.h"
#include "scenes/CameraRig.h"
#include "scenes/ScreenLayers.h"
#include "scenes/WrestlerLayers.h"
#include "services/Connection/CharsButtonConnectorManager.h"
#include "services/Input/UICameraManager.h"

namespace Scenes {

struct GameParts {
    explicit GameParts(Engine::Scene& s) : scene(s) {}
    Engine::Scene& scene;

    // Layers.
    CameraRig camera;
    ArenaLayers arenas;
    WrestlerLayers wrestlers;
    ScreenLayers screens;
    // One screen group per screen, by screen name ("TOS", "Main", "GamePlay", ...).
    std::map<std::string, Core::MVVMInitializer*> groups;

    // Match-wide shared values (the arena index is the wrestler layers' own).
    std::shared_ptr<Core::Variables::IntVariable> gameType, blueScore, redScore, blackScore;
    std::shared_ptr<Core::Variables::BoolVariable> isGamePlay;

    // Channels between machines and services.
    using Channel = std::shared_ptr<Core::Events::GameEvent>;
    Channel uiIsClickable, uiIsNotClickable;
    Channel showMainMenuGE, enableAdsGE, startSecondAdsGE;       // application -> game, adverts
    Channel startOnePlayerGame, startTwoPlayersGame;             // game -> match
    Channel showRateusGE, rateusDoneGE, prepareRateusGE;         // match <-> game (rate-us)
    Channel showMainGE, showInterstitialGE, startTuningGE;       // match -> game, adverts, tuning
    Channel pauseBotGE, resumeBotGE, resetBotGE;                 // match -> bot

    // Services, under one object.
    Engine::SceneObject* services = nullptr;
    Core::MainThreadDispatcher* dispatcher = nullptr;
    Services::UICameraManager* uiSwitch = nullptr;
    Services::CharsButtonConnectorManager* connector = nullptr;
    Logic::BotManager::BotManager* bot = nullptr;
    std::shared_ptr<Platform::IReviewService> reviewService;

    // Machines.
    Logic::StateMachine::App::AppStateMachine* appSM = nullptr;
    Logic::StateMachine::Game::GameStateMachine* gameSM = nullptr;
    Logic::StateMachine::GamePlay::GamePlayStateMachine* gpSM = nullptr;

    // The groups of these screens, in this order.
    std::vector<Core::MVVMInitializer*> Groups(std::initializer_list<const char*> screenNames) const;
};

void BuildGameLayers(GameParts& parts);
void WireFlows(GameParts& parts, std::optional<uint32_t> arenaSeed);
void WireServices(GameParts& parts);
void WireImpact(GameParts& parts);

}  // namespace Scenes
