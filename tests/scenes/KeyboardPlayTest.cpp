// The assembled "Game" scene played with the keyboard alone, and with pads
// alone:
// every screen's buttons are reached by focus keys and pressed with Enter or
// Space, from the terms and the system dialogs through a match won by the
// bot, the retry, the advert, the pause popup and the rate-us popup, back to
// the menu. No test here taps a button by name: the names only tell which
// screen is up.
#include <gtest/gtest.h>

#include <SDL2/SDL_gamecontroller.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIButton.h"
#include "platform/PlatformSettings.h"
#include "scenes/Scenes.h"
#include "tests/scenes/FreshGameData.h"
#include "tests/support/TestGame.h"

namespace {

using Names = std::vector<std::string>;

class KeyboardPlay : public Testing::FreshGameData {
protected:
    void Load(const Platform::PlatformSettings& platform) {
        Platform::PlatformSettings::Set(platform);
        Engine::UIInput::Get();
        Scenes::GameOptions options;
        options.seed = 3;
        Scenes::RegisterScenes(t.game(), options);
        t.game().LoadSceneNow("Game");
    }
    static Engine::UIInput& ui() { return Engine::UIInput::Get(); }
    static Names Screen() {
        Names out;
        for (auto* b : ui().FocusCandidates()) out.push_back(b->Name());
        return out;
    }
    static std::string Show(const Names& names) {
        std::string s;
        for (auto& n : names) s += (s.empty() ? "" : ", ") + n;
        return "[" + s + "]";
    }
    bool StepUntil(const std::function<bool()>& done, int64_t ms = 120000) {
        const int64_t end = Engine::Time::GameTimeMs() + ms;
        while (!done()) {
            if (Engine::Time::GameTimeMs() > end) return false;
            t.Step();
        }
        return true;
    }
    // Waits for exactly these buttons to take focus with the keys on, then a
    // moment more, as a person reads the screen before pressing.
    void WaitForScreen(const Names& names) {
        ASSERT_TRUE(StepUntil([&] { return ui().keyboardEnabled && Screen() == names; }))
            << "waiting for " << Show(names) << ", the screen has " << Show(Screen());
        t.Step(6);
        ASSERT_EQ(Screen(), names);
    }
    void Post(SDL_Keycode key, bool down) {
        Engine::InputEvent e;
        e.type = down ? Engine::InputEventType::KeyDown : Engine::InputEventType::KeyUp;
        e.key = key;
        t.game().PostInput(e);
    }
    void Press(SDL_Keycode key) {
        Post(key, true);
        t.Step(3);
        Post(key, false);
        t.Step(2);
    }
    std::string Ringed() {
        Engine::UIButton* b = ui().FocusedButton();
        return b && ui().FocusRingShown() && b->ShowsFocusRing() ? b->Name() : "no ring";
    }
    // A round waits for the Blue player's first press; then the bot plays
    // against a Blue who does nothing until the match is won.
    bool InRound() { return ui().FindButton("HUDPauseButton") && ui().FindButton("BluePlayerButton"); }
    bool WaitingForBlue() {
        return ui().keyboardEnabled && ui().FindButton("BluePlayerButton") && !ui().FindButton("HUDPauseButton");
    }
    void StartRound() {
        ASSERT_TRUE(StepUntil([&] { return WaitingForBlue(); }));
        t.Step(10);
        Press(SDLK_l);
        ASSERT_TRUE(StepUntil([&] { return InRound() && ui().keyboardEnabled; }));
    }
    void PlayUntilWon() {
        ASSERT_TRUE(StepUntil(
            [&] {
                if (WaitingForBlue()) Press(SDLK_l);
                return ui().FindButton("RetryButton") != nullptr;
            },
            400000))
            << "the bot wins the match";
    }

    Testing::LogRecorder log;
    Testing::TestGame t;
};

TEST_F(KeyboardPlay, FromTheTermsThroughAMatchAndBackToTheMenuWithKeysOnly) {
    Load(Platform::PlatformSettings{});  // the dialogs ask the player

    WaitForScreen({"TOSAcceptButton"});
    EXPECT_EQ(Ringed(), "no ring") << "the ring waits for the keyboard";
    Press(SDLK_TAB);
    EXPECT_EQ(Ringed(), "TOSAcceptButton");
    Press(SDLK_RETURN);

    // The system dialogs: the ring is up already, on the button Enter presses.
    WaitForScreen({"PermissionDenyButton", "PermissionAllowButton"});
    EXPECT_EQ(Ringed(), "PermissionAllowButton");
    Press(SDLK_LEFT);
    EXPECT_EQ(Ringed(), "PermissionDenyButton");
    Press(SDLK_TAB);
    EXPECT_EQ(Ringed(), "PermissionAllowButton");
    Press(SDLK_SPACE);
    WaitForScreen({"ConsentDeclineButton", "ConsentAgreeButton"});
    EXPECT_EQ(Ringed(), "ConsentAgreeButton");
    Press(SDLK_RETURN);

    // The menu: the sound button is reached and pressed too (twice, back to sound on).
    WaitForScreen({"MainSoundButton", "MainOnePlayerButton", "MainTwoPlayersButton"});
    // Accepting the terms zeroed the match starts; a retry counts as one, so
    // the start after the next match's is the fourth and asks for a rating.
    Engine::Preferences::SetInt("RATEUS", 1);
    EXPECT_EQ(Ringed(), "MainOnePlayerButton");
    Press(SDLK_UP);
    ASSERT_EQ(Ringed(), "MainSoundButton");
    auto* soundOff = t.scene().Find("MainSoundOff");
    ASSERT_NE(soundOff, nullptr);
    Press(SDLK_RETURN);
    t.Step(2);
    EXPECT_TRUE(soundOff->ActiveSelf()) << "muted";
    Press(SDLK_SPACE);
    t.Step(2);
    EXPECT_FALSE(soundOff->ActiveSelf());
    Press(SDLK_DOWN);
    Press(SDLK_DOWN);
    EXPECT_EQ(Ringed(), "MainTwoPlayersButton");
    Press(SDLK_UP);
    Press(SDLK_RETURN);

    WaitForScreen({"WelcomeOkayButton"});
    Press(SDLK_SPACE);
    StartRound();

    // In the round focus keys rest.
    for (SDL_Keycode k : {SDLK_TAB, SDLK_DOWN, SDLK_RETURN, SDLK_SPACE}) Press(k);
    EXPECT_EQ(Ringed(), "no ring");
    EXPECT_TRUE(Screen().empty());
    EXPECT_FALSE(log.Contains("GPSM: PauseState")) << "no stray key paused the round";

    PlayUntilWon();
    WaitForScreen({"HUDPauseButton", "RetryButton"});
    EXPECT_EQ(Ringed(), "RetryButton");
    Press(SDLK_UP);
    EXPECT_EQ(Ringed(), "HUDPauseButton") << "the way back to the menu is reachable too";
    Press(SDLK_DOWN);
    Press(SDLK_RETURN);

    // The advert after a match: closed with Escape once it can be.
    WaitForScreen({"InterstitialCloseButton"});
    Press(SDLK_ESCAPE);

    WaitForScreen({"WelcomeOkayButton"});
    Press(SDLK_RETURN);

    // The next match: Escape pauses, the popup resumes; then P pauses and
    // the popup's other button leaves for the menu.
    StartRound();
    Press(SDLK_ESCAPE);
    WaitForScreen({"PauseResumeButton", "PauseMainButton"});
    EXPECT_EQ(Ringed(), "PauseResumeButton");
    Press(SDLK_DOWN);
    EXPECT_EQ(Ringed(), "PauseMainButton");
    Press(SDLK_UP);
    Press(SDLK_RETURN);
    ASSERT_TRUE(StepUntil([&] { return InRound() && ui().keyboardEnabled && !ui().FindButton("PauseResumeButton"); }));
    Press(SDLK_p);
    WaitForScreen({"PauseResumeButton", "PauseMainButton"});
    Press(SDLK_TAB);
    ASSERT_EQ(Ringed(), "PauseMainButton");
    Press(SDLK_SPACE);

    // Another advert on the way out, closed with the focus this time.
    WaitForScreen({"InterstitialCloseButton"});
    EXPECT_EQ(Ringed(), "InterstitialCloseButton");
    Press(SDLK_RETURN);
    WaitForScreen({"MainSoundButton", "MainOnePlayerButton", "MainTwoPlayersButton"});
    EXPECT_TRUE(log.Contains("GPSM: KillGameState")) << "left the match for the menu";

    // The fourth match start asks for a rating: "no thanks" is the popup's way out.
    EXPECT_EQ(Ringed(), "MainOnePlayerButton");
    Press(SDLK_RETURN);
    WaitForScreen({"RateUsRateButton", "RateUsNoButton"});
    EXPECT_EQ(Ringed(), "RateUsRateButton");
    Press(SDLK_RIGHT);
    EXPECT_EQ(Ringed(), "RateUsNoButton");
    Press(SDLK_RETURN);
    WaitForScreen({"WelcomeOkayButton"});
    EXPECT_EQ(Engine::Preferences::GetInt("RATEUS", -1), 0);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Two pads play a two-player game: the menus by D-pad and A, each round by
// each pad's own face buttons and triggers, Start pauses, and pulling out
// Blue's pad in a round pauses it; plugged back in, it is Blue again.
TEST_F(KeyboardPlay, TwoPadsPlayATwoPlayerGameAndAPadPulledOutInARoundPausesIt) {
    Engine::Preferences::SetString("TOS", "TRUE");
    Engine::Preferences::Save();
    Platform::PlatformSettings answered;
    answered.permission = "allow";
    answered.consent = "agree";
    Load(answered);
    auto& pads = Engine::Gamepads::Get();
    pads.Attach(1, "Pad A");
    pads.Attach(2, "Pad B");
    auto tap = [&](int pad, Engine::PadButton b) {
        pads.Press(pad, b, true);
        t.Step(3);
        pads.Press(pad, b, false);
        t.Step(2);
    };
    using B = Engine::PadButton;

    WaitForScreen({"MainSoundButton", "MainOnePlayerButton", "MainTwoPlayersButton"});
    tap(1, B::DpadDown);
    EXPECT_EQ(Ringed(), "MainOnePlayerButton") << "the first move brings up the ring";
    tap(1, B::DpadDown);
    ASSERT_EQ(Ringed(), "MainTwoPlayersButton");
    tap(1, B::A);
    WaitForScreen({"WelcomeOkayButton"});
    tap(2, B::A);  // either pad presses in menus

    // Each player confirms with a button of their own pad.
    ASSERT_TRUE(StepUntil([&] {
        if (!ui().keyboardEnabled || ui().FindButton("HUDPauseButton")) return InRound() && ui().keyboardEnabled;
        if (ui().FindButton("BluePlayerButton")) tap(1, B::X);
        if (ui().FindButton("RedPlayerButton")) {
            pads.Axis(2, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
            t.Step(3);
            pads.Axis(2, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
        }
        return false;
    }));
    auto* blue = ui().FindButton("BluePlayerButton");
    auto* red = ui().FindButton("RedPlayerButton");
    ASSERT_NE(red, nullptr) << "a two-player round";
    pads.Press(1, B::Y, true);
    pads.Axis(2, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    EXPECT_TRUE(blue->IsPressed());
    EXPECT_TRUE(red->IsPressed());
    pads.Press(1, B::Y, false);
    pads.Axis(2, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    EXPECT_FALSE(blue->IsPressed());
    EXPECT_FALSE(red->IsPressed());

    tap(2, B::Start);
    WaitForScreen({"PauseResumeButton", "PauseMainButton"});
    EXPECT_EQ(Ringed(), "PauseResumeButton");
    tap(1, B::A);
    ASSERT_TRUE(StepUntil([&] { return InRound() && ui().keyboardEnabled && !ui().FindButton("PauseResumeButton"); }));

    // Blue's pad is pulled out while Blue holds the button.
    t.Step(30);
    pads.Press(1, B::A, true);
    pads.Detach(1);
    EXPECT_FALSE(blue->IsPressed()) << "let go with the pad";
    WaitForScreen({"PauseResumeButton", "PauseMainButton"});
    EXPECT_TRUE(log.Contains("Gamepad disconnected: Pad A as Blue"));
    EXPECT_TRUE(log.Contains("Paused: Blue's gamepad unplugged"));

    pads.Attach(3, "Pad A");
    EXPECT_TRUE(log.Contains("Gamepad connected: Pad A as Blue")) << "back in its seat";
    tap(3, B::DpadDown);
    ASSERT_EQ(Ringed(), "PauseMainButton");
    tap(3, B::A);
    WaitForScreen({"InterstitialCloseButton"});
    tap(2, B::A);
    WaitForScreen({"MainSoundButton", "MainOnePlayerButton", "MainTwoPlayersButton"});
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace

// Escape on the main menu asks "Quit?": No, or Escape again, puts the menu
// back with its focus where it was; Yes ends the game with status 0.
TEST_F(KeyboardPlay, EscapeOnTheMainMenuAsksBeforeQuitting) {
    Platform::PlatformSettings answered;
    answered.permission = "allow";
    answered.consent = "agree";
    Load(answered);
    WaitForScreen({"TOSAcceptButton"});
    Press(SDLK_RETURN);
    const Names menu{"MainSoundButton", "MainOnePlayerButton", "MainTwoPlayersButton"};
    WaitForScreen(menu);
    Press(SDLK_DOWN);
    Press(SDLK_DOWN);
    ASSERT_EQ(Ringed(), "MainTwoPlayersButton");
    const Names question{"QuitNoButton", "QuitYesButton"};
    for (SDL_Keycode answerNo : {SDLK_ESCAPE, SDLK_n}) {
        SCOPED_TRACE(answerNo == SDLK_ESCAPE ? "No by Escape" : "No by focus and Enter");
        Press(SDLK_ESCAPE);
        WaitForScreen(question);
        EXPECT_TRUE(log.Contains("Main menu: asked whether to quit"));
        if (answerNo == SDLK_n) {
            Press(SDLK_LEFT);  // to No by focus, as a player without a shortcut would
            ASSERT_EQ(Ringed(), "QuitNoButton");
            Press(SDLK_RETURN);
        } else {
            Press(SDLK_ESCAPE);
        }
        WaitForScreen(menu);
        EXPECT_EQ(Ringed(), "MainTwoPlayersButton") << "focus is back where it was";
        EXPECT_FALSE(log.Contains("Main menu: quit chosen"));
    }
    Press(SDLK_ESCAPE);
    WaitForScreen(question);
    Post(SDLK_RETURN, true);
    t.Step(2);
    Post(SDLK_RETURN, false);
    EXPECT_EQ(t.game().Run([] { return false; }), 0);
    EXPECT_TRUE(log.Contains("Main menu: quit chosen"));
}
