// The assembled "Game" scene played with the keys as a person would around
// the pause and between matches: a hold let go during the pause closes the
// legs, an Escape pressed while the pause popup comes in resumes once it is
// up, a score while the HUD is still coming in goes on to the next round, and
// the bot moves by itself in the first round of a later match.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/UIInput.h"
#include "scenes/Scenes.h"
#include "tests/scenes/FreshGameData.h"
#include "tests/support/TestGame.h"
#include "wrestlers/MVVM/View/CharLegView.h"
#include "wrestlers/MetaMVVM/ViewModel/CharsMetaViewModel.h"

namespace {

using Side = Chars::MVVM::View::CharLegView::CharType;

class HeldInput : public Testing::FreshGameData {
protected:
    void SetUp() override {
        FreshGameData::SetUp();
        Scenes::GameOptions options;
        options.seed = 3;
        Engine::UIInput::Get();
        Scenes::RegisterScenes(t.game(), options);
        t.game().LoadSceneNow("Game");
    }
    bool StepUntil(const std::function<bool()>& done, int64_t ms = 60000) {
        const int64_t end = Engine::Time::GameTimeMs() + ms;
        while (!done()) {
            if (Engine::Time::GameTimeMs() > end) return false;
            t.Step();
        }
        return true;
    }
    static bool Hears(const std::string& button) {
        const auto& ui = Engine::UIInput::Get();
        return ui.touchEnabled && ui.FindButton(button) != nullptr;
    }
    bool TapWhenReady(const std::string& button) {
        if (!StepUntil([&] { return Hears(button); })) return false;
        t.Step(6);
        return Hears(button) && Engine::UIInput::Get().Tap(button);
    }
    std::string LastGPSM() const {
        for (auto it = log.infos.rbegin(); it != log.infos.rend(); ++it)
            if (it->rfind("GPSM: ", 0) == 0) return *it;
        return {};
    }
    void Key(SDL_Keycode key, bool down) {
        Engine::InputEvent e;
        e.type = down ? Engine::InputEventType::KeyDown : Engine::InputEventType::KeyUp;
        e.key = key;
        t.game().PostInput(e);
        t.Step();
    }
    // A key pressed for about a tenth of a second.
    void TapKey(SDL_Keycode key) {
        Key(key, true);
        t.Step(5);
        Key(key, false);
    }
    // From the menu: a one-player match up to its first round in play. The
    // player's one ready press is made before the buttons reach the wrestlers.
    bool StartOnePlayerMatch() {
        if (!TapWhenReady("MainOnePlayerButton") || !TapWhenReady("WelcomeOkayButton")) return false;
        if (!StepUntil([&] { return Hears("BluePlayerButton"); })) return false;
        t.Step(10);
        TapKey(SDLK_l);
        return InRound();
    }
    bool InRound() {
        return StepUntil([&] { return LastGPSM() == "GPSM: IdleState" && Hears("HUDPauseButton"); });
    }
    // Whether any leg of that side of the pair in play is opening.
    bool Opening(Side side) {
        std::vector<Chars::MVVM::View::CharLegView*> legs;
        for (auto* root : t.scene().Roots()) root->GetComponentsInChildren(legs);
        bool any = false;
        for (auto* leg : legs)
            if (leg->_charType == side && leg->Opening()) any = true;
        return any;
    }
    Chars::MetaMVVM::ViewModel::CharsMetaViewModel& Chars() {
        return *t.scene().Find("CharsMetaViewModel")->GetComponent<Chars::MetaMVVM::ViewModel::CharsMetaViewModel>();
    }

    Testing::LogRecorder log;
    Testing::TestGame t;
};

// Blue held into the pause and let go while the popup shows, or held on
// through it and let go once the round is back: either way the legs close.
TEST_F(HeldInput, AHoldIntoThePauseClosesTheLegsWhenItIsLetGo) {
    ASSERT_TRUE(TapWhenReady("TOSAcceptButton"));
    for (bool letGoInThePause : {true, false}) {
        SCOPED_TRACE(letGoInThePause ? "let go in the pause" : "let go after the resume");
        ASSERT_TRUE(StartOnePlayerMatch());
        Key(SDLK_l, true);
        t.Step(12);
        ASSERT_TRUE(Opening(Side::Right));
        TapKey(SDLK_ESCAPE);
        ASSERT_TRUE(StepUntil([&] { return Hears("PauseResumeButton"); }));
        t.Step(20);
        if (letGoInThePause) Key(SDLK_l, false);
        t.Step(30);
        TapKey(SDLK_ESCAPE);
        ASSERT_TRUE(InRound());
        t.StepGameMs(300);
        EXPECT_EQ(Opening(Side::Right), !letGoInThePause) << "a hold on through the pause still holds";
        if (!letGoInThePause) Key(SDLK_l, false);
        t.StepGameMs(1100);
        EXPECT_FALSE(Opening(Side::Right));
        // Out to the menu for the next case.
        TapKey(SDLK_ESCAPE);
        ASSERT_TRUE(TapWhenReady("PauseMainButton"));
        ASSERT_TRUE(TapWhenReady("InterstitialCloseButton"));
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(HeldInput, AnEscapeWhileThePausePopupComesInResumesOnceItIsUp) {
    ASSERT_TRUE(TapWhenReady("TOSAcceptButton"));
    ASSERT_TRUE(StartOnePlayerMatch());
    TapKey(SDLK_p);
    t.Step(24);  // about half a second after P, as the popup comes in
    ASSERT_FALSE(Engine::UIInput::Get().keyboardEnabled);
    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(StepUntil([&] { return LastGPSM() == "GPSM: PauseState"; }));
    // No more keys: the Escape kept while the popup came in resumes the round.
    EXPECT_TRUE(InRound());
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// "Wrestle" hides and the wrestlers go at once; a head down, or a pause,
// before the HUD is up still goes on: to the next round, or to the pause
// popup and back.
TEST_F(HeldInput, AScoreOrAPauseWhileTheHudIsStillComingInGoesOn) {
    ASSERT_TRUE(TapWhenReady("TOSAcceptButton"));
    ASSERT_TRUE(TapWhenReady("MainOnePlayerButton"));
    ASSERT_TRUE(TapWhenReady("WelcomeOkayButton"));
    for (bool score : {true, false}) {
        SCOPED_TRACE(score ? "score" : "pause");
        ASSERT_TRUE(StepUntil([&] { return Hears("BluePlayerButton"); }));
        t.Step(10);
        TapKey(SDLK_l);
        ASSERT_TRUE(StepUntil([&] { return LastGPSM() == "GPSM: IdleState"; }));
        t.Step(4);  // the HUD is coming in
        ASSERT_FALSE(Engine::UIInput::Get().FindButton("PauseResumeButton"));
        if (score) {
            Chars().BlueScoresCallback();
            ASSERT_TRUE(StepUntil([&] { return LastGPSM() == "GPSM: BlueButtonState"; }));
        } else {
            TapKey(SDLK_p);
            ASSERT_TRUE(TapWhenReady("PauseResumeButton"));
            EXPECT_TRUE(InRound());
        }
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// A score leaves the bot waiting for the human until the next model hookup;
// every match brings the wrestlers' model up again, so a match after a
// return to the menu starts with a moving bot.
TEST_F(HeldInput, TheBotMovesByItselfInTheFirstRoundOfALaterMatch) {
    ASSERT_TRUE(TapWhenReady("TOSAcceptButton"));
    for (int match = 0; match < 2; ++match) {
        SCOPED_TRACE("match " + std::to_string(match + 1));
        ASSERT_TRUE(StartOnePlayerMatch());
        bool blackMoved = false;
        StepUntil([&] { return blackMoved = Opening(Side::Left); }, 3000);
        EXPECT_TRUE(blackMoved);
        // A star for Blue, then out through the pause popup to the menu.
        Chars().BlueScoresCallback();
        ASSERT_TRUE(StepUntil([&] { return Hears("BluePlayerButton"); }));
        t.Step(10);
        TapKey(SDLK_l);
        ASSERT_TRUE(InRound());
        TapKey(SDLK_ESCAPE);
        ASSERT_TRUE(TapWhenReady("PauseMainButton"));
        ASSERT_TRUE(TapWhenReady("InterstitialCloseButton"));  // leaving a match shows an advert
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
