// The scene services of the game scene that stand on platform services: the
// two advert managers, the device tuner and the debug buttons, on the
// channels the flows raise.
//
//   Raised by                     Channel                   Heard by
//   application IdleState         enableAdsGE               PrimaryAdsManager.EnableAdsCallback
//   application IdleState         startSecondAdsGE          SecondaryAdsManager.Startup
//   KillGameState, PlayAgainState showInterstitialGE        PrimaryAdsManager.ShowInterstitialAdCallback
//   debug interstitial button     showInterstitialGE        (the same)
//   PrimaryAdsManager             showAnotherAdGE           SecondaryAdsManager.ShowAd
//   PrimaryAdsManager             interstitialAdShowedGE    (nobody yet; for the scene)
//   game IdleState                startTuningGE             AndroidTuner.StartCallback
//   debug ready-rate button       prepareRateusGE           (AndroidRateusState.RequestRateusCallback, wired by the flow)
//   debug show-rate button        showRateusGE              (game IdleState.ShowRateusCallback, wired by the flow)
//
// The advert-ready flag is the shared variable "Ads/InterstitialReady"
// (false at each build). The networks are the desktop stand-ins unless the
// caller hands others in. The debug buttons are drawn only with --debug
// (Services::DebugButtons::SetEnabled); their callbacks exist either way.
#pragma once
#include <memory>

#include "engine/core/Scene.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/Variables/BoolVariable.h"
#include "platform/Ads/MobileAds.h"
#include "platform/Ads/VideoAds.h"
#include "platform/Tuning/Tuner.h"
#include "services/Ads/PrimaryAdsManager.h"
#include "services/Ads/SecondaryAdsManager.h"
#include "services/Debug/AppDebugButtonCallbacks.h"
#include "services/Tuning/AndroidTuner.h"

namespace Scenes {

struct ServiceLayers {
    using Channel = std::shared_ptr<Core::Events::GameEvent>;

    // The flows' channels (each must exist; the two rate-us ones may be null,
    // then the debug rate buttons raise channels nobody hears).
    struct Channels {
        Channel enableAdsGE, startSecondAdsGE, showInterstitialGE, startTuningGE;
        Channel prepareRateusGE, showRateusGE;
    };
    // Platform services to use instead of the desktop ones (tests).
    struct Platforms {
        std::shared_ptr<Platform::Ads::IMobileAds> mobileAds;
        std::shared_ptr<Platform::Ads::IVideoAds> videoAds;
        std::shared_ptr<Platform::Tuning::ITuner> tuner;
    };

    Services::PrimaryAdsManager* primaryAds = nullptr;
    Services::SecondaryAdsManager* secondaryAds = nullptr;
    Services::AndroidTuner* tuner = nullptr;
    Services::AppDebugButtonCallbacks* debug = nullptr;
    std::shared_ptr<Core::Variables::BoolVariable> interstitialReady;
    Channel interstitialAdShowedGE, showAnotherAdGE;

    static ServiceLayers Build(Engine::Scene& scene, const Channels& channels, const Platforms& platforms = {},
                               Engine::SceneObject* parent = nullptr);
};

}  // namespace Scenes
