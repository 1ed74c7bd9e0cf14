/*
 * Builds a headless match in which a scene, the state machine with its states, the shared
 * variables and events, and the screen models are wired together for tests. The constructor
 * creates the variables and events first, because the build step copies their pointers into the
 * states. Commands issued by the states become text entries in one journal, and the screen
 * commands that have a completion also queue it in a component that runs it at a later update.
 * Tests start the machine, step frames until a condition or state is reached, send input through
 * the models' callbacks, and then check the journal.
 */
#include "tests/match/MatchRig.h"

#include <gtest/gtest.h>

#include "foundation/Events/GameEventListener.h"
#include "wrestlers/MVVM/View/CharArmView.h"

namespace MatchTesting {

namespace {
// The overloads form the argument part of a journal entry. command() calls describe(args...) with
// its whole argument pack, so this version without parameters has to exist for commands that carry
// none. A command with a new argument type needs its own overload here.
std::string describe() { return ""; }
std::string describe(PlayerButtonType t) { return std::string("(") + ToString(t) + ")"; }
std::string describe(CharType t) { return std::string("(") + ToString(t) + ")"; }
std::string describe(bool b) { return b ? "(true)" : "(false)"; }
std::string describe(int32_t i) { return "(" + std::to_string(i) + ")"; }

// Makes a state's reference use a variable owned by the rig instead of a constant. The same
// variable goes to several states, so a value written by one state, or by the test, is seen by the
// others.
template <class Reference, class Variable>
void link(Reference& reference, const std::shared_ptr<Variable>& variable) {
    reference.UseConstant = false;
    reference.Variable = variable;
}

// Keys of the channels map. build() looks events up with operator[], which inserts a null pointer
// for an unknown key, so a name used there must also be listed here. The list also decides which
// events get a journalling listener.
const char* const kChannels[] = {"_uiIsClickable", "_uiIsNotClickable", "_showRateusGE",  "_resetCamGE",
                                 "_startCamFollowGE", "_prepareRateusGE", "_showMainGE", "_showInterstitialGE",
                                 "_pauseBotGE",     "_resumeBotGE",      "_resetBotGE"};
}  // namespace

// Takes the queue out before running it. A completion can make a state issue its next command,
// which pushes into pending; appending to the vector being looped over would invalidate the
// iterators. Such a new completion waits for the next update.
void Completer::Update() {
    auto now = std::move(pending);
    pending.clear();
    for (auto& f : now) f();
}

// The models already exist through their member initializers. After this the scene is built, but
// the machine has neither its models nor its Init call; Start() adds both.
MatchRig::MatchRig() {
    gameType = std::make_shared<Core::Variables::IntVariable>();
    blueScore = std::make_shared<Core::Variables::IntVariable>();
    redScore = std::make_shared<Core::Variables::IntVariable>();
    blackScore = std::make_shared<Core::Variables::IntVariable>();
    activeIndex = std::make_shared<Core::Variables::IntVariable>();
    isGamePlay = std::make_shared<Core::Variables::BoolVariable>();
    passCharsToCamera = std::make_shared<Core::Events::TransformGameEvent>();
    for (const char* name : kChannels) channels[name] = std::make_shared<Core::Events::GameEvent>();
    build();
}

// Makes the function that stands in for a screen's command. The argument types are given
// explicitly at the call, and type_identity_t keeps the second parameter out of deduction, so a
// lambda or an empty {} converts to std::function. The result captures the rig by pointer, so the
// rig must stay at its address while the models can call it.
template <class... A>
std::function<void(A...)> MatchRig::command(const std::string& name,
                                             std::type_identity_t<std::function<void(A...)>> complete) {
    return [this, name, complete](A... args) {
        const std::string entry = name + describe(args...);
        record(entry);
        // An empty completion means the command is only journalled. The held lookup uses the full
        // entry with its arguments, so holding "Buttons.Hide(Blue)" still lets the same command
        // complete for another button. A held command is not queued at all: erasing it from the
        // set later does not complete it, and the test must run the model's callback itself.
        if (!complete || held.count(entry)) return;
        // Looked up at each call because wireScreens() runs before build() has added the
        // component. A command with a completion may therefore be issued only after that point.
        auto* completer = t.scene().FindComponent<Completer>();
        // The arguments are copied into the closure, since it runs after this call has returned.
        completer->pending.push_back([complete, args...] { complete(args...); });
    };
}

// Pairs each command with the callback of the same model that reports it as done. The callback is
// fetched from the model when the completion runs, not while wiring, so a handler a state installs
// after this point is still reached. The text names are what tests match against and put into
// held.
void MatchRig::wireScreens() {
    using PB = PlayerButtonType;
    using C = CharType;
    auto& h = *hud;
    h.ShowCommand() = command<>("HUD.Show", [this] { hud->ShowedCallback()(); });
    h.HideCommand() = command<>("HUD.Hide", [this] { hud->HidedCallback()(); });
    pause->ShowCommand() = command<>("Pause.Show", [this] { pause->PopupShowedCallback()(); });
    pause->HideCommand() = command<>("Pause.Hide", [this] { pause->PopupHidedCallback()(); });
    buttons->ShowCommand() = command<PB>("Buttons.Show", [this](PB b) { buttons->ShowedCallback()(b); });
    buttons->HideCommand() = command<PB>("Buttons.Hide", [this](PB b) { buttons->HidedCallback()(b); });
    arrows->ShowCommand() = command<PB>("Arrows.Show", [this](PB b) { arrows->ShowedCallback()(b); });
    arrows->HideCommand() = command<PB>("Arrows.Hide", [this](PB b) { arrows->HidedCallback()(b); });
    // Journal only: no completion is queued, so adding this entry to held changes nothing.
    arrows->ShowOkayCommand() = command<PB>("Arrows.ShowOkay", {});
    prompt->ShowCommand() = command<>("Prompt.Show", [this] { prompt->ShowedCallback()(); });
    prompt->HideCommand() = command<>("Prompt.Hide", [this] { prompt->HidedCallback()(); });
    ready->ShowPopupCommand() = command<>("Ready.Show", [this] { ready->PopupShowedCallback()(); });
    ready->HidePopupCommand() = command<>("Ready.Hide", [this] { ready->PopupHidedCallback()(); });
    wrestle->ShowPopupCommand() = command<>("Wrestle.Show", [this] { wrestle->PopupShowedCallback()(); });
    wrestle->HidePopupCommand() = command<>("Wrestle.Hide", [this] { wrestle->PopupHidedCallback()(); });
    welcome->ShowPopupCommand() = command<>("Welcome.Show", [this] { welcome->PopupShowedCallback()(); });
    welcome->HidePopupCommand() = command<>("Welcome.Hide", [this] { welcome->PopupHidedCallback()(); });
    holder->ShowHolderCommand() = command<C>("Holder.Show", [this](C c) { holder->HolderShowedCallback()(c); });
    holder->HideHolderCommand() = command<C>("Holder.Hide", [this](C c) { holder->HolderHidedCallback()(c); });
    holder->ResetHolderCommand() = command<C>("Holder.Reset", {});
    // The journal calls this command "Holder.Star", although the model calls it a score; tests
    // have to use the journal name.
    holder->ShowScoreCommand() = command<C>("Holder.Star", [this](C c) { holder->ScoreShowedCallback()(c); });
    holder->ShowScoreEffectCommand() =
        command<C>("Holder.Effect", [this](C c) { holder->ScoreEffectShowedCallback()(c); });
    scoresPopup->ShowPopupCommand() =
        command<C>("Scores.Show", [this](C c) { scoresPopup->PopupShowedCallback()(c); });
    scoresPopup->HidePopupCommand() = command<C>("Scores.Hide", [this](C c) { scoresPopup->PopupHidedCallback()(c); });
    winsStar->ShowPopupCommand() = command<C>("WinsStar.Show", [this](C c) { winsStar->PopupShowedCallback()(c); });
    winsStar->HidePopupCommand() = command<C>("WinsStar.Hide", [this](C c) { winsStar->PopupHidedCallback()(c); });
    won->ShowPopupCommand() = command<C>("Won.Show", [this](C c) { won->PopupShowedCallback()(c); });
    won->HidePopupCommand() = command<C>("Won.Hide", [this](C c) { won->PopupHidedCallback()(c); });
    retry->ShowPopupCommand() = command<>("Retry.Show", [this] { retry->PopupShowedCallback()(); });
    retry->HidePopupCommand() = command<>("Retry.Hide", [this] { retry->PopupHidedCallback()(); });
}

// These handlers only journal. They do not go through command(), so the held set has no effect on
// them and no callback answers them. A test that needs a reaction from the wrestlers has to call
// the model itself, as Score() does.
void MatchRig::wireWorld() {
    chars->SpawnCommand() += [this](bool bot) { record("Chars.Spawn" + describe(bot)); };
    chars->ReleaseCommand() += [this] { record("Chars.Release"); };
    chars->DestroyCommand() += [this] { record("Chars.Destroy"); };
    chars->BotActiveCommand() += [this](bool on) { record("Chars.BotActive" + describe(on)); };
    chars->ButtonPressedCommand() += [this](CharType c) { record("Chars.Pressed" + describe(c)); };
    chars->ButtonReleasedCommand() += [this](CharType c) { record("Chars.Released" + describe(c)); };
    chars->PauseCharsCommand() += [this] { record("Chars.Pause"); };
    chars->ResumeCharsCommand() += [this] { record("Chars.Resume"); };
    map->SpawnCommand() += [this](int32_t i) { record("Map.Spawn" + describe(i)); };
    map->DestroyCommand() += [this] { record("Map.Destroy"); };
}

// Objects and components are created, and the states' fields filled, between BeginBuild and
// EndBuild. The states take copies of the pointers from channels and the shared variables, so
// replacing one of those on the rig later would not reach them.
void MatchRig::build() {
    wireScreens();
    wireWorld();
    auto& scene = t.scene();
    scene.BeginBuild();
    scene.CreateObject("Screens")->AddComponent<Completer>();
    connector = scene.CreateObject("CharsButtonConnector")->AddComponent<Services::CharsButtonConnectorManager>();
    pair = scene.CreateObject("BlueBlackCharsView");
    pair->tag = "Player";
    // The inner CreateObject runs first as an argument, which gives the chain pair, BlueChar,
    // BlueArm with the arm view at the bottom.
    scene.CreateObject("BlueArm", scene.CreateObject("BlueChar", pair))->AddComponent<Chars::MVVM::View::CharArmView>();

    auto* listeners = scene.CreateObject("Listeners");
    // One listener per event, all on the same object. Each keeps its entry text by value, for
    // example "raise:_showMainGE".
    for (auto& [name, channel] : channels) {
        auto* l = listeners->AddComponent<Core::Events::GameEventListener>();
        l->Event = channel;
        l->Response.Add([this, entry = "raise:" + name] { record(entry); });
    }
    // This event carries a transform, so it has its own listener type and lives outside the
    // channels map. The target is stored before the entry is written, so a test that sees the
    // entry can read cameraTarget.
    auto* cam = listeners->AddComponent<Core::Events::TransformGameEventListener>();
    cam->Event = passCharsToCamera;
    cam->Response.Add([this](Engine::Transform* target) {
        cameraTarget = target;
        record("raise:_passCharsToCameraGE");
    });
    // A second listener on the same event, besides the journalling one. Its response is added
    // further down, once WelcomeState exists.
    auto* rateus = listeners->AddComponent<Core::Events::GameEventListener>();
    rateus->Event = channels["_showRateusGE"];

    auto* root = scene.CreateObject("GPSM");
    machine = root->AddComponent<GP::GamePlayStateMachine>();
    // Creates a state as a child of the machine's object and stores it in the machine's field; the
    // component type is deduced from that field. It also sets the two events given to every state,
    // then returns the pointer so the caller can fill in the rest.
    auto add = [&]<class S>(S*& field, const char* name) {
        field = scene.CreateObject(name, root)->AddComponent<S>();
        field->_uiIsClickable = channels["_uiIsClickable"];
        field->_uiIsNotClickable = channels["_uiIsNotClickable"];
        return field;
    };
    auto& m = *machine;
    add(m._startupState, "StartupState");
    add(m._initState, "InitState");
    auto* idle = add(m._idleState, "IdleState");
    // The count comes from the state's own class constant, here and for the states below. A state
    // that gains a model also needs a line in AnnounceModels().
    idle->_modelCount = GP::IdleState::kSlotCount;
    link(idle->_isGamePlay, isGamePlay);
    link(idle->_gameType, gameType);
    idle->_connectorManager = connector;
    idle->_pauseBotGE = channels["_pauseBotGE"];
    idle->_resumeBotGE = channels["_resumeBotGE"];
    idle->_resetBotGE = channels["_resetBotGE"];
    auto* pauseState = add(m._pauseState, "PauseState");
    pauseState->_modelCount = GP::PauseState::kSlotCount;
    link(pauseState->_gameType, gameType);
    auto* kill = add(m._killGameState, "KillGameState");
    kill->_modelCount = GP::KillGameState::kSlotCount;
    link(kill->_isGamePlay, isGamePlay);
    link(kill->_gameType, gameType);
    link(kill->_blackScore, blackScore);
    link(kill->_blueScore, blueScore);
    link(kill->_redScore, redScore);
    kill->_showMainGE = channels["_showMainGE"];
    kill->_showInterstitialGE = channels["_showInterstitialGE"];
    auto* welcomeState = add(m._welcomeState, "WelcomeState");
    welcomeState->_modelCount = GP::WelcomeState::kSlotCount;
    link(welcomeState->_gameType, gameType);
    link(welcomeState->_blackScore, blackScore);
    link(welcomeState->_blueScore, blueScore);
    link(welcomeState->_redScore, redScore);
    welcomeState->_resetCamGE = channels["_resetCamGE"];
    welcomeState->_showRateusGE = channels["_showRateusGE"];
    // The flag is read when the event fires, so a test can change it at any time before that. With
    // autoRateus false, the test has to call RateusDoneCallback() itself.
    rateus->Response.Add([this, welcomeState] {
        if (autoRateus) welcomeState->RateusDoneCallback();
    });
    auto* mapState = add(m._mapState, "MapState");
    mapState->_modelCount = GP::MapState::kSlotCount;
    link(mapState->_activeIndex, activeIndex);
    auto* charsState = add(m._charsState, "CharsState");
    charsState->_modelCount = GP::CharsState::kSlotCount;
    link(charsState->_gameType, gameType);
    auto* tutorial = add(m._tutorialState, "TutorialState");
    tutorial->_modelCount = GP::TutorialState::kSlotCount;
    link(tutorial->_gameType, gameType);
    tutorial->_passCharsToCameraGE = passCharsToCamera;
    tutorial->_startCamFollowGE = channels["_startCamFollowGE"];
    add(m._blueButtonState, "BlueButtonState")->_modelCount = GP::BlueButtonState::kSlotCount;
    add(m._onePlayGameReadyState, "OnePlayGameReadyState")->_modelCount = GP::OnePlayGameReadyState::kSlotCount;
    add(m._blueAndRedButtonsState, "BlueAndRedButtonsState")->_modelCount = GP::BlueAndRedButtonsState::kSlotCount;
    add(m._twoPlayGamePlayersReadyState, "TwoPlayGamePlayersReadyState")->_modelCount =
        GP::TwoPlayGamePlayersReadyState::kSlotCount;
    auto* gameReady = add(m._gameReadyState, "GameReadyState");
    gameReady->_modelCount = GP::GameReadyState::kSlotCount;
    link(gameReady->_isGamePlay, isGamePlay);
    link(gameReady->_gameType, gameType);
    gameReady->_connectorManager = connector;
    // Takes the base class pointer so that the three score states get identical wiring. The score
    // variables are the ones KillGameState, WelcomeState, the won states and PlayAgainState also
    // use.
    auto scoring = [&](GP::ScoresState* s) {
        s->_modelCount = GP::ScoresState::kSlotCount;
        link(s->_blueScore, blueScore);
        link(s->_redScore, redScore);
        link(s->_blackScore, blackScore);
        link(s->_gameType, gameType);
        s->_prepareRateusGE = channels["_prepareRateusGE"];
    };
    scoring(add(m._blackScoresState, "BlackScoresState"));
    scoring(add(m._blueScoresState, "BlueScoresState"));
    scoring(add(m._redScoresState, "RedScoresState"));
    auto winning = [&](GP::WonState* s) {
        s->_modelCount = GP::WonState::kSlotCount;
        link(s->_gameType, gameType);
        link(s->_blueScore, blueScore);
        link(s->_redScore, redScore);
        link(s->_blackScore, blackScore);
    };
    winning(add(m._blackWonState, "BlackWonState"));
    winning(add(m._blueWonState, "BlueWonState"));
    winning(add(m._redWonState, "RedWonState"));
    auto* again = add(m._playAgainState, "PlayAgainState");
    again->_modelCount = GP::PlayAgainState::kSlotCount;
    link(again->_isGamePlay, isGamePlay);
    link(again->_blackScore, blackScore);
    link(again->_blueScore, blueScore);
    link(again->_redScore, redScore);
    // KillGameState holds the same event, so a count of "raise:_showInterstitialGE" adds up the
    // raises of both states.
    again->_showInterstitialGE = channels["_showInterstitialGE"];
    scene.EndBuild();
}

// Hands over the models by calling the states' callbacks directly. A model shared by several
// states is the same object each time, so one button or popup callback can concern more than one
// of them. StartupState and InitState receive none here. Start() calls this before Init().
void MatchRig::AnnounceModels() {
    auto& m = *machine;
    m._idleState->GamePlayModelCallback(hud);
    m._idleState->CharsModelCallback(chars);
    m._pauseState->GamePlayModelCallback(hud);
    m._pauseState->PauseModelCallback(pause);
    m._pauseState->PlayerButtonModelCallback(buttons);
    m._killGameState->GamePlayModelCallback(hud);
    m._killGameState->MapModelCallback(map);
    m._killGameState->CharsModelCallback(chars);
    m._killGameState->HolderModelCallback(holder);
    m._welcomeState->WelcomeModelCallback(welcome);
    m._welcomeState->HolderModelCallback(holder);
    m._mapState->MapModelCallback(map);
    m._charsState->CharsModelCallback(chars);
    m._tutorialState->PopupCallback(prompt);
    m._blueButtonState->PlayerButtonModelCallback(buttons);
    m._blueButtonState->PlayerButtonArrowModelCallback(arrows);
    m._blueAndRedButtonsState->PlayerButtonModelCallback(buttons);
    m._blueAndRedButtonsState->PlayerButtonArrowModelCallback(arrows);
    for (auto* s : std::initializer_list<GP::OnePlayGameReadyState*>{m._onePlayGameReadyState}) {
        s->PlayerButtonModelCallback(buttons);
        s->PlayerButtonArrowModelCallback(arrows);
        s->PressButtonPopupModelCallback(prompt);
    }
    m._twoPlayGamePlayersReadyState->PlayerButtonModelCallback(buttons);
    m._twoPlayGamePlayersReadyState->PlayerButtonArrowModelCallback(arrows);
    m._twoPlayGamePlayersReadyState->PressButtonPopupModelCallback(prompt);
    m._gameReadyState->PlayerButtonModelCallback(buttons);
    m._gameReadyState->CharsModelCallback(chars);
    m._gameReadyState->ReadyPopupModelCallback(ready);
    m._gameReadyState->WrestlePopupModelCallback(wrestle);
    // The casts give the braced list a single element type, which a range-for over such a list
    // needs.
    for (GP::ScoresState* s : {static_cast<GP::ScoresState*>(m._blackScoresState),
                               static_cast<GP::ScoresState*>(m._blueScoresState),
                               static_cast<GP::ScoresState*>(m._redScoresState)}) {
        s->HolderModelCallback(holder);
        s->PopupModelCallback(scoresPopup);
        s->CharsModelCallback(chars);
        s->PlayerButtonModelCallback(buttons);
    }
    for (GP::WonState* s : {static_cast<GP::WonState*>(m._blackWonState), static_cast<GP::WonState*>(m._blueWonState),
                            static_cast<GP::WonState*>(m._redWonState)}) {
        s->WinsModelCallback(winsStar);
        s->WonModelCallback(won);
    }
    m._playAgainState->WonModelCallback(won);
    m._playAgainState->RetryModelCallback(retry);
    m._playAgainState->GPModelCallback(hud);
}

// A failed ASSERT_TRUE leaves only this function, and the calling test carries on unless it checks
// for a fatal failure. The same holds for the other driving methods below that use it.
void MatchRig::Start() {
    AnnounceModels();
    machine->Init();
    ASSERT_TRUE(RunTo(machine->_idleState));
    // RunTo() stops as soon as IdleState is current; two more frames pass before the test acts on
    // it.
    Step(2);
}

// Tests the condition before each step and once more after the last one. With maxFrames 2 the
// order is check, step, check, step, check. A condition that already holds costs no frame, and a
// limit of 0 checks once without stepping.
bool MatchRig::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    return done();
}

// Compares whole entries, so "Buttons.Hide" does not count "Buttons.Hide(Blue)".
int MatchRig::Count(const std::string& entry) const {
    int n = 0;
    for (auto& e : journal) n += e == entry;
    return n;
}

// A negative start is treated as 0, and a start past the end gives -1.
int MatchRig::Find(const std::string& entry, int from) const {
    for (int i = std::max(from, 0); i < static_cast<int>(journal.size()); ++i)
        if (journal[static_cast<size_t>(i)] == entry) return i;
    return -1;
}

::testing::AssertionResult MatchRig::InOrder(const std::vector<std::string>& entries) const {
    // First journal position still open to a match. Each entry takes the earliest match from here,
    // and the search goes on one past it, so a repeated entry needs separate occurrences. With the
    // journal A, B, A, asking for A, A matches positions 0 and 2, while B, B fails after position
    // 2. An empty list succeeds.
    int at = 0;
    for (auto& e : entries) {
        const int found = Find(e, at);
        if (found < 0) {
            std::string all;
            for (auto& j : journal) all += "\n  " + j;
            return ::testing::AssertionFailure() << "\"" << e << "\" missing after position " << at << "; journal:" << all;
        }
        at = found + 1;
    }
    return ::testing::AssertionSuccess();
}

void MatchRig::PlayFirstRound(int type) {
    // Counted before the game starts, so a welcome popup from an earlier match on this rig does
    // not satisfy the wait below.
    const int shown = Count("Welcome.Show");
    // Any type other than 2 starts the one-player game.
    if (type == 2) machine->_idleState->StartTwoPlayersGameCallback();
    else machine->_idleState->StartOnePlayGameCallback();
    ASSERT_TRUE(RunUntil([&] { return Count("Welcome.Show") > shown; }));
    // Gives the popup's queued completion a frame to run before the click arrives.
    Step();
    welcome->ButtonClickedCallback()();
    PlayRoundFromMap();
}

void MatchRig::PlayRoundFromMap() {
    // Read from the shared variable rather than passed in, so later rounds can call this without
    // knowing how the match was started.
    const bool two = gameType->Value == 2;
    // Baseline for the final wait. It must be taken before the round runs, or a raise from an
    // earlier round could not be told from the new one.
    const int resumed = Count("raise:_resumeBotGE");
    ::StateMachine::Mono::IMonoState* readyState =
        two ? static_cast<::StateMachine::Mono::IMonoState*>(machine->_twoPlayGamePlayersReadyState)
            : machine->_onePlayGameReadyState;
    ASSERT_TRUE(RunTo(readyState));
    Step(2);  // the state subscribes once its base entry has finished
    // The release callback stands for the player's press on the ready prompt; Red is sent only in
    // the two-player game.
    buttons->ButtonReleasedCallback()(PlayerButtonType::Blue);
    if (two) buttons->ButtonReleasedCallback()(PlayerButtonType::Red);
    ASSERT_TRUE(RunTo(machine->_idleState));
    // Being in IdleState is not enough to know play has begun, so this also waits for a new raise
    // of the resume event.
    ASSERT_TRUE(RunUntil([&] { return Count("raise:_resumeBotGE") > resumed; }));
    Step();
}

// Both ways out start in PlayAgainState with the retry popup requested. A retry goes through the
// popup's own button, going back through the HUD's pause click, which this state can receive
// because AnnounceModels() gave it the HUD model.
void MatchRig::FinishMatch(bool again) {
    ASSERT_TRUE(RunTo(machine->_playAgainState));
    ASSERT_TRUE(RunUntil([this] { return Saw("Retry.Show"); }));
    Step();
    if (again) retry->RetryButtonClickedCallback()();
    else hud->PauseClickedCallback()();
}

}  // namespace MatchTesting
