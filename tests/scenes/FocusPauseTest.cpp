// The assembled "Game" scene in a window (SDL's offscreen driver): the window
// losing focus or being minimised pauses a round in play through the HUD's
// pause path, and nothing else. Window events are pushed as SDL would send them.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/core/Time.h"
#include "engine/ui/UIInput.h"
#include "engine/window/GameDisplay.h"
#include "scenes/Scenes.h"
#include "services/Desktop/PauseOnFocusLoss.h"
#include "tests/scenes/FreshGameData.h"
#include "tests/support/TestGame.h"
#include "wrestlers/MVVM/View/CharLegView.h"

namespace {

// Plays the real scene up to a chosen point, then feeds it window events and reads the outcome
// from the log, the pause service and the buttons that are listening. ReachWelcome, StartRound and
// InRound go in that order, each starting where the one before ended. Waiting is done in game time
// by StepUntil, which the tap helpers build on, so a step that never comes ends as a failed
// assertion.
class FocusPause : public Testing::FreshGameData {
protected:
    void SetUp() override {
        FreshGameData::SetUp();
        // SDL reads this when video starts, so it has to be set before the window is made. A
        // driver already chosen in the environment is kept.
        if (SDL_getenv("SDL_VIDEODRIVER") == nullptr) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // Held by pointer so that the game is built after the preferences are open and the driver
        // is set; a plain member would exist before SetUp runs.
        t = std::make_unique<Testing::TestGame>(Engine::RenderBackend::Window);
        Scenes::GameOptions options;
        options.seed = 3;
        Engine::UIInput::Get();
        Scenes::RegisterScenes(t->game(), options);
        t->game().LoadSceneNow("Game");
        service = t->scene().Find("Services")->GetComponent<Services::PauseOnFocusLoss>();
        ASSERT_NE(service, nullptr);
    }
    void TearDown() override {
        // The game goes first, while the preferences store and its folder still exist.
        t.reset();
        FreshGameData::TearDown();
    }

    void Push(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(Engine::GetRenderer(t->game()).Window());
        e.window.event = event;
        // SDL copies the event into its queue, so the local may go. The game reacts when it is
        // next stepped.
        SDL_PushEvent(&e);
    }
    // The condition is tested before the first step, so one that already holds costs no frame. The
    // default limit is 60000 ms, one minute of game time.
    bool StepUntil(const std::function<bool()>& done, int64_t ms = 60000) {
        const int64_t end = Engine::Time::GameTimeMs() + ms;
        while (!done()) {
            if (Engine::Time::GameTimeMs() > end) return false;
            t->Step();
        }
        return true;
    }
    static bool Hears(const std::string& button) {
        const auto& ui = Engine::UIInput::Get();
        return ui.touchEnabled && ui.FindButton(button) != nullptr;
    }
    bool TapWhenReady(const std::string& button) {
        if (!StepUntil([&] { return Hears(button); })) return false;
        t->Step(6);
        // Asked again because the button may have gone or stopped listening during the six steps.
        return Hears(button) && Engine::UIInput::Get().Tap(button);
    }
    // Searches from the newest line back for the last state the machine entered; the result is
    // empty if it has entered none.
    std::string LastGPSM() const {
        for (auto it = log.infos.rbegin(); it != log.infos.rend(); ++it)
            if (it->rfind("GPSM: ", 0) == 0) return *it;
        return {};
    }
    // Up to the welcome popup of a one-player match.
    bool ReachWelcome() {
        return TapWhenReady("TOSAcceptButton") && TapWhenReady("MainOnePlayerButton") &&
               StepUntil([&] { return Hears("WelcomeOkayButton"); });
    }
    // From the welcome popup: okay, then Blue's one press and release to start.
    bool StartRound() {
        if (!TapWhenReady("WelcomeOkayButton") || !StepUntil([&] { return Hears("BluePlayerButton"); })) return false;
        for (bool down : {true, false}) {
            Engine::InputEvent e;
            e.type = down ? Engine::InputEventType::KeyDown : Engine::InputEventType::KeyUp;
            e.key = SDLK_l;
            t->game().PostInput(e);
            t->Step(3);
        }
        return true;
    }
    bool InRound() {
        // IdleState alone does not prove a round, since the machine also rests there once a match
        // is torn down. The HUD button and the service's own answer settle it.
        return StepUntil([&] { return LastGPSM() == "GPSM: IdleState" && Hears("HUDPauseButton") && service->RoundInPlay(); });
    }

    Testing::LogRecorder log;
    std::unique_ptr<Testing::TestGame> t;
    // Owned by the scene inside t, so it is valid only until TearDown resets t.
    Services::PauseOnFocusLoss* service = nullptr;
};

TEST_F(FocusPause, LosingFocusInARoundPausesItAndThePopupWaitsForThePlayer) {
    ASSERT_TRUE(ReachWelcome());
    ASSERT_TRUE(StartRound());
    ASSERT_TRUE(InRound());
    Push(SDL_WINDOWEVENT_FOCUS_LOST);
    t->Step();
    EXPECT_TRUE(log.Contains("Paused: window lost focus"));
    ASSERT_TRUE(StepUntil([&] { return Hears("PauseResumeButton"); }));
    EXPECT_EQ(LastGPSM(), "GPSM: PauseState");

    // Back: the popup is there; resuming goes on with the same round.
    Push(SDL_WINDOWEVENT_FOCUS_GAINED);
    // Two seconds with the focus back show that the game does not resume by itself.
    t->StepGameMs(2000);
    EXPECT_TRUE(Hears("PauseResumeButton"));
    ASSERT_TRUE(TapWhenReady("PauseResumeButton"));
    ASSERT_TRUE(InRound());
    // The wrestlers are still there, so the round was resumed and not torn down.
    EXPECT_NE(t->scene().FindWithTag("Player"), nullptr);

    // A seated player's pad pulled out pauses the same way.
    Engine::Gamepads::Get().PlayerPadLost(0, "Test pad");
    // Index 0 is Blue, as the logged reason below shows.
    t->Step();
    EXPECT_TRUE(log.Contains("Paused: Blue's gamepad unplugged"));
    ASSERT_TRUE(StepUntil([&] { return Hears("PauseResumeButton"); }));
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(FocusPause, OutsideARoundNothingIsPausedAndAWindowBackBeforeTheRoundLeavesItAlone) {
    ASSERT_TRUE(TapWhenReady("TOSAcceptButton"));
    ASSERT_TRUE(StepUntil([&] { return Hears("MainOnePlayerButton"); }));
    Push(SDL_WINDOWEVENT_FOCUS_LOST);
    Push(SDL_WINDOWEVENT_MINIMIZED);
    t->StepGameMs(2000);
    // Asked directly, the service also turns down a pause when no round is in play.
    EXPECT_FALSE(service->RequestPause("Blue's gamepad unplugged"));
    t->Step();
    EXPECT_TRUE(Hears("MainOnePlayerButton")) << "the menu is left alone";
    Push(SDL_WINDOWEVENT_RESTORED);
    Push(SDL_WINDOWEVENT_FOCUS_GAINED);

    ASSERT_TRUE(TapWhenReady("MainOnePlayerButton"));
    ASSERT_TRUE(StepUntil([&] { return Hears("WelcomeOkayButton"); }));
    Push(SDL_WINDOWEVENT_FOCUS_LOST);
    t->Step(30);
    // Focus returns before the round starts, so the earlier loss must be forgotten. If it were
    // still remembered, the round would pause on starting, as it does in the minimised case.
    Push(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(StartRound());
    ASSERT_TRUE(InRound());
    t->StepGameMs(1000);
    // The log reaches back to SetUp, so this covers the menu, the popup and the round, whatever
    // the reason given.
    EXPECT_FALSE(log.Contains("Paused:"));
    EXPECT_FALSE(log.Contains("GPSM: PauseState"));
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(FocusPause, ARoundThatStartsWhileTheWindowIsMinimisedIsPausedAtOnce) {
    ASSERT_TRUE(ReachWelcome());
    Push(SDL_WINDOWEVENT_MINIMIZED);
    t->Step();
    EXPECT_FALSE(log.Contains("Paused:")) << "the popups before a round are left alone";
    ASSERT_TRUE(StartRound());
    // No restore event was pushed, so the pause comes from the window still being minimised when
    // the round begins.
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Paused: window minimised"); }));
    ASSERT_TRUE(StepUntil([&] { return Hears("PauseResumeButton"); }));
    EXPECT_EQ(LastGPSM(), "GPSM: PauseState");
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Blue held as the window loses focus: the hold ends there (no lift will
// come to an unfocused window), so the legs close and the pause follows.
TEST_F(FocusPause, AHoldWhenTheWindowLosesFocusLetsGo) {
    ASSERT_TRUE(ReachWelcome());
    ASSERT_TRUE(StartRound());
    ASSERT_TRUE(InRound());
    // Collects the legs afresh on each call and is true as soon as one Right leg is opening.
    auto blueOpening = [&] {
        std::vector<Chars::MVVM::View::CharLegView*> legs;
        for (auto* root : t->scene().Roots()) root->GetComponentsInChildren(legs);
        bool any = false;
        for (auto* leg : legs)
            if (leg->_charType == Chars::MVVM::View::CharLegView::CharType::Right && leg->Opening()) any = true;
        return any;
    };
    Engine::InputEvent e;
    e.type = Engine::InputEventType::KeyDown;
    e.key = SDLK_l;
    t->game().PostInput(e);
    t->Step(6);
    // Without this check, closed legs afterwards would prove nothing.
    ASSERT_TRUE(blueOpening());
    Push(SDL_WINDOWEVENT_FOCUS_LOST);
    // No KeyUp is posted in this test, so only the focus loss can have ended the hold.
    t->Step(2);
    EXPECT_FALSE(blueOpening());
    ASSERT_TRUE(StepUntil([&] { return Hears("PauseResumeButton"); }));
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
