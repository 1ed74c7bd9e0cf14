// The first advert network on the desktop. Nothing reaches the network:
// initialising reports one ready adapter; a load completes on the next frame
// with an interstitial or a "no fill" error, as the platform settings'
// "interstitial" field says ("load" or "fail"); showing puts the
// InterstitialCard on screen, and closing it raises the closed event.
#pragma once
#include <memory>

#include "engine/core/Scene.h"
#include "platform/Ads/MobileAds.h"

namespace Platform::Ads {

class DesktopMobileAds : public IMobileAds {
public:
    static constexpr const char* kNetworkName = "Ad network 1";
    static constexpr int kNoFillCode = 3;

    // Shows its adverts in `scene`, which must outlive it (the scene owns the managers that hold it).
    explicit DesktopMobileAds(Engine::Scene& scene) : _scene(scene) {}

    void SetRaiseAdEventsOnMainThread(bool onMainThread) override { _mainThread = onMainThread; }
    void Initialize(InitCallback completed) override;
    void LoadInterstitial(const std::string& adUnitId, const AdRequest& request, LoadCallback completed) override;

private:
    Engine::Scene& _scene;
    bool _mainThread = false;  // the desktop raises everything on the main thread either way
    int _loads = 0;
    std::shared_ptr<IInterstitialAd> _kept;  // the interstitial of the last load
};

}  // namespace Platform::Ads
