// The first advert network for tests: loads answer at once with an
// interstitial or the set failure; interstitials record their shows and are
// closed, or fail to open, when the test says so.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Ads/MobileAds.h"

namespace Platform::Ads {

class ScriptedInterstitialAd : public IInterstitialAd, public std::enable_shared_from_this<ScriptedInterstitialAd> {
public:
    std::string adUnitId;
    ResponseInfo info;
    bool canShow = true;
    int shows = 0;
    bool destroyed = false;

    bool CanShowAd() const override { return canShow && !destroyed; }
    void Show() override { ++shows; }
    void Destroy() override { destroyed = true; }
    ResponseInfo GetResponseInfo() const override { return info; }

    // The player closes the advert; or it cannot open.
    void Close();
    void FailToOpen(const AdError& error);
};

class ScriptedMobileAds : public IMobileAds {
public:
    bool fail = false;  // loads fail with `failure`
    AdError failure{3, "No fill."};

    // What the game asked for.
    bool raiseOnMainThread = false;
    int initializations = 0;
    struct Load {
        std::string adUnitId;
        std::vector<std::string> keywords;
    };
    std::vector<Load> loads;
    std::vector<std::shared_ptr<ScriptedInterstitialAd>> ads;  // every interstitial handed out

    void SetRaiseAdEventsOnMainThread(bool onMainThread) override { raiseOnMainThread = onMainThread; }
    void Initialize(InitCallback completed) override;
    void LoadInterstitial(const std::string& adUnitId, const AdRequest& request, LoadCallback completed) override;
};

}  // namespace Platform::Ads
