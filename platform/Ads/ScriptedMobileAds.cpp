/*
 * Answers the first network's calls inside the call itself: a load is recorded, then its callback
 * gets either the set failure or a new interstitial, which is also kept so that a later Close or
 * FailToOpen can raise its event.
 */
#include "platform/Ads/ScriptedMobileAds.h"

namespace Platform::Ads {

void ScriptedInterstitialAd::Close() {
    auto self = shared_from_this();  // its handlers may let go of it
    if (!destroyed) OnAdFullScreenContentClosed();
}

void ScriptedInterstitialAd::FailToOpen(const AdError& error) {
    auto self = shared_from_this();
    if (!destroyed) OnAdFullScreenContentFailed(error);
}

void ScriptedMobileAds::Initialize(InitCallback completed) {
    ++initializations;
    if (completed) completed(InitializationStatus{{{"ScriptedAdapter", "Ready"}}});
}

void ScriptedMobileAds::LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                         LoadCallback completed) {
    loads.push_back({adUnitId, request.Keywords()});
    if (!completed) return;
    if (fail) {
        completed(nullptr, failure);
        return;
    }
    auto ad = std::make_shared<ScriptedInterstitialAd>();
    ad->adUnitId = adUnitId;
    // Failed loads count too: one failure and then a success gives "scripted-2".
    ad->info = {"scripted-" + std::to_string(loads.size()), "ScriptedAdapter"};
    ads.push_back(ad);
    completed(ad, std::nullopt);
}

}  // namespace Platform::Ads
