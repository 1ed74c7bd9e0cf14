// "GPSM": the match, its rounds, scoring, winning and replay.
//
// "match" is every screen of a match: the HUD, the player buttons and their
// arrows, the press-button prompt, the ready, wrestle, welcome, pause, scores,
// wins-star, won and retry popups and the star holders, and the arena and
// wrestler meta layers: those start on (announcing their meta models when
// the scene starts) and come up again with every match, so each match's
// states and the bot hook up to fresh models. The arrows announce their
// model once; the states keep that first one.
#include "match/WireMatchFlow.h"

#include "foundation/Events/Wire.h"

namespace Logic::StateMachine::GamePlay {

using Core::Events::Wire;

namespace {

// A reference that reads and writes the shared variable.
template <class Reference, class Variable>
Reference Shared(const std::shared_ptr<Variable>& variable) {
    // Each call makes a new reference object, but those made from one variable point to that same
    // variable, so a write through one is seen through the others.
    Reference r;
    r.UseConstant = false;
    r.Variable = variable;
    return r;
}

}  // namespace

// Works in a fixed order: states are created, then given their values and outgoing events, and
// only then wired to incoming ones, so a callback runs on a state whose values are already in
// place. The models are the exception: they arrive through the ready events. The result is a plain
// pointer to the component on the GPSM object.
GamePlayStateMachine* WireMatchFlow(Engine::Scene& scene, const MatchFlowPorts& ports) {
    auto* root = scene.CreateObject("GPSM");
    auto* sm = root->AddComponent<GamePlayStateMachine>();
    // Every state below is made through this one helper, which fills the machine's field passed to
    // it and is given the two input events once for all.
    const ::StateMachine::Mono::FlowStates state(root, ports.uiIsClickable, ports.uiIsNotClickable);
    // A state that waits for its models, one slot each.
    auto waiting = [&]<class State>(State*& field, const char* name) {
        // Standing last in a Slot enum, kSlotCount equals the number of models: 2 for WonState, 3
        // for TwoPlayGamePlayersReadyState, 4 for ScoresState. A slot added ahead of it raises the
        // count here, and then needs its own wiring below.
        state(field, name)->_modelCount = State::kSlotCount;
        return field;
    };
    const auto gameType = Shared<IntReference>(ports.gameType);
    // One variable per colour serves all the states that take it: the star a scoring state adds to
    // blue is the one WonState prints and WelcomeState sets back to 0.
    const auto blue = Shared<IntReference>(ports.blueScore), red = Shared<IntReference>(ports.redScore),
               black = Shared<IntReference>(ports.blackScore);
    const auto isGamePlay = Shared<BoolReference>(ports.isGamePlay);

    // StartupState keeps no models and declares no slots, so it goes through state() rather than
    // waiting().
    auto* startup = state(sm->_startupState, "StartupState");
    auto* init = state(sm->_initState, "InitState");
    auto* idle = waiting(sm->_idleState, "IdleState");
    auto* pause = waiting(sm->_pauseState, "PauseState");
    auto* kill = waiting(sm->_killGameState, "KillGameState");
    auto* welcome = waiting(sm->_welcomeState, "WelcomeState");
    auto* map = waiting(sm->_mapState, "MapState");
    // Tests whether a count was supplied, not its value: a supplied 0 is assigned, and without one
    // MapState keeps the count it already has.
    if (ports.mapCount) map->_mapCount = *ports.mapCount;
    auto* chars = waiting(sm->_charsState, "CharsState");
    auto* tutorial = waiting(sm->_tutorialState, "TutorialState");
    auto* blueButton = waiting(sm->_blueButtonState, "BlueButtonState");
    auto* oneReady = waiting(sm->_onePlayGameReadyState, "OnePlayGameReadyState");
    auto* bothButtons = waiting(sm->_blueAndRedButtonsState, "BlueAndRedButtonsState");
    auto* twoReady = waiting(sm->_twoPlayGamePlayersReadyState, "TwoPlayGamePlayersReadyState");
    auto* gameReady = waiting(sm->_gameReadyState, "GameReadyState");
    auto* blackScores = waiting(sm->_blackScoresState, "BlackScoresState");
    auto* blueScores = waiting(sm->_blueScoresState, "BlueScoresState");
    auto* redScores = waiting(sm->_redScoresState, "RedScoresState");
    auto* blackWon = waiting(sm->_blackWonState, "BlackWonState");
    auto* blueWon = waiting(sm->_blueWonState, "BlueWonState");
    auto* redWon = waiting(sm->_redWonState, "RedWonState");
    auto* again = waiting(sm->_playAgainState, "PlayAgainState");

    // Only StartupState and InitState are given the screen groups here; the wiring below hands
    // other states their models instead.
    startup->_mvvmInitializers = ports.matchGroups;
    init->_mvvmInitializers = ports.matchGroups;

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
    map->_activeIndex = Shared<IntReference>(ports.activeMapIndex);
    // As with the map count, a supplied seed of 0 still counts; with none, SetSeed() is not called
    // at all.
    if (ports.arenaSeed) map->SetSeed(*ports.arenaSeed);
    chars->_gameType = gameType;
    tutorial->_gameType = gameType;
    gameReady->_isGamePlay = isGamePlay;
    gameReady->_gameType = gameType;
    // The scoring and won states read every count: their log lines show both colours.
    for (ScoresState* s : std::initializer_list<ScoresState*>{blueScores, redScores, blackScores}) {
        // Set through the base class, which declares these fields, so the three colours cannot end
        // up with different variables.
        s->_blueScore = blue;
        s->_redScore = red;
        s->_blackScore = black;
        s->_gameType = gameType;
        s->_prepareRateusGE = ports.prepareRateusGE;
    }
    // The list type is spelled out because the three pointers have different types, and a bare
    // braced list would not compile here.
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
    idle->_connectorManager = ports.connector;
    gameReady->_connectorManager = ports.connector;
    idle->_pauseBotGE = ports.pauseBotGE;
    idle->_resumeBotGE = ports.resumeBotGE;
    idle->_resetBotGE = ports.resetBotGE;
    kill->_showMainGE = ports.showMainGE;
    kill->_showInterstitialGE = ports.showInterstitialGE;
    again->_showInterstitialGE = ports.showInterstitialGE;
    welcome->_showRateusGE = ports.showRateusGE;
    welcome->_resetCamGE = ports.resetCamGE;
    tutorial->_passCharsToCameraGE = ports.passCharsToCameraGE;
    tutorial->_startCamFollowGE = ports.startCamFollowGE;
    // From here on the ports call into the states; the events above were handed to the states
    // instead.
    Wire(ports.startOnePlayerGame).To(idle, &IdleState::StartOnePlayGameCallback);
    Wire(ports.startTwoPlayersGame).To(idle, &IdleState::StartTwoPlayersGameCallback);
    // Closes the loop opened by showRateusGE: WelcomeState raises that event and waits until this
    // callback sets its flag. Without this line no match would get past that wait.
    Wire(ports.rateusDoneGE).To(welcome, &WelcomeState::RateusDoneCallback);

    // Models.
    Wire(ports.hudReady)
        .To(idle, &IdleState::GamePlayModelCallback)
        .To(pause, &PauseState::GamePlayModelCallback)
        .To(kill, &KillGameState::GamePlayModelCallback)
        .To(again, &PlayAgainState::GPModelCallback);
    // One announcement calls each listed state in its own right, so a state left out of the list
    // would keep that slot empty. The four slots of a scoring state are filled by charsReady,
    // playerButtonReady, holderReady and scoresReady.
    Wire(ports.charsReady)
        .To(idle, &IdleState::CharsModelCallback)
        .To(kill, &KillGameState::CharsModelCallback)
        .To(chars, &CharsState::CharsModelCallback)
        .To(gameReady, &GameReadyState::CharsModelCallback)
        .To(blackScores, &BlackScoresState::CharsModelCallback)
        .To(blueScores, &BlueScoresState::CharsModelCallback)
        .To(redScores, &RedScoresState::CharsModelCallback);
    Wire(ports.mapReady)
        .To(kill, &KillGameState::MapModelCallback)
        .To(map, &MapState::MapModelCallback);
    Wire(ports.pauseReady).To(pause, &PauseState::PauseModelCallback);
    Wire(ports.playerButtonReady)
        .To(pause, &PauseState::PlayerButtonModelCallback)
        .To(blueButton, &BlueButtonState::PlayerButtonModelCallback)
        .To(bothButtons, &BlueAndRedButtonsState::PlayerButtonModelCallback)
        .To(oneReady, &OnePlayGameReadyState::PlayerButtonModelCallback)
        .To(twoReady, &TwoPlayGamePlayersReadyState::PlayerButtonModelCallback)
        .To(gameReady, &GameReadyState::PlayerButtonModelCallback)
        .To(blackScores, &BlackScoresState::PlayerButtonModelCallback)
        .To(blueScores, &BlueScoresState::PlayerButtonModelCallback)
        .To(redScores, &RedScoresState::PlayerButtonModelCallback);
    Wire(ports.playerButtonArrowReady)
        .To(blueButton, &BlueButtonState::PlayerButtonArrowModelCallback)
        .To(bothButtons, &BlueAndRedButtonsState::PlayerButtonArrowModelCallback)
        .To(oneReady, &OnePlayGameReadyState::PlayerButtonArrowModelCallback)
        .To(twoReady, &TwoPlayGamePlayersReadyState::PlayerButtonArrowModelCallback);
    Wire(ports.pressButtonReady)
        .To(tutorial, &TutorialState::PopupCallback)
        .To(oneReady, &OnePlayGameReadyState::PressButtonPopupModelCallback)
        .To(twoReady, &TwoPlayGamePlayersReadyState::PressButtonPopupModelCallback);
    // GameReadyState draws on four announcements: charsReady, playerButtonReady and the two wired
    // here.
    Wire(ports.readyPopupReady).To(gameReady, &GameReadyState::ReadyPopupModelCallback);
    Wire(ports.wrestleReady).To(gameReady, &GameReadyState::WrestlePopupModelCallback);
    Wire(ports.welcomeReady).To(welcome, &WelcomeState::WelcomeModelCallback);
    // WelcomeState shows or empties the holders and the scoring states add stars to them, so they
    // have to work on the same model.
    Wire(ports.holderReady)
        .To(welcome, &WelcomeState::HolderModelCallback)
        .To(kill, &KillGameState::HolderModelCallback)
        .To(blackScores, &BlackScoresState::HolderModelCallback)
        .To(blueScores, &BlueScoresState::HolderModelCallback)
        .To(redScores, &RedScoresState::HolderModelCallback);
    Wire(ports.scoresReady)
        .To(blackScores, &BlackScoresState::PopupModelCallback)
        .To(blueScores, &BlueScoresState::PopupModelCallback)
        .To(redScores, &RedScoresState::PopupModelCallback);
    Wire(ports.winsStarReady)
        .To(blackWon, &BlackWonState::WinsModelCallback)
        .To(blueWon, &BlueWonState::WinsModelCallback)
        .To(redWon, &RedWonState::WinsModelCallback);
    // PlayAgainState takes the won popup too, because WonState leaves it on screen when it fires
    // Done.
    Wire(ports.wonReady)
        .To(blackWon, &BlackWonState::WonModelCallback)
        .To(blueWon, &BlueWonState::WonModelCallback)
        .To(redWon, &RedWonState::WonModelCallback)
        .To(again, &PlayAgainState::WonModelCallback);
    Wire(ports.retryReady).To(again, &PlayAgainState::RetryModelCallback);
    return sm;
}

}  // namespace Logic::StateMachine::GamePlay
