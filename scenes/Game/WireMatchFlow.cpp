// "GPSM": the match, its rounds, scoring, winning and replay.
//
//   | state                         | groups                 | models (slot)                                    |
//   |-------------------------------|------------------------|--------------------------------------------------|
//   | StartupState                  | off on exit: match     | -                                                |
//   | InitState                     | on on entry: match     | -                                                |
//   | IdleState                     | -                      | HUD (0), wrestlers (1)                           |
//   | PauseState                    | -                      | HUD (0), pause popup (1), player buttons (2)     |
//   | KillGameState                 | -                      | HUD (0), arena (1), wrestlers (2), holders (3)   |
//   | WelcomeState                  | -                      | welcome popup (0), holders (1)                   |
//   | MapState                      | -                      | arena (0)                                        |
//   | CharsState                    | -                      | wrestlers (0)                                    |
//   | TutorialState                 | -                      | press-button prompt (0)                          |
//   | BlueButtonState               | -                      | player buttons (0), arrows (1)                   |
//   | BlueAndRedButtonsState        | -                      | player buttons (0), arrows (1)                   |
//   | OnePlayGameReadyState         | -                      | player buttons (0), arrows (1), prompt (2)       |
//   | TwoPlayGamePlayersReadyState  | -                      | player buttons (0), arrows (1), prompt (2)       |
//   | GameReadyState                | -                      | player buttons (0), wrestlers (1), ready (2),    |
//   |                               |                        | wrestle (3)                                      |
//   | Blue/Black/RedScoresState     | -                      | holders (0), scores popup (1), wrestlers (2),    |
//   |                               |                        | player buttons (3)                               |
//   | Blue/Black/RedWonState        | -                      | wins-star popup (0), won popup (1)               |
//   | PlayAgainState                | -                      | won popup (0), retry popup (1), HUD (2)          |
//
// "match" is every screen of a match: the HUD, the player buttons and their
// arrows, the press-button prompt, the ready, wrestle, welcome, pause, scores,
// wins-star, won and retry popups and the star holders, and the arena and
// wrestler meta layers: those start on (announcing their meta models when
// the scene starts) and come up again with every match, so each match's
// states and the bot hook up to fresh models. The arrows announce their
// model once; the states keep that first one.
//
//   Raised by                  Channel                    Heard by
//   GameSM One/TwoPlayer state _startOne/TwoPlayersGame   IdleState.StartOne/TwoPlayersGameCallback
//   GameSM rate-us rule        _rateusDoneGE              WelcomeState.RateusDoneCallback
//   WelcomeState               _showRateusGE              GameSM IdleState (WireGameFlow)
//   WelcomeState               _resetCamGE                CameraFollower.ResetAndStopCallback (CameraRig)
//   TutorialState              _passCharsToCameraGE       CameraFollower.TargetTransformCallback (CameraRig)
//   TutorialState              _startCamFollowGE          CameraFollower.StartCallback (CameraRig)
//   scoring states             _prepareRateusGE           GameSM AndroidRateusState (WireGameFlow)
//   KillGameState              _showMainGE                GameSM IdleState.ShowMainCallback (WireGameFlow)
//   KillGameState, PlayAgain   _showInterstitialGE        PrimaryAdsManager.ShowInterstitialAdCallback (WireServices)
//   IdleState                  _pause/_resume/_resetBotGE BotManager (WireServices)
#include "foundation/Events/Wire.h"
#include "scenes/ArenaLayers.h"
#include "scenes/Game/GameParts.h"

namespace Scenes {

using namespace Logic::StateMachine::GamePlay;
using Core::Events::Wire;

namespace {

template <class State>
State* AddMatchState(GameParts& parts, Engine::SceneObject* root, const char* name) {
    State* state = AddState<State>(parts, root, name);
    state->_modelCount = State::kSlotCount;
    return state;
}

}  // namespace

void WireMatchFlow(GameParts& parts, std::optional<uint32_t> arenaSeed) {
    auto* root = parts.scene.CreateObject("GPSM");
    auto* sm = parts.gpSM = root->AddComponent<GamePlayStateMachine>();
    const auto gameType = GameParts::Ref(parts.gameType);
    const auto blue = GameParts::Ref(parts.blueScore), red = GameParts::Ref(parts.redScore),
               black = GameParts::Ref(parts.blackScore);
    const auto isGamePlay = GameParts::Ref(parts.isGamePlay);
    const auto& ready = parts.screens.ready;

    auto* startup = sm->_startupState = AddState<StartupState>(parts, root, "StartupState");
    auto* init = sm->_initState = AddState<InitState>(parts, root, "InitState");
    auto* idle = sm->_idleState = AddMatchState<IdleState>(parts, root, "IdleState");
    auto* pause = sm->_pauseState = AddMatchState<PauseState>(parts, root, "PauseState");
    auto* kill = sm->_killGameState = AddMatchState<KillGameState>(parts, root, "KillGameState");
    auto* welcome = sm->_welcomeState = AddMatchState<WelcomeState>(parts, root, "WelcomeState");
    auto* map = sm->_mapState = AddMatchState<MapState>(parts, root, "MapState");
    map->_mapCount = static_cast<int32_t>(ArenaLayers::Catalog().arenas.size());  // the draw covers every arena
    auto* chars = sm->_charsState = AddMatchState<CharsState>(parts, root, "CharsState");
    auto* tutorial = sm->_tutorialState = AddMatchState<TutorialState>(parts, root, "TutorialState");
    auto* blueButton = sm->_blueButtonState = AddMatchState<BlueButtonState>(parts, root, "BlueButtonState");
    auto* oneReady = sm->_onePlayGameReadyState =
        AddMatchState<OnePlayGameReadyState>(parts, root, "OnePlayGameReadyState");
    auto* bothButtons = sm->_blueAndRedButtonsState =
        AddMatchState<BlueAndRedButtonsState>(parts, root, "BlueAndRedButtonsState");
    auto* twoReady = sm->_twoPlayGamePlayersReadyState =
        AddMatchState<TwoPlayGamePlayersReadyState>(parts, root, "TwoPlayGamePlayersReadyState");
    auto* gameReady = sm->_gameReadyState = AddMatchState<GameReadyState>(parts, root, "GameReadyState");
    auto* blackScores = sm->_blackScoresState = AddMatchState<BlackScoresState>(parts, root, "BlackScoresState");
    auto* blueScores = sm->_blueScoresState = AddMatchState<BlueScoresState>(parts, root, "BlueScoresState");
    auto* redScores = sm->_redScoresState = AddMatchState<RedScoresState>(parts, root, "RedScoresState");
    auto* blackWon = sm->_blackWonState = AddMatchState<BlackWonState>(parts, root, "BlackWonState");
    auto* blueWon = sm->_blueWonState = AddMatchState<BlueWonState>(parts, root, "BlueWonState");
    auto* redWon = sm->_redWonState = AddMatchState<RedWonState>(parts, root, "RedWonState");
    auto* again = sm->_playAgainState = AddMatchState<PlayAgainState>(parts, root, "PlayAgainState");

    const auto matchScreens =
        parts.Groups({"GamePlay", "PlayerButton", "PlayerButtonArrow", "PressButton", "Ready", "Wrestle", "RetryButton",
                      "Welcome", "Pause", "Scores", "ScoreStarsHolder", "WinsStar", "Won", "Map", "Chars"});
    startup->_mvvmInitializers = matchScreens;
    init->_mvvmInitializers = matchScreens;

    // Shared values.
    idle->_isGamePlay = isGamePlay;
    idle->_gameType = gameType;
    pause->_gameType = gameType;
    kill->_isGamePlay = isGamePlay;
    kill->_gameType = gameType;
    kill->_blackScore = black;
    kill->_blueScore = blue;
    kill->_redScore = red;
    welcome->_gameType = gameType;
    welcome->_blackScore = black;
    welcome->_blueScore = blue;
    welcome->_redScore = red;
    map->_activeIndex = GameParts::Ref(parts.wrestlers.activeMapIndex);
    if (arenaSeed) map->SetSeed(*arenaSeed);
    chars->_gameType = gameType;
    tutorial->_gameType = gameType;
    gameReady->_isGamePlay = isGamePlay;
    gameReady->_gameType = gameType;
    // The scoring and won states read every count: their log lines show both colours.
    for (ScoresState* s : std::initializer_list<ScoresState*>{blueScores, redScores, blackScores}) {
        s->_blueScore = blue;
        s->_redScore = red;
        s->_blackScore = black;
        s->_gameType = gameType;
        s->_prepareRateusGE = parts.prepareRateusGE;
    }
    for (WonState* s : std::initializer_list<WonState*>{blueWon, redWon, blackWon}) {
        s->_blueScore = blue;
        s->_redScore = red;
        s->_blackScore = black;
        s->_gameType = gameType;
    }
    again->_isGamePlay = isGamePlay;
    again->_blackScore = black;
    again->_blueScore = blue;
    again->_redScore = red;

    // Channels and services.
    idle->_connectorManager = parts.connector;
    gameReady->_connectorManager = parts.connector;
    idle->_pauseBotGE = parts.pauseBotGE;
    idle->_resumeBotGE = parts.resumeBotGE;
    idle->_resetBotGE = parts.resetBotGE;
    kill->_showMainGE = parts.showMainGE;
    kill->_showInterstitialGE = parts.showInterstitialGE;
    again->_showInterstitialGE = parts.showInterstitialGE;
    welcome->_showRateusGE = parts.showRateusGE;
    welcome->_resetCamGE = parts.camera.resetCamGE;
    tutorial->_passCharsToCameraGE = parts.camera.passCharsToCameraGE;
    tutorial->_startCamFollowGE = parts.camera.startCamFollowGE;
    Wire(parts.startOnePlayerGame).To(idle, &IdleState::StartOnePlayGameCallback);
    Wire(parts.startTwoPlayersGame).To(idle, &IdleState::StartTwoPlayersGameCallback);
    Wire(parts.rateusDoneGE).To(welcome, &WelcomeState::RateusDoneCallback);

    // Models.
    Wire(ready.gamePlay)
        .To(idle, &IdleState::GamePlayModelCallback)
        .To(pause, &PauseState::GamePlayModelCallback)
        .To(kill, &KillGameState::GamePlayModelCallback)
        .To(again, &PlayAgainState::GPModelCallback);
    Wire(parts.wrestlers.metaModelInitedGE)
        .To(idle, &IdleState::CharsModelCallback)
        .To(kill, &KillGameState::CharsModelCallback)
        .To(chars, &CharsState::CharsModelCallback)
        .To(gameReady, &GameReadyState::CharsModelCallback)
        .To(blackScores, &BlackScoresState::CharsModelCallback)
        .To(blueScores, &BlueScoresState::CharsModelCallback)
        .To(redScores, &RedScoresState::CharsModelCallback);
    Wire(parts.arenas.metaModelInitedGE)
        .To(kill, &KillGameState::MapModelCallback)
        .To(map, &MapState::MapModelCallback);
    Wire(ready.pause).To(pause, &PauseState::PauseModelCallback);
    Wire(ready.playerButton)
        .To(pause, &PauseState::PlayerButtonModelCallback)
        .To(blueButton, &BlueButtonState::PlayerButtonModelCallback)
        .To(bothButtons, &BlueAndRedButtonsState::PlayerButtonModelCallback)
        .To(oneReady, &OnePlayGameReadyState::PlayerButtonModelCallback)
        .To(twoReady, &TwoPlayGamePlayersReadyState::PlayerButtonModelCallback)
        .To(gameReady, &GameReadyState::PlayerButtonModelCallback)
        .To(blackScores, &BlackScoresState::PlayerButtonModelCallback)
        .To(blueScores, &BlueScoresState::PlayerButtonModelCallback)
        .To(redScores, &RedScoresState::PlayerButtonModelCallback);
    Wire(ready.playerButtonArrow)
        .To(blueButton, &BlueButtonState::PlayerButtonArrowModelCallback)
        .To(bothButtons, &BlueAndRedButtonsState::PlayerButtonArrowModelCallback)
        .To(oneReady, &OnePlayGameReadyState::PlayerButtonArrowModelCallback)
        .To(twoReady, &TwoPlayGamePlayersReadyState::PlayerButtonArrowModelCallback);
    Wire(ready.pressButton)
        .To(tutorial, &TutorialState::PopupCallback)
        .To(oneReady, &OnePlayGameReadyState::PressButtonPopupModelCallback)
        .To(twoReady, &TwoPlayGamePlayersReadyState::PressButtonPopupModelCallback);
    Wire(ready.ready).To(gameReady, &GameReadyState::ReadyPopupModelCallback);
    Wire(ready.wrestle).To(gameReady, &GameReadyState::WrestlePopupModelCallback);
    Wire(ready.welcome).To(welcome, &WelcomeState::WelcomeModelCallback);
    Wire(ready.scoreStarsHolder)
        .To(welcome, &WelcomeState::HolderModelCallback)
        .To(kill, &KillGameState::HolderModelCallback)
        .To(blackScores, &BlackScoresState::HolderModelCallback)
        .To(blueScores, &BlueScoresState::HolderModelCallback)
        .To(redScores, &RedScoresState::HolderModelCallback);
    Wire(ready.scores)
        .To(blackScores, &BlackScoresState::PopupModelCallback)
        .To(blueScores, &BlueScoresState::PopupModelCallback)
        .To(redScores, &RedScoresState::PopupModelCallback);
    Wire(ready.winsStar)
        .To(blackWon, &BlackWonState::WinsModelCallback)
        .To(blueWon, &BlueWonState::WinsModelCallback)
        .To(redWon, &RedWonState::WinsModelCallback);
    Wire(ready.won)
        .To(blackWon, &BlackWonState::WonModelCallback)
        .To(blueWon, &BlueWonState::WonModelCallback)
        .To(redWon, &RedWonState::WonModelCallback)
        .To(again, &PlayAgainState::WonModelCallback);
    Wire(ready.retryButton).To(again, &PlayAgainState::RetryModelCallback);
}

}  // namespace Scenes
