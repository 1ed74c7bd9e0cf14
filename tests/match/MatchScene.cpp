/*
 * Sets up the match machine in a headless scene, drives it through rounds and keeps a journal to
 * assert on. The constructor installs fake commands on the models, fills the ports and wires the
 * machine to them. A screen command journals itself and queues its callback on Completer, so the
 * answer arrives in a later update and not inside the call that issued it. Start has to run before
 * the Play methods, which step frames until a state or a journal entry turns up. Count, Find and
 * InOrder then search the same journal.
 */
#include "tests/match/MatchScene.h"

#include <gtest/gtest.h>

#include "foundation/Events/Wire.h"
#include "wrestlers/MVVM/View/CharArmView.h"

namespace MatchTesting {

namespace {
// Chosen when command<>() expands an empty argument pack, so entries such as "HUD.Show" carry no
// parentheses.
std::string describe() { return ""; }
std::string describe(PlayerButtonType t) { return std::string("(") + ToString(t) + ")"; }
std::string describe(CharType t) { return std::string("(") + ToString(t) + ")"; }
std::string describe(bool b) { return b ? "(true)" : "(false)"; }
std::string describe(int32_t i) { return "(" + std::to_string(i) + ")"; }

template <class Channel>
std::shared_ptr<Channel> New() {
    return std::make_shared<Channel>();
}
}  // namespace

// Takes the queue into a local before running it: a callback may make the machine issue another
// command, which pushes onto pending. Iterating pending itself would then break on reallocation;
// this way the new entry waits for the following Update. The clear() is there because a moved-from
// vector has no specified content.
void Completer::Update() {
    auto now = std::move(pending);
    pending.clear();
    for (auto& f : now) f();
}

// The models are created by their member initialisers, so they already exist when build() installs
// commands on them.
MatchScene::MatchScene() { build(); }

// type_identity_t keeps the second parameter out of template deduction. The argument types come
// from the call, as in command<PB>, and a lambda or {} simply converts to the std::function.
template <class... A>
std::function<void(A...)> MatchScene::command(const std::string& name,
                                               std::type_identity_t<std::function<void(A...)>> complete) {
    return [this, name, complete](A... args) {
        // The entry includes the argument, and held is matched against this whole text: holding
        // "Buttons.Hide(Blue)" still lets "Buttons.Hide(Red)" complete.
        const std::string entry = name + describe(args...);
        record(entry);
        // held is consulted when the command is issued, so adding an entry later doesn't stop a
        // completion already queued. A held command is still journaled, and the test must then
        // invoke the model's callback itself.
        if (!complete || held.count(entry)) return;
        // Looked up on each call because fakeScreens() runs before build() has created the
        // Completer.
        auto* completer = t.scene().FindComponent<Completer>();
        // The arguments are copied into the closure, since it runs after this call has returned.
        completer->pending.push_back([complete, args...] { complete(args...); });
    };
}

void MatchScene::fakeScreens() {
    using PB = PlayerButtonType;
    using C = CharType;
    auto& h = *hud;
    // The callback is fetched from the model when the completion runs, not here, so whatever is
    // set on the model by then gets called. The other screen commands work the same way.
    h.ShowCommand() = command<>("HUD.Show", [this] { hud->ShowedCallback()(); });
    h.HideCommand() = command<>("HUD.Hide", [this] { hud->HidedCallback()(); });
    pause->ShowCommand() = command<>("Pause.Show", [this] { pause->PopupShowedCallback()(); });
    pause->HideCommand() = command<>("Pause.Hide", [this] { pause->PopupHidedCallback()(); });
    buttons->ShowCommand() = command<PB>("Buttons.Show", [this](PB b) { buttons->ShowedCallback()(b); });
    buttons->HideCommand() = command<PB>("Buttons.Hide", [this](PB b) { buttons->HidedCallback()(b); });
    arrows->ShowCommand() = command<PB>("Arrows.Show", [this](PB b) { arrows->ShowedCallback()(b); });
    arrows->HideCommand() = command<PB>("Arrows.Hide", [this](PB b) { arrows->HidedCallback()(b); });
    // An empty completion makes this a journal-only command; nothing is called back.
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
    // Journaled as "Holder.Star", although the command is ShowScoreCommand; searches must use the
    // journal name.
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

void MatchScene::fakeWorld() {
    // These commands only write to the journal. They bypass command(), so held has no effect on
    // them and no callback follows.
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

// Every port gets a channel of its own; the ones the machine raises are heard
// into the journal as "raise:_<the state's field>".
void MatchScene::fillPorts() {
    namespace E = ScriptableObjects::Events;
    auto& p = ports;
    p.hudReady = New<E::GenericGamePlayMetaModelT0GameEvent>();
    p.pauseReady = New<E::GenericPausePopupMetaModelT0GameEvent>();
    p.playerButtonReady = New<E::GenericPlayerButtonPopupMetaModelGameEvent>();
    p.playerButtonArrowReady = New<E::GenericPlayerButtonArrowMetaModelT0GameEvent>();
    p.pressButtonReady = New<E::GenericPressButtonMetaModelT0GameEvent>();
    p.readyPopupReady = New<E::GenericReadyPopupMetaModelT0GameEvent>();
    p.wrestleReady = New<E::GenericWrestlePopupMetaModelT0GameEvent>();
    p.welcomeReady = New<E::GenericWelcomePopupMetaModelT0GameEvent>();
    p.holderReady = New<E::GenericScoreStarsHolderMetaModelT0GameEvent>();
    p.scoresReady = New<E::GenericScoresPopupMetaModelT0GameEvent>();
    p.winsStarReady = New<E::GenericWinsStarPopupMetaModelT0GameEvent>();
    p.wonReady = New<E::GenericWonPopupMetaModelT0GameEvent>();
    p.retryReady = New<E::GenericRetryButtonPopupMetaModelT0GameEvent>();
    p.charsReady = New<E::GenericCharsMetaModelT0GameEvent>();
    p.mapReady = New<E::GenericMapMetaModelT0GameEvent>();

    // Port and scene member share one variable object, so a test reads and writes the same value
    // the machine was wired on.
    p.gameType = gameType = New<Core::Variables::IntVariable>();
    p.blueScore = blueScore = New<Core::Variables::IntVariable>();
    p.redScore = redScore = New<Core::Variables::IntVariable>();
    p.blackScore = blackScore = New<Core::Variables::IntVariable>();
    p.activeMapIndex = activeIndex = New<Core::Variables::IntVariable>();
    p.isGamePlay = isGamePlay = New<Core::Variables::BoolVariable>();

    auto& scene = t.scene();
    auto* listeners = scene.CreateObject("Listeners");
    // Creates the channel before subscribing to it. The entry text is built into the inner lambda
    // by value, because field is gone once this helper returns.
    auto heard = [&](std::shared_ptr<Core::Events::GameEvent>& port, const std::string& field) {
        port = New<Core::Events::GameEvent>();
        Core::Events::Wire(port).To(listeners, [this, entry = "raise:" + field] { record(entry); });
    };
    heard(p.uiIsClickable, "_uiIsClickable");
    heard(p.uiIsNotClickable, "_uiIsNotClickable");
    heard(p.prepareRateusGE, "_prepareRateusGE");
    heard(p.showMainGE, "_showMainGE");
    heard(p.showInterstitialGE, "_showInterstitialGE");
    heard(p.pauseBotGE, "_pauseBotGE");
    heard(p.resumeBotGE, "_resumeBotGE");
    heard(p.resetBotGE, "_resetBotGE");
    heard(p.resetCamGE, "_resetCamGE");
    heard(p.startCamFollowGE, "_startCamFollowGE");
    // Raised by the test side, through StartGame and AnswerRateus, so they get no journal
    // listener.
    p.startOnePlayerGame = New<Core::Events::GameEvent>();
    p.startTwoPlayersGame = New<Core::Events::GameEvent>();
    p.rateusDoneGE = New<Core::Events::GameEvent>();
    // The game machine answers the rate-us question at once unless told not to.
    p.showRateusGE = New<Core::Events::GameEvent>();
    // Journals the question before answering it, so entries caused by the answer come after it.
    // autoRateus is read on each raise and can be switched during a test.
    Core::Events::Wire(p.showRateusGE).To(listeners, [this] {
        record("raise:_showRateusGE");
        if (autoRateus) AnswerRateus();
    });
    p.passCharsToCameraGE = New<Core::Events::TransformGameEvent>();
    // Keeps the latest target for the test to inspect; the journal entry holds only the channel
    // name.
    Core::Events::Wire(p.passCharsToCameraGE).To(listeners, [this](Engine::Transform* target) {
        cameraTarget = target;
        record("raise:_passCharsToCameraGE");
    });
    // Copies the pointer, so build() must have set connector before calling fillPorts().
    p.connector = connector;
}

void MatchScene::build() {
    fakeScreens();
    fakeWorld();
    auto& scene = t.scene();
    scene.BeginBuild();
    scene.CreateObject("Screens")->AddComponent<Completer>();
    connector = scene.CreateObject("CharsButtonConnector")->AddComponent<Services::CharsButtonConnectorManager>();
    pair = scene.CreateObject("BlueBlackCharsView");
    pair->tag = "Player";
    // Nests the arm two levels down: pair, then BlueChar, then BlueArm.
    scene.CreateObject("BlueArm", scene.CreateObject("BlueChar", pair))->AddComponent<Chars::MVVM::View::CharArmView>();
    // Must follow the connector's creation and precede WireMatchFlow, which receives the filled
    // ports.
    fillPorts();
    machine = GP::WireMatchFlow(scene, ports);
    scene.EndBuild();
}

void MatchScene::AnnounceModels() {
    const std::string screen = "Screens";
    ports.hudReady->Raise(hud, screen);
    ports.pauseReady->Raise(pause, screen);
    ports.playerButtonReady->Raise(buttons, screen);
    ports.playerButtonArrowReady->Raise(arrows, screen);
    ports.pressButtonReady->Raise(prompt, screen);
    ports.readyPopupReady->Raise(ready, screen);
    ports.wrestleReady->Raise(wrestle, screen);
    ports.welcomeReady->Raise(welcome, screen);
    ports.holderReady->Raise(holder, screen);
    ports.scoresReady->Raise(scoresPopup, screen);
    ports.winsStarReady->Raise(winsStar, screen);
    ports.wonReady->Raise(won, screen);
    ports.retryReady->Raise(retry, screen);
    ports.charsReady->Raise(chars, "CharsMetaViewModel");
    ports.mapReady->Raise(map, "MapMetaViewModel");
}

// A failed ASSERT leaves only this method, not the calling test, which carries on unless it checks
// for a fatal failure. The same goes for the other methods that assert.
void MatchScene::Start() {
    AnnounceModels();
    machine->Init();
    ASSERT_TRUE(RunTo(machine->_idleState));
    Step(2);
}

// Any type other than 2 starts a one-player game. This only raises the channel; the caller has to
// step the frames.
void MatchScene::StartGame(int type) {
    (type == 2 ? ports.startTwoPlayersGame : ports.startOnePlayerGame)->Raise("GameSM");
}

// Checks before the first step, so a condition that already holds costs no frame, and once more
// after the last. With maxFrames 0 it checks once and never steps.
bool MatchScene::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    return done();
}

// Matches the full text: "Buttons.Hide" doesn't count "Buttons.Hide(Blue)".
int MatchScene::Count(const std::string& entry) const {
    int n = 0;
    for (auto& e : journal) n += e == entry;
    return n;
}

int MatchScene::Find(const std::string& entry, int from) const {
    // A negative from is treated as 0; one past the end skips the loop and gives -1.
    for (int i = std::max(from, 0); i < static_cast<int>(journal.size()); ++i)
        if (journal[static_cast<size_t>(i)] == entry) return i;
    return -1;
}

::testing::AssertionResult MatchScene::InOrder(const std::vector<std::string>& entries) const {
    // Taking the earliest match each time leaves the most room for the rest. Searching resumes one
    // past the match, so a repeated entry needs its own occurrence: with journal A, B, A, the list
    // {A, A} matches at 0 and 2, while {B, B} fails. An empty list succeeds.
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

void MatchScene::PlayFirstRound(int type) {
    // Counted before the start, so a popup from an earlier game can't satisfy the wait below.
    const int shown = Count("Welcome.Show");
    StartGame(type);
    ASSERT_TRUE(RunUntil([&] { return Count("Welcome.Show") > shown; }));
    // The entry is journaled when the show is issued, while its showed callback may still be
    // queued; one more frame lets it run before the click.
    Step();
    welcome->ButtonClickedCallback()();
    PlayRoundFromMap();
}

void MatchScene::PlayRoundFromMap() {
    const bool two = gameType->Value == 2;
    // Must be read before this round raises the channel. If an earlier round left the count at 1,
    // the final wait needs 2, which tells the new round's resume from the old one.
    const int resumed = Count("raise:_resumeBotGE");
    ::StateMachine::Mono::IMonoState* readyState =
        two ? static_cast<::StateMachine::Mono::IMonoState*>(machine->_twoPlayGamePlayersReadyState)
            : machine->_onePlayGameReadyState;
    ASSERT_TRUE(RunTo(readyState));
    Step(2);  // the state subscribes once its base entry has finished
    buttons->ButtonReleasedCallback()(PlayerButtonType::Blue);
    if (two) buttons->ButtonReleasedCallback()(PlayerButtonType::Red);
    ASSERT_TRUE(RunTo(machine->_idleState));
    ASSERT_TRUE(RunUntil([&] { return Count("raise:_resumeBotGE") > resumed; }));
    Step();
}

void MatchScene::FinishMatch(bool again) {
    ASSERT_TRUE(RunTo(machine->_playAgainState));
    ASSERT_TRUE(RunUntil([this] { return Saw("Retry.Show"); }));
    Step();
    // Either click is only delivered here; the caller steps on to see where the machine goes.
    if (again) retry->RetryButtonClickedCallback()();
    else hud->PauseClickedCallback()();
}

}  // namespace MatchTesting
