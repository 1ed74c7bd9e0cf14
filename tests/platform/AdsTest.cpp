// The desktop advert stand-ins: the full-screen card (countdown, close by
// mouse, touch or Escape, even with the game's UI input off; nothing reaches
// the game's buttons meanwhile) and the two networks answering by setting.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Game.h"
#include "engine/core/Time.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIGraphics.h"
#include "engine/ui/UIInput.h"
#include "platform/Ads/DesktopMobileAds.h"
#include "platform/Ads/DesktopVideoAds.h"
#include "platform/Ads/InterstitialCard.h"
#include "platform/PlatformSettings.h"
#include "tests/support/TestGame.h"

namespace {

using namespace Engine;
using Platform::Ads::InterstitialCard;

// Runs each test in its own game with one button over the whole screen beneath the card. That
// button answers to pointer, finger and the L key, so any input that leaks past the card raises
// gameClicks, while closed counts the runs of the callback handed over by Show().
class Card : public ::testing::Test {
protected:
    Testing::TestGame t;
    UIButton* game = nullptr;  // a game button under the card, covering the screen
    int gameClicks = 0;
    int closed = 0;

    void SetUp() override {
        auto* o = t.scene().CreateObject("GameCanvas");
        o->AddComponent<Canvas>();
        o->AddComponent<RectTransform>()->Stretch();
        auto* b = t.scene().CreateObject("GameButton", o);
        b->AddComponent<RectTransform>()->Stretch();
        game = b->AddComponent<UIButton>();
        // The shortcut lets one counter, gameClicks, catch leaked keys as well as leaked presses.
        game->shortcutKeys = {SDLK_l};
        game->OnClick += [this] { ++gameClicks; };
        t.Step();
    }
    // Each card shown through here reports to the same counter, so a test that shows several has
    // to reset closed between them or give the later card a callback of its own.
    InterstitialCard* Show() {
        return InterstitialCard::Show(t.scene(), "Ad network 1", "unit", [this] { ++closed; });
    }
    // Posts one event and runs one frame, so the game has handled it when the caller looks and a
    // press and its release fall in different frames. The finger number is the same on down and
    // up, which makes the two one touch; mouse and key events carry it as well.
    void Post(InputEventType type, Vec2 at = {}, SDL_Keycode key = SDLK_UNKNOWN) {
        InputEvent e;
        e.type = type;
        e.x = at.x;
        e.y = at.y;
        e.key = key;
        e.finger = 5;
        t.game().PostInput(e);
        t.Step();
    }
    // The lookup works only while the close button is up, so call this after the countdown.
    // ASSERT_NE cannot be used in a function that returns a value, hence the plain check and the
    // early return of the origin, which keeps a missing button from being dereferenced.
    Vec2 CloseButtonCentre() {
        UIButton* b = UIInput::Get().FindButton(InterstitialCard::kCloseButtonName);
        EXPECT_NE(b, nullptr);
        if (!b) return {};
        Rect r = b->GetComponent<RectTransform>()->ScreenRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    // Steps frames until the real clock has moved on by ms, whatever the time scale is. The target
    // is fixed at the start, so the wait may run over by part of a frame; zero steps no frame at
    // all.
    void StepRealMs(int64_t ms) {
        const int64_t until = Time::RealTimeMs() + ms;
        while (Time::RealTimeMs() < until) t.Step();
    }
};

TEST_F(Card, CountsDownThreeSecondsOfRealTimeBeforeTheCloseButtonAppears) {
    // After two real seconds 3.2 game seconds have gone by, so a countdown on game time would
    // already read 0 where the list below expects 1.
    Time::SetTimeScale(1.6f);  // game time runs faster; the countdown does not
    InterstitialCard* card = Show();
    std::vector<int> seen{card->SecondsLeft()};
    for (int i = 0; i < 3; ++i) {
        // Looked up at 3, 2 and 1 seconds left, before each wait, so a button that comes up early
        // fails here.
        EXPECT_EQ(UIInput::Get().FindButton(InterstitialCard::kCloseButtonName), nullptr);
        StepRealMs(1000);
        seen.push_back(card->SecondsLeft());
    }
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1, 0}));
    // The count may read 0 a frame before the button can be found, so one more frame is allowed.
    t.Step();
    EXPECT_NE(UIInput::Get().FindButton(InterstitialCard::kCloseButtonName), nullptr);
    // Running out only offers the button; the card does not close by itself.
    EXPECT_EQ(closed, 0);
}

TEST_F(Card, ClosesByMouseTouchOrEscapeAlsoWithTheGamesInputSwitchedOff) {
    struct Case {
        const char* name;
        int how;  // 0 mouse, 1 finger, 2 Escape
        bool gameInputOff;
    } cases[] = {{"mouse", 0, false}, {"finger", 1, false}, {"Escape", 2, false},
                 {"mouse, input off", 0, true}, {"finger, input off", 1, true}, {"Escape, input off", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All six cases share one game and one counter, so the count starts again for each and the
        // previous card has to be gone by then.
        closed = 0;
        // Switched before the card is shown, so in the last three cases it comes up with the
        // game's input already off and still has to take its own.
        UIInput::Get().SetAllEnabled(!c.gameInputOff);
        InterstitialCard* card = Show();
        StepRealMs(InterstitialCard::kCountdownMs);
        t.Step();
        ASSERT_TRUE(card->CanClose());
        const Vec2 at = CloseButtonCentre();
        if (c.how == 0) {
            Post(InputEventType::PointerDown, at);
            Post(InputEventType::PointerUp, at);
        } else if (c.how == 1) {
            Post(InputEventType::FingerDown, at);
            Post(InputEventType::FingerUp, at);
        } else {
            Post(InputEventType::KeyDown, {}, SDLK_ESCAPE);
            Post(InputEventType::KeyUp, {}, SDLK_ESCAPE);
        }
        EXPECT_EQ(closed, 1);
        // The callback has run by the time the release is handled, but the canvas is expected to
        // be gone only after a further frame.
        t.Step();
        EXPECT_EQ(t.scene().Find(InterstitialCard::kCanvasName), nullptr);
        EXPECT_EQ(UIInput::Get().mouseEnabled, !c.gameInputOff);  // the game's switch is left as it was
    }
    // The last three cases leave the switch off, and it belongs to the shared UIInput.
    UIInput::Get().SetAllEnabled(true);
}

TEST_F(Card, WhileItShowsTheGamesButtonsHearNeitherPointerNorKeys) {
    Show();
    // The wait at the end of the first pass brings the close button up, so the second pass repeats
    // the same input with it on screen. Both points lie on the game button, which covers
    // everything, and neither may hit the close button, as closed must still be 0 afterwards.
    for (int phase = 0; phase < 2; ++phase) {  // during the countdown, then with the close button up
        Post(InputEventType::PointerDown, {200, 600});
        Post(InputEventType::PointerUp, {200, 600});
        Post(InputEventType::FingerDown, {640, 360});
        Post(InputEventType::FingerUp, {640, 360});
        Post(InputEventType::KeyDown, {}, SDLK_l);
        // Asked while the key is held: a shortcut that only put the button into its pressed state
        // would not show in the click count.
        EXPECT_FALSE(game->IsPressed());
        Post(InputEventType::KeyUp, {}, SDLK_l);
        StepRealMs(InterstitialCard::kCountdownMs);
    }
    EXPECT_EQ(gameClicks, 0);
    EXPECT_EQ(closed, 0);

    const Vec2 at = CloseButtonCentre();
    Post(InputEventType::PointerDown, at);
    Post(InputEventType::PointerUp, at);
    ASSERT_EQ(closed, 1);
    // The same key gets through once the card is closed, which proves that the zero above came
    // from the card and not from a dead shortcut.
    Post(InputEventType::KeyDown, {}, SDLK_l);
    Post(InputEventType::KeyUp, {}, SDLK_l);
    EXPECT_EQ(gameClicks, 1);
}

// A closed card is put up again for the next advert: it must start over
// (countdown, close button, its own unit and callback), not carry the last one.
TEST_F(Card, TheNextShowStartsTheKeptCardOverForItsOwnAdvert) {
    InterstitialCard* first = Show();
    StepRealMs(InterstitialCard::kCountdownMs);
    t.Step();
    // Closed by a direct call, since the ways of closing by input have their own test. The step
    // after it lets the canvas drop out of the scene's lookup.
    first->Close();
    t.Step();
    ASSERT_EQ(t.scene().Find(InterstitialCard::kCanvasName), nullptr);

    int secondClosed = 0;
    // A counter of its own tells the two callbacks apart: a card that kept the old one would raise
    // closed instead.
    InterstitialCard* second =
        InterstitialCard::Show(t.scene(), "Ad network 2", "unit-b", [&secondClosed] { ++secondClosed; });
    t.Step();
    EXPECT_EQ(second, first);  // no new objects for a new advert
    EXPECT_EQ(t.scene().Find(InterstitialCard::kCanvasName), &second->Object());
    EXPECT_FALSE(second->IsClosed());
    EXPECT_EQ(second->SecondsLeft(), 3);
    EXPECT_EQ(UIInput::Get().FindButton(InterstitialCard::kCloseButtonName), nullptr);
    int footers = 0;
    // Both units contain "unit", so a label left from the first advert would either be counted as
    // a second footer or fail the text comparison. The bytes C2 B7 are the UTF-8 form of the
    // middle dot.
    for (UIText* text : t.scene().ComponentsOfType<UIText>())
        if (text->text.find("unit") != std::string::npos) {
            ++footers;
            EXPECT_EQ(text->text, "Ad network 2 \xC2\xB7 unit-b \xC2\xB7 nothing reaches the network");
        }
    EXPECT_EQ(footers, 1);

    Post(InputEventType::KeyDown, {}, SDLK_l);  // still swallowed while the second advert shows
    Post(InputEventType::KeyUp, {}, SDLK_l);
    StepRealMs(InterstitialCard::kCountdownMs);
    t.Step();
    Post(InputEventType::KeyDown, {}, SDLK_ESCAPE);
    Post(InputEventType::KeyUp, {}, SDLK_ESCAPE);
    EXPECT_EQ(secondClosed, 1);
    EXPECT_EQ(closed, 1);  // the first advert's callback ran once, on its own close
    EXPECT_EQ(gameClicks, 0);
}

// What each network answers, by the "interstitial" setting.
TEST(DesktopAds, TheFirstNetworkLoadsOnTheNextFrameAndItsInterstitialClosesThroughTheCard) {
    struct Case {
        const char* setting;
        bool loads;
    } cases[] = {{"load", true}, {"fail", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        Testing::TestGame t;
        Platform::PlatformSettings settings;
        settings.interstitial = c.setting;
        // The settings are static, so they are in place before the load is asked for.
        Platform::PlatformSettings::Set(settings);
        Platform::Ads::DesktopMobileAds ads(t.scene());
        std::shared_ptr<Platform::Ads::IInterstitialAd> ad;
        std::optional<Platform::Ads::AdError> error;
        bool answered = false;
        ads.LoadInterstitial("unit", {}, [&](auto a, auto e) {
            ad = a;
            error = e;
            answered = true;
        });
        // The answer may not come from inside the call itself, so a caller can finish its own
        // setup first.
        EXPECT_FALSE(answered);
        t.Step(2);
        ASSERT_TRUE(answered);
        // Put back only once the answer is in, so the case does not depend on when the setting is
        // read.
        Platform::PlatformSettings::Set({});
        if (!c.loads) {
            // A failed load answers with no advert and an error; the two are checked together
            // because the callback is handed both.
            EXPECT_FALSE(ad);
            ASSERT_TRUE(error);
            EXPECT_EQ(error->code, Platform::Ads::DesktopMobileAds::kNoFillCode);
            continue;
        }
        ASSERT_TRUE(ad);
        int closedEvents = 0;
        ad->OnAdFullScreenContentClosed += [&] { ++closedEvents; };
        ASSERT_TRUE(ad->CanShowAd());
        ad->Show();
        EXPECT_FALSE(ad->CanShowAd());  // once
        // Looked up without stepping a frame, so the card has to be in the scene when Show()
        // returns. Closing it must then raise the advert's event within the call, as no frame runs
        // before the count is checked.
        auto* card = t.scene().Find(InterstitialCard::kCanvasName)->GetComponent<InterstitialCard>();
        card->Close();
        EXPECT_EQ(closedEvents, 1);
    }
}

// Each load answers with an interstitial that acts new: showable once, heard
// only by its own listeners, whether or not the last one is still held.
TEST(DesktopAds, EveryLoadAnswersWithAnInterstitialThatActsNew) {
    Testing::TestGame t;
    Platform::Ads::DesktopMobileAds ads(t.scene());
    // The callback writes to a local by reference, so the two frames have to bring the answer
    // before the function returns. The returned pointer is then the only hold this test has on the
    // advert.
    auto load = [&] {
        std::shared_ptr<Platform::Ads::IInterstitialAd> ad;
        ads.LoadInterstitial("unit", {}, [&](auto a, auto) { ad = a; });
        t.Step(2);
        return ad;
    };
    auto showAndClose = [&](Platform::Ads::IInterstitialAd& ad) {
        ad.Show();
        t.scene().Find(InterstitialCard::kCanvasName)->GetComponent<InterstitialCard>()->Close();
        // Lets the closed card leave the scene before the next advert is shown.
        t.Step();
    };
    int firstHeard = 0;
    auto first = load();
    ASSERT_TRUE(first);
    first->OnAdFullScreenContentClosed += [&] { ++firstHeard; };
    showAndClose(*first);
    first->Destroy();
    // Kept as an address to compare with only; it is not dereferenced after the reset below.
    const Platform::Ads::IInterstitialAd* firstObject = first.get();
    first.reset();  // let go, as the advert manager does before it loads again

    // The order matters: the first pass needs the first advert let go, and at its end its own
    // pointer goes out of scope, so the second pass again starts with nothing held.
    for (bool keepTheLastOne : {false, true}) {
        SCOPED_TRACE(keepTheLastOne ? "the last one still held" : "the last one let go");
        auto ad = load();
        ASSERT_TRUE(ad);
        if (!keepTheLastOne) {
            EXPECT_EQ(ad.get(), firstObject);  // the let-go one, started over
        }
        EXPECT_TRUE(ad->CanShowAd());
        int heard = 0;
        ad->OnAdFullScreenContentClosed += [&] { ++heard; };
        showAndClose(*ad);
        EXPECT_EQ(heard, 1);
        // The reused object once carried the first listener. Had it survived the restart, this
        // count would now be 2.
        EXPECT_EQ(firstHeard, 1);
        EXPECT_FALSE(ad->CanShowAd());
        if (keepTheLastOne) {
            // With ad still held, the load has to answer with another object, or making it
            // showable again would change the advert its holder already showed.
            auto next = load();
            EXPECT_NE(next, ad);
            EXPECT_FALSE(ad->CanShowAd());  // the held one is still the shown one
            EXPECT_TRUE(next->CanShowAd());
        }
        ad->Destroy();
    }
}

// Writes each callback down as one line of text, so a single vector comparison checks which calls
// came, for which unit, how often and in what order. Error codes and messages are left out.
class Heard : public Platform::Ads::IVideoAdsListener {
public:
    std::vector<std::string> events;
    void OnInitializationComplete() override { events.push_back("initialised"); }
    void OnAdLoaded(const std::string& unit) override { events.push_back("loaded " + unit); }
    void OnAdFailedToLoad(const std::string& unit, Platform::Ads::VideoAdsLoadError, const std::string&) override {
        events.push_back("load failed " + unit);
    }
    void OnShowFailure(const std::string& unit, Platform::Ads::VideoAdsShowError, const std::string&) override {
        events.push_back("show failed " + unit);
    }
    void OnShowStart(const std::string& unit) override { events.push_back("show start " + unit); }
    void OnShowComplete(const std::string& unit, Platform::Ads::VideoAdsShowCompletionState) override {
        events.push_back("show complete " + unit);
    }
};

TEST(DesktopAds, TheSecondNetworkShowsALoadedUnitOnceAsTheCard) {
    Testing::TestGame t;
    Platform::Ads::DesktopVideoAds ads(t.scene());
    auto heard = std::make_shared<Heard>();
    ads.Initialize("game", false, heard);
    EXPECT_FALSE(ads.IsInitialized());
    // Both initialising and loading are given two frames to answer; the check before this step
    // shows that the first is not done within its call.
    t.Step(2);
    EXPECT_TRUE(ads.IsInitialized());
    ads.Load("video", heard);
    t.Step(2);
    ads.Show("video", heard);
    t.scene().Find(InterstitialCard::kCanvasName)->GetComponent<InterstitialCard>()->Close();
    // No frame runs between these calls and the comparison, so start, completion and the refusal
    // of the spent unit all have to be reported at once.
    ads.Show("video", heard);  // never reloaded
    EXPECT_EQ(heard->events, (std::vector<std::string>{"initialised", "loaded video", "show start video",
                                                       "show complete video", "show failed video"}));
}

}  // namespace
