// The three flow machines, each built by its own wiring on ports filled from
// the game's parts. The ports say what each machine hears and raises; the
// channels between machines are the same assets on both sides.
#include "flow/App/WireAppFlow.h"
#include "flow/Game/WireGameFlow.h"
#include "match/WireMatchFlow.h"
#include "scenes/ArenaLayers.h"
#include "scenes/Game/GameParts.h"

namespace Scenes {

namespace {

// Connects the three flow machines to the rest of the scene. For each machine a helper copies what
// it needs out of GameParts into a port structure, the machine's own wiring builds it from those
// ports, and WireFlows stores the resulting pointer back in the parts. BuildGameLayers must have
// run first: it creates the channels, shared values and screen groups that are copied here, and
// Groups throws for a name it did not register.
Logic::StateMachine::App::AppFlowPorts AppPorts(const GameParts& parts) {
    Logic::StateMachine::App::AppFlowPorts p;
    p.tosReady = parts.screens.ready.tos;
    p.tosGroups = parts.Groups({"TOS"});
    p.uiIsClickable = parts.uiIsClickable;
    p.uiIsNotClickable = parts.uiIsNotClickable;
    p.enableAdsGE = parts.enableAdsGE;
    p.startSecondAdsGE = parts.startSecondAdsGE;
    p.showMainMenuGE = parts.showMainMenuGE;
    return p;
}

Logic::StateMachine::Game::GameFlowPorts GamePorts(const GameParts& parts) {
    Logic::StateMachine::Game::GameFlowPorts p;
    p.mainReady = parts.screens.ready.main;
    // The names are keys into the parts' group map and must match the screen names exactly; a
    // misspelt one throws while the scene is being built.
    p.menuGroups = parts.Groups({"Main", "RateUs"});
    p.rateUsReady = parts.screens.ready.rateUs;
    p.uiIsClickable = parts.uiIsClickable;
    p.uiIsNotClickable = parts.uiIsNotClickable;
    p.showMainMenuGE = parts.showMainMenuGE;
    p.showMainGE = parts.showMainGE;
    p.showRateusGE = parts.showRateusGE;
    p.prepareRateusGE = parts.prepareRateusGE;
    p.rateusDoneGE = parts.rateusDoneGE;
    p.startTuningGE = parts.startTuningGE;
    p.startOnePlayerGame = parts.startOnePlayerGame;
    p.startTwoPlayersGame = parts.startTwoPlayersGame;
    p.reviewService = parts.reviewService;
    return p;
}

Logic::StateMachine::GamePlay::MatchFlowPorts MatchPorts(const GameParts& parts, std::optional<uint32_t> arenaSeed) {
    Logic::StateMachine::GamePlay::MatchFlowPorts p;
    const auto& ready = parts.screens.ready;
    p.hudReady = ready.gamePlay;
    p.pauseReady = ready.pause;
    p.playerButtonReady = ready.playerButton;
    p.playerButtonArrowReady = ready.playerButtonArrow;
    p.pressButtonReady = ready.pressButton;
    p.readyPopupReady = ready.ready;
    p.wrestleReady = ready.wrestle;
    p.welcomeReady = ready.welcome;
    p.holderReady = ready.scoreStarsHolder;
    p.scoresReady = ready.scores;
    p.winsStarReady = ready.winsStar;
    p.wonReady = ready.won;
    p.retryReady = ready.retryButton;
    // These two models come from the wrestler and arena layers, not from a screen, so their
    // channels are not in the ready set. Their groups are the "Chars" and "Map" entries that
    // BuildGameLayers adds by hand.
    p.charsReady = parts.wrestlers.metaModelInitedGE;
    p.mapReady = parts.arenas.metaModelInitedGE;
    p.matchGroups =
        parts.Groups({"GamePlay", "PlayerButton", "PlayerButtonArrow", "PressButton", "Ready", "Wrestle", "RetryButton",
                      "Welcome", "Pause", "Scores", "ScoreStarsHolder", "WinsStar", "Won", "Map", "Chars"});
    // BuildGameLayers has already set the game type and scores to 0 and isGamePlay to false, so
    // the match starts from those values.
    p.gameType = parts.gameType;
    p.blueScore = parts.blueScore;
    p.redScore = parts.redScore;
    p.blackScore = parts.blackScore;
    // Taken from the wrestler layers, which own the arena index; the parts have no variable of
    // their own for it.
    p.activeMapIndex = parts.wrestlers.activeMapIndex;
    p.isGamePlay = parts.isGamePlay;
    p.mapCount = static_cast<int32_t>(ArenaLayers::Catalog().arenas.size());  // the draw covers every arena
    // Passed on as it came from the scene's options, so an unset seed stays unset.
    p.arenaSeed = arenaSeed;
    p.uiIsClickable = parts.uiIsClickable;
    p.uiIsNotClickable = parts.uiIsNotClickable;
    p.startOnePlayerGame = parts.startOnePlayerGame;
    p.startTwoPlayersGame = parts.startTwoPlayersGame;
    p.rateusDoneGE = parts.rateusDoneGE;
    p.showRateusGE = parts.showRateusGE;
    p.prepareRateusGE = parts.prepareRateusGE;
    p.showMainGE = parts.showMainGE;
    p.showInterstitialGE = parts.showInterstitialGE;
    p.pauseBotGE = parts.pauseBotGE;
    p.resumeBotGE = parts.resumeBotGE;
    p.resetBotGE = parts.resetBotGE;
    // The camera channels belong to the camera rig, so they are read from there and not from the
    // parts' own channels.
    p.resetCamGE = parts.camera.resetCamGE;
    p.startCamFollowGE = parts.camera.startCamFollowGE;
    p.passCharsToCameraGE = parts.camera.passCharsToCameraGE;
    p.connector = parts.connector;
    return p;
}

}  // namespace

// No helper reads the machine pointers, so no port set depends on a machine built before it.
// BuildGameScene copies the three pointers into GameStartup afterwards, so they must be set by
// then.
void WireFlows(GameParts& parts, std::optional<uint32_t> arenaSeed) {
    parts.appSM = Logic::StateMachine::App::WireAppFlow(parts.scene, AppPorts(parts));
    parts.gameSM = Logic::StateMachine::Game::WireGameFlow(parts.scene, GamePorts(parts));
    parts.gpSM = Logic::StateMachine::GamePlay::WireMatchFlow(parts.scene, MatchPorts(parts, arenaSeed));
}

}  // namespace Scenes
