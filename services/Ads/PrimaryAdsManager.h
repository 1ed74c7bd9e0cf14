// Keeps one interstitial of the first advert network loaded and shows it on
// request; after each showing (closed, or failed to open) it loads the next.
// With nothing ready, a request raises the finished channel and then asks for
// another advert. Loads stop after the eleventh failure until the next enable.
//
//   request                      ready flag   what happens
//   ShowInterstitialAdCallback   false        raise _interstitialAdShowedGE, then _showAnotherAdGE
//                                true         showable: show it (the flag stays up until it closes)
//                                             not showable: "Interstitial ad is not ready yet.", flag down
//   closed / failed to open      -            flag down, raise _interstitialAdShowedGE, release, load again
//
// The game never waits for an advert; every failure is logged and clears the flag.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/Variables/BoolReference.h"
#include "platform/Ads/MobileAds.h"

namespace Services {

class PrimaryAdsManager : public Engine::Component {
public:
    static constexpr int32_t kMaxFailedLoads = 10;  // loads stop once the count is above this
    static constexpr const char* kKeyword = "free-mobile-two-players-casual-sports";

    // Scene-set: the shared advert-ready flag and the two channels.
    Core::Variables::BoolReference _isterstitialAdReady;
    std::shared_ptr<Core::Events::GameEvent> _interstitialAdShowedGE;
    std::shared_ptr<Core::Events::GameEvent> _showAnotherAdGE;
    Platform::Ads::InitializationStatus _initStatus;
    // Settings: the network's test unit (unused by the game) and the unit every load asks for.
    std::string _testInterstitialID = "test-interstitial-unit";
    std::string _genericInterstitialID = "grapple-fiesta-interstitial";
    std::shared_ptr<Platform::Ads::IInterstitialAd> _interstitialAd;
    int32_t _reloadFailBackCount = 0;
    // Scene-set: the network.
    std::shared_ptr<Platform::Ads::IMobileAds> _mobileAds;

    // Heard from the match's show-interstitial channel and the debug button.
    void ShowInterstitialAdCallback();
    // Heard from the application's advert-enable channel: reset, initialise, load.
    void EnableAdsCallback();
    // Releases the interstitial and clears the flag (no channel raises it).
    void DisableAdsCallback();

    bool Ready() const { return _isterstitialAdReady.Value(); }

    void OnDestroy() override;

private:
    // Every load asks with the same request, made with the component.
    Platform::Ads::AdRequest _request = Platform::Ads::AdRequest::Builder().AddKeyword(kKeyword).Build();

    void loadInterstitialAd();
    void loaded(std::shared_ptr<Platform::Ads::IInterstitialAd> ad, std::optional<Platform::Ads::AdError> error);
    void showInterstitialAd();
    void closed();
    void failedToOpen(const Platform::Ads::AdError& error);
    void release();
    void setReady(bool ready);
    void raise(const std::shared_ptr<Core::Events::GameEvent>& channel, const char* field);
    Platform::Ads::IMobileAds& network();

    Engine::Subscriptions _adSubscriptions;
};

}  // namespace Services
