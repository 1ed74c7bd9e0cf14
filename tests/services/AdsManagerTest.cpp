// The two advert managers on scripted networks: the primary's ready flag,
// counters, log lines and channels; the secondary's privacy metadata, which
// follows the player's consent answer, and its one load.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Preferences.h"
#include "foundation/Events/GameEventListener.h"
#include "foundation/Variables/BoolVariable.h"
#include "platform/Ads/ScriptedMobileAds.h"
#include "platform/Ads/ScriptedVideoAds.h"
#include "services/Ads/PrimaryAdsManager.h"
#include "services/Ads/SecondaryAdsManager.h"
#include "tests/support/TestGame.h"

namespace {

using Platform::Ads::ScriptedMobileAds;
using Platform::Ads::ScriptedVideoAds;
using Services::PrimaryAdsManager;
using Services::SecondaryAdsManager;
using Journal = std::vector<std::string>;

// The listeners made by heard() capture this rig's address, so a rig must stay where it was built.
// A copy would share the channels and the scripted network, yet its own journal would stay empty.
struct PrimaryRig {
    Testing::TestGame t;
    Testing::LogRecorder log;
    Journal journal;
    std::shared_ptr<ScriptedMobileAds> ads = std::make_shared<ScriptedMobileAds>();
    std::shared_ptr<Core::Variables::BoolVariable> ready = std::make_shared<Core::Variables::BoolVariable>();
    PrimaryAdsManager* manager = nullptr;

    // Nothing loads during construction: the network is attached last, and each test starts the
    // flow itself with EnableAdsCallback. With UseConstant off the manager writes its ready flag
    // to the shared variable, which is how the tests read it through ready.
    PrimaryRig() {
        manager = t.scene().CreateObject("PrimaryAdsManager")->AddComponent<PrimaryAdsManager>();
        manager->_isterstitialAdReady.UseConstant = false;
        manager->_isterstitialAdReady.Variable = ready;
        manager->_interstitialAdShowedGE = heard("finished");
        manager->_showAnotherAdGE = heard("another");
        manager->_mobileAds = ads;
    }
    // Makes a fresh channel with one listener that appends the entry to the journal at each raise.
    // As both channels write to the same journal, it records the order between them as well as the
    // number of raises.
    std::shared_ptr<Core::Events::GameEvent> heard(const std::string& entry) {
        auto channel = std::make_shared<Core::Events::GameEvent>();
        t.scene().BeginBuild();  // the listener registers once its channel is set
        auto* l = t.scene().CreateObject("Heard " + entry)->AddComponent<Core::Events::GameEventListener>();
        l->Event = channel;
        l->Response.Add([this, entry] { journal.push_back(entry); });
        t.scene().EndBuild();
        return channel;
    }
    // The newest interstitial, so after a reload this is the replacement and no longer the one
    // shown. It needs at least one successful load, since back() on an empty vector is undefined.
    Platform::Ads::ScriptedInterstitialAd& ad() { return *ads->ads.back(); }
};

TEST(PrimaryAdsManager, EnableLoadsOneInterstitialShowsItAndLoadsTheNextAfterItCloses) {
    PrimaryRig rig;
    // The scripted network answers within the call, so initialisation, the load request and its
    // loaded callback have all run by the next line, with no frame stepped.
    rig.manager->EnableAdsCallback();
    EXPECT_TRUE(rig.ads->raiseOnMainThread);
    EXPECT_EQ(rig.ads->initializations, 1);
    EXPECT_EQ(rig.manager->_initStatus.adapterStatusMap.at("ScriptedAdapter"), "Ready");
    ASSERT_EQ(rig.ads->loads.size(), 1u);
    EXPECT_EQ(rig.ads->loads[0].adUnitId, rig.manager->_genericInterstitialID);
    EXPECT_EQ(rig.ads->loads[0].keywords, std::vector<std::string>{"free-mobile-two-players-casual-sports"});
    EXPECT_TRUE(rig.ready->Value);
    EXPECT_EQ(rig.log.infos, (std::vector<std::string>{
                                 "Loading the interstitial ad.",
                                 "Interstitial ad loaded with response : { ResponseId: scripted-1, Adapter: ScriptedAdapter }"}));

    rig.manager->ShowInterstitialAdCallback();
    EXPECT_EQ(rig.ad().shows, 1);
    EXPECT_TRUE(rig.ready->Value);  // up until the advert closes
    EXPECT_TRUE(rig.journal.empty());
    EXPECT_TRUE(rig.log.Contains("Showing interstitial ad."));
}

// Closed and failed to open end the same way: flag down, finished raised,
// the old interstitial released, a new one loaded.
TEST(PrimaryAdsManager, ClosedOrFailedToOpenReleasesAndLoadsAgain) {
    // The flag fails chooses which event the advert reports and also whether its log line must be
    // an error: a close is logged as information, a failure to open as an error.
    struct Case {
        const char* name;
        bool fails;
        const char* line;
    } cases[] = {
        {"closed", false, "Interstitial Ad full screen content closed."},
        {"failed to open", true, "Interstitial ad failed to open full screen content with error : busy (code 7)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrimaryRig rig;
        rig.manager->EnableAdsCallback();
        rig.manager->ShowInterstitialAdCallback();
        // Holding a second pointer keeps the old advert alive once the manager lets go of it, so
        // its destroyed mark can be read and a late close sent to it.
        auto first = rig.ads->ads.back();
        // The probe samples the flag while the finished channel is being raised. Reading it after
        // Close returns would be too late, as the reload has by then put it up again. It starts
        // true so that a probe that is never called fails the test.
        bool readyWhenFinished = true;
        rig.t.scene().BeginBuild();
        auto* probe = rig.t.scene().CreateObject("Probe")->AddComponent<Core::Events::GameEventListener>();
        probe->Event = rig.manager->_interstitialAdShowedGE;
        probe->Response.Add([&] { readyWhenFinished = rig.ready->Value; });
        rig.t.scene().EndBuild();

        if (c.fails) first->FailToOpen({7, "busy"});
        else first->Close();
        EXPECT_TRUE(rig.log.Contains(c.line));
        EXPECT_EQ(rig.log.HasError(c.line), c.fails);
        EXPECT_FALSE(readyWhenFinished);
        EXPECT_EQ(rig.journal, Journal{"finished"});
        EXPECT_TRUE(first->destroyed);
        ASSERT_EQ(rig.ads->ads.size(), 2u);
        EXPECT_NE(rig.manager->_interstitialAd, first);
        EXPECT_TRUE(rig.ready->Value);

        first->Close();  // the released one is no longer heard
        EXPECT_EQ(rig.journal, Journal{"finished"});
    }
}

TEST(PrimaryAdsManager, NothingReadyRaisesFinishedThenAnotherAdvertAndShowsNothing) {
    PrimaryRig rig;
    rig.ads->fail = true;
    rig.manager->EnableAdsCallback();
    // One refused load counts as one failure. The count is what later stops loading once it passes
    // ten.
    EXPECT_EQ(rig.manager->_reloadFailBackCount, 1);
    EXPECT_FALSE(rig.ready->Value);
    EXPECT_TRUE(rig.log.HasError("interstitial ad failed to load an ad with error : No fill. (code 3)"));
    EXPECT_EQ(rig.ads->loads.size(), 1u);  // no retry

    rig.manager->ShowInterstitialAdCallback();
    // The order matters here: finished comes first, then the request for another advert. The show
    // itself starts no load, so the load count below stays at one.
    EXPECT_EQ(rig.journal, (Journal{"finished", "another"}));
    EXPECT_FALSE(rig.log.Contains("Showing interstitial ad."));
    EXPECT_EQ(rig.ads->loads.size(), 1u);
}

TEST(PrimaryAdsManager, AReadyFlagOverAnAdvertThatCannotShowLogsNotReadyAndDropsTheFlag) {
    PrimaryRig rig;
    rig.manager->EnableAdsCallback();
    // The load succeeded, so the flag is up, but the advert itself now refuses. This is a
    // different path from having nothing ready: it logs an error and raises neither channel.
    rig.ad().canShow = false;
    rig.manager->ShowInterstitialAdCallback();
    EXPECT_TRUE(rig.log.HasError("Interstitial ad is not ready yet."));
    EXPECT_FALSE(rig.ready->Value);
    EXPECT_EQ(rig.ad().shows, 0);
    EXPECT_TRUE(rig.journal.empty());
}

// Above ten failed loads the manager neither loads nor shows (and says
// nothing about it) until an enable resets the count.
TEST(PrimaryAdsManager, AfterElevenFailedLoadsNothingLoadsOrShowsUntilEnabledAgain) {
    // The two counts sit on either side of the limit: 10 still loads and shows, 11 does neither,
    // so the check is strictly above ten.
    struct Case {
        int count;
        bool loadsAndShows;
    } cases[] = {{10, true}, {11, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        PrimaryRig rig;
        rig.manager->EnableAdsCallback();
        auto held = rig.ads->ads.back();
        // The count is planted after the enable because enabling resets it to zero. At this point
        // an advert is held and the flag is up, so only the count can stop the show.
        rig.manager->_reloadFailBackCount = c.count;
        rig.log.Clear();

        rig.manager->ShowInterstitialAdCallback();
        EXPECT_EQ(held->shows, c.loadsAndShows ? 1 : 0);
        EXPECT_EQ(rig.ready->Value, c.loadsAndShows);
        EXPECT_FALSE(rig.log.Contains("not ready"));

        // With 10, closing brings a second load and the flag ends up raised. With 11 the advert
        // was never shown, but closing it still runs the handler, which leaves the loads at one
        // and the flag down.
        held->Close();  // the reload handler: loads only under the limit
        EXPECT_EQ(rig.ads->loads.size(), c.loadsAndShows ? 2u : 1u);
        EXPECT_EQ(rig.ready->Value, c.loadsAndShows);

        rig.manager->EnableAdsCallback();
        EXPECT_EQ(rig.manager->_reloadFailBackCount, 0);
        EXPECT_TRUE(rig.ready->Value);
    }
}

TEST(PrimaryAdsManager, DisableReleasesTheInterstitialAndDropsTheFlag) {
    PrimaryRig rig;
    rig.manager->EnableAdsCallback();
    auto held = rig.ads->ads.back();
    rig.manager->DisableAdsCallback();
    EXPECT_TRUE(held->destroyed);
    EXPECT_FALSE(rig.manager->_interstitialAd);
    EXPECT_FALSE(rig.ready->Value);
}

// The consent step's answer decides the privacy metadata.
TEST(SecondaryAdsManager, PrivacyMetadataFollowsTheConsentAnswer) {
    using Entry = ScriptedVideoAds::Entry;
    // Consent and nonbehavioral are always opposites, and a player who was never asked is treated
    // like one who declined.
    struct Case {
        const char* answer;  // null: never asked
        const char* consent;
        const char* nonbehavioral;
    } cases[] = {{"agree", "true", "false"}, {"decline", "false", "true"}, {nullptr, "false", "true"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "never asked");
        Testing::TestGame t;
        // Preferences outlive a single case, so the key is removed before and after each one.
        // Otherwise the never asked case would read the previous answer.
        Engine::Preferences::DeleteKey("ConsentAnswer");
        if (c.answer) Engine::Preferences::SetString("ConsentAnswer", c.answer);
        auto ads = std::make_shared<ScriptedVideoAds>();
        auto* manager = t.scene().CreateObject("SecondaryAdsManager")->AddComponent<SecondaryAdsManager>();
        manager->_videoAds = ads;
        manager->Startup();
        // Comparing the whole list fixes the order of the entries too. The useroveragelimit entry
        // is true whatever the answer.
        EXPECT_EQ(ads->metaData, (std::vector<Entry>{{"user", "nonbehavioral", c.nonbehavioral},
                                                     {"gdpr", "consent", c.consent},
                                                     {"pipl", "consent", c.consent},
                                                     {"privacy", "consent", c.consent},
                                                     {"privacy", "useroveragelimit", "true"}}));
        Engine::Preferences::DeleteKey("ConsentAnswer");
    }
}

TEST(SecondaryAdsManager, InitialisesOnceWhenSupportedThenLoadsTheUnitOfItsPlatform) {
    // The calls field is the complete list expected from Startup, so an empty one means neither an
    // initialisation nor a load.
    struct Case {
        const char* name;
        bool iOS, initialized, supported;
        std::vector<std::string> calls;
    } cases[] = {
        {"android", false, false, true, {"initialize 5512347 test", "load android-unit"}},
        {"iOS", true, false, true, {"initialize 5512347 test", "load ios-unit"}},
        {"already initialised", false, true, true, {}},
        {"not supported", false, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestGame t;
        Testing::LogRecorder log;
        auto ads = std::make_shared<ScriptedVideoAds>();
        ads->initialized = c.initialized;
        ads->supported = c.supported;
        auto* manager = t.scene().CreateObject("SecondaryAdsManager")->AddComponent<SecondaryAdsManager>();
        manager->_videoAds = ads;
        manager->_testMode = true;
        // The platform and both unit ids must be set before Startup, which picks the unit from
        // them. The game id is the same on either platform, and it is filled in even when
        // initialisation is skipped.
        manager->_runningOnIOS = c.iOS;
        manager->_androidAdUnitId = "android-unit";
        manager->_iOsAdUnitId = "ios-unit";
        manager->Startup();
        EXPECT_EQ(ads->calls, c.calls);
        EXPECT_EQ(manager->_gameId, "5512347");
        EXPECT_EQ(manager->_adUnitId, c.iOS ? "ios-unit" : "android-unit");
        EXPECT_EQ(log.Contains("Loading Ad: "), !c.calls.empty());

        // ShowAd passes the chosen unit to the network in all four cases, including those where
        // Startup made no calls.
        manager->ShowAd();
        EXPECT_EQ(ads->calls.back(), std::string("show ") + manager->_adUnitId);
        EXPECT_TRUE(log.Contains("Showing Ad: " + manager->_adUnitId));
    }
}

// The network holds the listener weakly: an initialisation that completes
// after the manager has gone reaches nobody.
TEST(SecondaryAdsManager, ALateInitialisationForAManagerThatHasGoneIsDropped) {
    Testing::TestGame t;
    auto ads = std::make_shared<ScriptedVideoAds>();
    // Holding the answer back keeps the initialisation pending, so the network still has its
    // listener when the manager goes.
    ads->holdInitialization = true;
    auto* manager = t.scene().CreateObject("SecondaryAdsManager")->AddComponent<SecondaryAdsManager>();
    manager->_videoAds = ads;
    manager->Startup();
    // An unset weak pointer also counts as expired, so without this check the last expectation
    // could pass with no listener ever registered.
    ASSERT_FALSE(ads->listener.expired());
    manager->DestroyObject();
    t.Step();
    // Expiry shows that no owning pointer to the listener is left, in the network or elsewhere.
    // The test's own manager pointer is raw and must not be used past the step.
    EXPECT_TRUE(ads->listener.expired());
}

}  // namespace
