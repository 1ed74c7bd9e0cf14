/*
 * Creates the advert managers, the device tuner and the debug buttons, then connects them to
 * channels the caller supplies. Build first fills in each component's fields and wires the
 * listeners last. The two advert managers do not point at each other: the primary one raises
 * showAnotherAdGE and the secondary one shows its advert in answer.
 */
#include "scenes/ServiceLayers.h"

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "foundation/Events/PrivateChannel.h"
#include "foundation/Events/Wire.h"
#include "platform/Ads/DesktopMobileAds.h"
#include "platform/Ads/DesktopVideoAds.h"
#include "platform/Tuning/DesktopTuner.h"
#include "services/Debug/DebugButtons.h"

namespace Scenes {

using Core::Events::GameEvent;
using Core::Events::Wire;
using namespace Services;

namespace {

// Hands the channel straight back, so the check can stand inside a Wire() call and the error names
// the channel that is null.
const ServiceLayers::Channel& need(const ServiceLayers::Channel& channel, const char* name) {
    if (!channel) throw Engine::NullReferenceError(std::string("ServiceLayers: the ") + name + " channel is missing");
    return channel;
}

}  // namespace

ServiceLayers ServiceLayers::Build(Engine::Scene& scene, const Channels& channels, const Platforms& platforms,
                                   Engine::SceneObject* parent) {
    ServiceLayers layers;
    auto* root = scene.CreateObject("AdsAndTuning", parent);
    layers.interstitialReady = Engine::AssetDatabase::Instance().GetOrCreate<Core::Variables::BoolVariable>(
        "Ads/InterstitialReady");
    // GetOrCreate may return a variable that already exists, so a true left by an earlier build is
    // cleared here.
    layers.interstitialReady->Value = false;
    layers.interstitialAdShowedGE = Core::Events::PrivateChannel("AdsAndTuning/interstitialAdShowedGE");
    layers.showAnotherAdGE = Core::Events::PrivateChannel("AdsAndTuning/showAnotherAdGE");

    auto* primary = scene.CreateObject("PrimaryAdsManager", root)->AddComponent<PrimaryAdsManager>();
    // Turns the reference from its own constant to the shared variable set on the next line; both
    // lines are needed for the manager to use the flag that `layers` hands out.
    primary->_isterstitialAdReady.UseConstant = false;
    primary->_isterstitialAdReady.Variable = layers.interstitialReady;
    primary->_interstitialAdShowedGE = layers.interstitialAdShowedGE;
    primary->_showAnotherAdGE = layers.showAnotherAdGE;
    // A service passed in by the caller wins; the desktop one is only constructed when the pointer
    // is null. The video adverts and the tuner below follow the same rule.
    primary->_mobileAds = platforms.mobileAds ? platforms.mobileAds
                                              : std::make_shared<Platform::Ads::DesktopMobileAds>(scene);
    layers.primaryAds = primary;

    auto* secondary = scene.CreateObject("SecondaryAdsManager", root)->AddComponent<SecondaryAdsManager>();
    secondary->_videoAds = platforms.videoAds ? platforms.videoAds
                                              : std::make_shared<Platform::Ads::DesktopVideoAds>(scene);
    layers.secondaryAds = secondary;

    auto* tuner = scene.CreateObject("AndroidTuner", root)->AddComponent<AndroidTuner>();
    tuner->tuner = platforms.tuner ? platforms.tuner : std::make_shared<Platform::Tuning::DesktopTuner>();
    layers.tuner = tuner;

    AppDebugButtonCallbacks* debug = DebugButtons::Build(scene);
    // Copied without a check because need() tests the same channel further down, so a null here
    // never gets past Build. The two rate-us channels have no such test and get a private channel
    // instead.
    debug->_showInterstitialGE = channels.showInterstitialGE;
    debug->_readyRateGE = channels.prepareRateusGE ? channels.prepareRateusGE
                                                 : Core::Events::PrivateChannel(*debug, "_readyRateGE");
    debug->_showRateGE = channels.showRateusGE ? channels.showRateusGE
                                               : Core::Events::PrivateChannel(*debug, "_showRateGE");
    layers.debug = debug;

    Wire(need(channels.enableAdsGE, "enableAdsGE")).To(primary, &PrimaryAdsManager::EnableAdsCallback);
    Wire(need(channels.showInterstitialGE, "showInterstitialGE"))
        .To(primary, &PrimaryAdsManager::ShowInterstitialAdCallback);
    // No need() here: this channel was made above and cannot be missing through the caller.
    Wire(layers.showAnotherAdGE).To(secondary, &SecondaryAdsManager::ShowAd);
    Wire(need(channels.startSecondAdsGE, "startSecondAdsGE")).To(secondary, &SecondaryAdsManager::Startup);
    Wire(need(channels.startTuningGE, "startTuningGE")).To(tuner, &AndroidTuner::StartCallback);
    return layers;
}

}  // namespace Scenes
