// The assembled "Game" scene, headless, played through the UI the way a
// person plays it: taps on buttons by name (as touch input) once they are on
// screen and listening, and the player buttons' keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "engine/core/Assets.h"
#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIButton.h"
#include "foundation/Dispatch/MainThreadDispatcher.h"
#include "foundation/Events/EventTrace.h"
#include "foundation/Variables/IntVariable.h"
#include "platform/PlatformSettings.h"
#include "scenes/Game/GameParts.h"
#include "scenes/Scenes.h"
#include "services/Debug/DebugButtons.h"
#include "tests/scenes/FreshGameData.h"
#include "tests/support/TestGame.h"

namespace {

using Testing::LogRecorder;

// Plays the assembled game through button taps and key events and follows it by the state names
// and messages in the log. Load registers and opens the scene, and ReachPlay goes on from the
// terms to a running round. Everything waits through StepUntil, which runs frames against a game
// time limit. Preferences carry the accepted terms and the match counter from one load to the
// next, so some tests set them before loading.
class GameFlow : public Testing::FreshGameData {
protected:
    // Loads the game scene (without the loader's wait).
    void Load(Scenes::GameOptions options = {}) {
        // A fixed seed keeps runs alike; a test that brings its own keeps it.
        if (!options.seed) options.seed = 3;
        Engine::UIInput::Get();
        Scenes::RegisterScenes(t.game(), options);
        t.game().LoadSceneNow("Game");
    }
    // Steps until `done` holds or `ms` of game time have passed.
    bool StepUntil(const std::function<bool()>& done, int64_t ms = 60000) {
        // The limit counts from the call, in game time, so a slow machine does not shorten the
        // wait.
        const int64_t end = Engine::Time::GameTimeMs() + ms;
        while (!done()) {
            if (Engine::Time::GameTimeMs() > end) return false;
            t.Step();
        }
        return true;
    }
    // A button can be found while touch is switched off, for instance during a transition, so both
    // are asked.
    static bool Hears(const std::string& button) {
        const auto& ui = Engine::UIInput::Get();
        return ui.touchEnabled && ui.FindButton(button) != nullptr;
    }
    // Waits for the button to be on screen and listening, then taps it a
    // moment later, as a person would (not in the very frame it comes on).
    bool TapWhenReady(const std::string& button, int64_t ms = 60000) {
        if (!StepUntil([&] { return Hears(button); }, ms)) return false;
        t.Step(6);
        // Looks again after the six frames, since the button may have gone meanwhile; false then
        // means that nothing was tapped.
        return Hears(button) && Engine::UIInput::Get().Tap(button);
    }
    // True only if this is the state the machine entered last. Having passed through it earlier is
    // not enough.
    bool InState(const char* machine, const char* state) {
        return log.Contains(std::string(machine) + ": " + state) &&
               lastEntered(machine) == std::string(machine) + ": " + state;
    }
    // The colon and space belong to the prefix, so "GameSM" cannot match a machine whose name
    // merely begins the same way.
    std::string lastEntered(const std::string& machine) const {
        for (auto it = log.infos.rbegin(); it != log.infos.rend(); ++it)
            if (it->rfind(machine + ": ", 0) == 0) return *it;
        return {};
    }
    // Counts log lines, not occurrences: a line holding the fragment twice adds one.
    int Count(const std::string& fragment) const {
        int n = 0;
        for (auto& m : log.infos)
            if (m.find(fragment) != std::string::npos) ++n;
        return n;
    }
    // Reads the shared variable asset itself, so the asset must exist by the time of the call.
    static int Stars(const char* asset) {
        return Engine::AssetDatabase::Instance().Get<Core::Variables::IntVariable>(asset)->Value;
    }
    // Holds and lets go of Blue's key until the round is played out.
    void PressBlue(bool down) {
        Engine::InputEvent e;
        e.type = down ? Engine::InputEventType::KeyDown : Engine::InputEventType::KeyUp;
        e.key = SDLK_l;
        t.game().PostInput(e);
    }
    // Expects the terms not to be accepted yet: with "TOS" stored, the first tap would wait for a
    // button that never comes.
    bool ReachPlay() {
        if (!TapWhenReady("TOSAcceptButton") || !TapWhenReady("MainOnePlayerButton") ||
            !TapWhenReady("WelcomeOkayButton"))
            return false;
        // The player confirms with one press and release of the Blue button.
        if (!StepUntil([&] { return Hears("BluePlayerButton"); })) return false;
        PressBlue(true);
        // Keeps the key down for three frames, so press and release are not handled in the same
        // one.
        t.Step(3);
        PressBlue(false);
        return StepUntil([&] { return InState("GPSM", "IdleState") && Hears("HUDPauseButton"); });
    }

    LogRecorder log;
    Testing::TestGame t;
};

TEST_F(GameFlow, FirstStartShowsTheTermsAndStoresTheKeysALaterStartSkipsThem) {
    Load();
    ASSERT_TRUE(TapWhenReady("TOSAcceptButton"));
    ASSERT_TRUE(StepUntil([&] { return Hears("MainOnePlayerButton"); }));
    EXPECT_TRUE(log.Contains("Terms of service accepted"));
    EXPECT_EQ(Engine::Preferences::GetString("TOS"), "TRUE");
    EXPECT_TRUE(Engine::Preferences::HasKey("RATEUS"));
    // The default of -1 differs from the expected value, so a missing key cannot pass for a stored
    // 0.
    EXPECT_EQ(Engine::Preferences::GetInt("RATEUS", -1), 0);
    const std::vector<std::string> order = {"AppSM: StartupState", "AppSM: PlatformState", "AppSM: IdleState",
                                            "GameSM: MainState", "GameSM: IdleState"};
    // Walks the log once and moves on at each match. Other lines may lie in between, but a state
    // out of order leaves the index short of 5.
    size_t at = 0;
    for (auto& line : log.infos)
        if (at < order.size() && line == order[at]) ++at;
    EXPECT_EQ(at, order.size()) << "the machines pass these states in this order";

    // A later start: the terms are never shown and the counter is untouched.
    Engine::Preferences::SetInt("RATEUS", 2);
    Engine::Preferences::Save();
    // Without this the lines of the first start would satisfy the checks on the second.
    log.Clear();
    Load();
    bool termsHeard = false;
    ASSERT_TRUE(StepUntil([&] {
        // Sampled before every frame of the wait and kept once true, so even a brief appearance of
        // the terms is caught.
        termsHeard = termsHeard || Hears("TOSAcceptButton");
        return Hears("MainOnePlayerButton");
    }));
    EXPECT_FALSE(termsHeard);
    EXPECT_TRUE(log.Contains("Terms of service already accepted"));
    EXPECT_EQ(Engine::Preferences::GetInt("RATEUS"), 2);
}

// The parameter tells whether the match has two players; the fixture is otherwise unchanged.
class GameFlowAutoplay : public GameFlow, public ::testing::WithParamInterface<bool> {};

TEST_P(GameFlowAutoplay, PlaysMatchesToFiveStarsAndGoesBackToTheMenu) {
    const bool two = GetParam();
    Scenes::GameOptions options;
    Scenes::GameAutoplay::Settings play;
    play.seed = 5;
    play.matches = 2;
    play.twoPlayers = two;
    options.autoplay = play;
    Load(options);
    // Half an hour of game time for two whole matches. If it runs out, the message names the state
    // in which play got stuck.
    ASSERT_TRUE(StepUntil([&] { return t.game().QuitRequested(); }, 1800000)) << lastEntered("GPSM");
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_EQ(Count("Match won by "), 2);
    const std::string other = two ? "Red" : "Black";
    // A match takes five stars to win, so two matches need at least 2 x 5 = 10 scores.
    EXPECT_GE(Count("Score: "), 10);
    // The side that does not play in this game type must never score.
    EXPECT_EQ(Count(two ? "Score: Black" : "Score: Red"), 0);
    EXPECT_TRUE(log.Contains(", " + other + " "));
    // Each match began with zero stars: its first score reads 1 : 0.
    EXPECT_EQ(Count("(Blue 1, " + other + " 0)") + Count("(Blue 0, " + other + " 1)"), 2);
    EXPECT_EQ(lastEntered("GameSM"), "GameSM: IdleState");
    EXPECT_EQ(lastEntered("GPSM"), "GPSM: IdleState");
    // Read after the autoplay has quit, so stars left over from the last match would show.
    EXPECT_EQ(Stars("Match/BlueScore") + Stars("Match/BlackScore") + Stars("Match/RedScore"), 0)
        << "the teardown zeroes the stars";
}

INSTANTIATE_TEST_SUITE_P(GameTypes, GameFlowAutoplay, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "TwoPlayers" : "OnePlayer"; });

TEST_F(GameFlow, PauseThenResumeContinuesTheRoundPauseThenMainTearsDown) {
    Load();
    ASSERT_TRUE(ReachPlay());
    ASSERT_TRUE(TapWhenReady("HUDPauseButton"));
    ASSERT_TRUE(TapWhenReady("PauseResumeButton"));
    // The round was left through PauseState, so seeing IdleState as the latest entry again means
    // that play has resumed.
    ASSERT_TRUE(StepUntil([&] { return InState("GPSM", "IdleState") && Hears("HUDPauseButton"); }));
    EXPECT_TRUE(log.Contains("GPSM: PauseState"));
    EXPECT_NE(t.scene().FindWithTag("Player"), nullptr) << "the same round goes on";

    ASSERT_TRUE(TapWhenReady("HUDPauseButton"));
    ASSERT_TRUE(TapWhenReady("PauseMainButton"));
    ASSERT_TRUE(StepUntil([&] { return Hears("MainOnePlayerButton"); }));
    EXPECT_TRUE(log.Contains("GPSM: KillGameState"));
    EXPECT_EQ(lastEntered("GPSM"), "GPSM: IdleState");
    // Two more frames let the objects of the ended round leave the scene before the tag is
    // searched.
    t.Step(2);
    EXPECT_EQ(t.scene().FindWithTag("Player"), nullptr) << "the wrestlers are gone";
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// With the raise trace on, a pause and resume reads as a route of named
// channels: the popup's show and its completion by their owners' members, the
// input switch by its asset path, and no channel left unnamed on the way.
TEST_F(GameFlow, APlayedPauseNamesEveryChannelOfItsRouteInTheTrace) {
    Load();
    ASSERT_TRUE(ReachPlay());
    struct TraceOn {
        TraceOn() { Core::Events::EventTrace::SetEnabled(true); }
        ~TraceOn() { Core::Events::EventTrace::SetEnabled(false); }
    } traceOn;
    ASSERT_TRUE(TapWhenReady("HUDPauseButton"));
    ASSERT_TRUE(TapWhenReady("PauseResumeButton"));
    ASSERT_TRUE(StepUntil([&] { return InState("GPSM", "IdleState") && Hears("HUDPauseButton"); }));

    const auto paused = std::find(log.infos.begin(), log.infos.end(), "GPSM: PauseState");
    ASSERT_NE(paused, log.infos.end());
    int raises = 0;
    for (auto it = paused; it != log.infos.end(); ++it) {
        if (it->rfind("Event: ", 0) != 0) continue;
        ++raises;
        EXPECT_EQ(it->find("(private channel)"), std::string::npos) << *it;
    }
    EXPECT_GT(raises, 20);
    for (const char* line : {
             "Event: PauseMetaViewModel raised \"~PauseMetaViewModel/_showGE\" -> 1 listener: PauseMetaView",
             "Event: PauseMetaView raised \"~PauseMetaView/_popupShowedGE\" -> 1 listener: PauseMetaViewModel",
             "Event: PauseState raised \"UI/UIIsClickable\" -> 1 listener: UICameraManager",
             "Event: PauseResumeButton raised \"~PauseResumeButton/_buttonClickGE\" -> 1 listener: PauseViewModel",
             "Event: PauseMetaView raised \"~PauseMetaView/_popupHidedGE\" -> 1 listener: PauseMetaViewModel",
         })
        EXPECT_TRUE(std::find(paused, log.infos.end(), line) != log.infos.end()) << line;
}

TEST_F(GameFlow, TheRateUsPromptIsDueOnEveryFourthMatchStart) {
    // Accepted terms make the game open at the menu, and a counter of 2 puts it two starts before
    // the prompt.
    Engine::Preferences::SetString("TOS", "TRUE");
    Engine::Preferences::SetInt("RATEUS", 2);
    Engine::Preferences::Save();
    Load();
    ASSERT_TRUE(TapWhenReady("MainOnePlayerButton"));
    ASSERT_TRUE(StepUntil([&] { return Hears("WelcomeOkayButton"); }));
    // The first start only counts up, from 2 to 3, and shows no prompt.
    EXPECT_EQ(Engine::Preferences::GetInt("RATEUS"), 3);
    EXPECT_FALSE(log.Contains("Rate-us prompt due"));

    // Leave through the pause popup and start again: the fourth start is due.
    ASSERT_TRUE(TapWhenReady("WelcomeOkayButton"));
    ASSERT_TRUE(StepUntil([&] { return Hears("BluePlayerButton"); }));
    PressBlue(true);
    t.Step(3);
    PressBlue(false);
    // The pause button comes on only in a running round, which is why the Blue key had to be
    // pressed first.
    ASSERT_TRUE(TapWhenReady("HUDPauseButton"));
    ASSERT_TRUE(TapWhenReady("PauseMainButton"));
    ASSERT_TRUE(TapWhenReady("MainOnePlayerButton"));
    ASSERT_TRUE(StepUntil([&] { return Hears("WelcomeOkayButton"); }));
    // The second start here is the fourth in the count: the prompt is due once and the counter
    // goes from 3 back to 0.
    EXPECT_EQ(Count("Rate-us prompt due"), 1);
    EXPECT_EQ(Engine::Preferences::GetInt("RATEUS"), 0);
}

TEST_F(GameFlow, AnUnhandledTriggerIsLoggedWithTheMachinesMessageAndTheGameGoesOn) {
    Load();
    ASSERT_TRUE(TapWhenReady("TOSAcceptButton"));
    ASSERT_TRUE(StepUntil([&] { return Hears("MainOnePlayerButton"); }));
    // Something asks the match to declare a winner while no match runs.
    Core::MainThreadDispatcher::Enqueue([] {
        // Runs later on the game's thread, so the scene is looked up at that moment rather than
        // captured.
        auto* scene = Engine::Game::Current().ActiveScene();
        scene->FindComponent<Logic::StateMachine::GamePlay::GamePlayStateMachine>()->Fire("Won");
    });
    // The queued call needs a frame to run, and its error must be in the log before the next line.
    t.Step(2);
    EXPECT_TRUE(log.HasError("GPSM UnhandledTrigger. State:IdleState in GPSM, Trigger:Won")) << log.errors.size();
    ASSERT_TRUE(TapWhenReady("MainOnePlayerButton"));
    EXPECT_TRUE(StepUntil([&] { return Hears("WelcomeOkayButton"); })) << "the game keeps running";
}

}  // namespace

namespace {
// Input scripts may tap only the names the scenes list: a button the game
// makes must be among them, or a script could never press it.
TEST_F(GameFlow, EveryButtonOfTheGameSceneIsOneAnInputScriptMayName) {
    Services::DebugButtons::SetEnabled(true);
    Load();
    std::vector<std::string> found;
    std::function<void(Engine::SceneObject*)> walk = [&](Engine::SceneObject* o) {
        if (o->GetComponent<Engine::UIButton>()) found.push_back(o->name);
        for (auto* child : o->Children()) walk(child);
    };
    for (auto* root : t.game().ActiveScene()->Roots()) walk(root);
    Services::DebugButtons::SetEnabled(false);
    EXPECT_GE(found.size(), 12u);
    const auto& names = Scenes::ButtonNames();
    for (const auto& name : found)
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " is missing from ButtonNames()";
}
}  // namespace
