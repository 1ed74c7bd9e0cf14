// The advert managers, the tuner and the debug callbacks on the flows'
// channels, over the desktop stand-ins: an interstitial after each request
// while adverts load, the second network asked instead when they fail.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/UIInput.h"
#include "platform/Ads/InterstitialCard.h"
#include "platform/PlatformSettings.h"
#include "scenes/ServiceLayers.h"
#include "tests/support/TestGame.h"

namespace {

using Platform::Ads::InterstitialCard;

// Builds the service layers over channels of its own and brings them to the point where adverts
// have loaded or failed, as the constructor's argument decides. The tests then raise channels and
// watch the scene, the ready flag and the log.
struct Rig {
    Testing::TestGame t;
    Testing::LogRecorder log;
    Scenes::ServiceLayers::Channels channels{std::make_shared<Core::Events::GameEvent>(),
                                             std::make_shared<Core::Events::GameEvent>(),
                                             std::make_shared<Core::Events::GameEvent>(),
                                             std::make_shared<Core::Events::GameEvent>(), nullptr, nullptr};
    Scenes::ServiceLayers layers;

    explicit Rig(const char* interstitial) {
        Platform::PlatformSettings settings;
        settings.interstitial = interstitial;
        // The settings are shared by the whole process, so they are in place before the layers are
        // built, and the destructor puts the defaults back for the next test.
        Platform::PlatformSettings::Set(settings);
        t.scene().BeginBuild();
        layers = Scenes::ServiceLayers::Build(t.scene(), channels);
        t.scene().EndBuild();
        // As the application's idle state does on entry.
        channels.enableAdsGE->Raise("IdleState");
        channels.startSecondAdsGE->Raise("IdleState");
        t.Step(3);
    }
    ~Rig() { Platform::PlatformSettings::Set({}); }
    bool CardShowing() { return t.scene().Find(InterstitialCard::kCanvasName) != nullptr; }
};

TEST(ServiceLayers, EachShowRequestPutsAnInterstitialUpAndTheNextLoadsWhenItCloses) {
    Rig rig("load");
    EXPECT_TRUE(rig.layers.interstitialReady->Value);
    // The second round can only show an advert that was loaded after the first one closed.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        rig.channels.showInterstitialGE->Raise("KillGameState");
        ASSERT_TRUE(rig.CardShowing());
        // The clock is virtual: real time moves with each Step, so this runs through the countdown
        // without waiting for it.
        const int64_t until = Engine::Time::RealTimeMs() + InterstitialCard::kCountdownMs;
        while (Engine::Time::RealTimeMs() <= until) rig.t.Step();
        ASSERT_TRUE(Engine::UIInput::Get().Tap(InterstitialCard::kCloseButtonName));
        // The flag is already down before a frame has run; the two frames after it remove the card
        // and load the next advert.
        EXPECT_FALSE(rig.layers.interstitialReady->Value);
        rig.t.Step(2);
        EXPECT_FALSE(rig.CardShowing());
        EXPECT_TRUE(rig.layers.interstitialReady->Value);
    }
    // That line comes from the second network, which must stay unasked while the first has
    // adverts.
    EXPECT_FALSE(rig.log.Contains("Showing Ad: "));

    rig.channels.startTuningGE->Raise("IdleState");
    // The tuner starts at the end of the frame, so its log line needs this step.
    rig.t.Step();
    EXPECT_TRUE(rig.log.Contains("Tuner started with code: Ok"));
}

TEST(ServiceLayers, WhenAdvertsFailToLoadARequestAsksTheSecondNetworkAndNothingShows) {
    Rig rig("fail");
    EXPECT_FALSE(rig.layers.interstitialReady->Value);
    EXPECT_TRUE(rig.log.Contains("Loading Ad: video"));
    rig.channels.showInterstitialGE->Raise("PlayAgainState");
    EXPECT_TRUE(rig.log.Contains("Showing Ad: video"));
    // Gives a card the time to appear before its absence is checked.
    rig.t.Step();
    EXPECT_FALSE(rig.CardShowing());

    rig.layers.debug->ShowInterstitialCallback();  // the debug button reaches the same request
    // One line is from the channel's request above, the other from the debug button.
    EXPECT_EQ(std::count(rig.log.infos.begin(), rig.log.infos.end(), "Showing Ad: video"), 2);
}

}  // namespace
