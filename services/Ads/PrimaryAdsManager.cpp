/*
 * Takes one interstitial at a time through load, show and release. Enabling asks for a load whose
 * result arrives in loaded(), which raises the ready flag, keeps the advert and subscribes to its
 * closing and failure events. Either event reports the end of the showing, releases the advert and
 * asks for the next. One pointer and one set of subscriptions serve the current advert, so each
 * load begins with release(). The failure count gates both loading and showing.
 */
#include "services/Ads/PrimaryAdsManager.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace Services {

using Engine::Log;
using Platform::Ads::AdError;
using Platform::Ads::IInterstitialAd;

namespace {
// A fixed line becomes a string only when the log is read by someone.
void info(const char* line) {
    if (Log::Wanted(Engine::LogLevel::Info)) Log::Info(std::string(line));
}
}  // namespace

void PrimaryAdsManager::EnableAdsCallback() {
    _reloadFailBackCount = 0;
    release();
    auto& ads = network();
    // Asked for before anything starts, because the handlers write this component's fields without
    // a lock.
    ads.SetRaiseAdEventsOnMainThread(true);
    Engine::Ref<PrimaryAdsManager> self(this);
    ads.Initialize([self](const Platform::Ads::InitializationStatus& status) {
        if (self) self->_initStatus = status;
    });
    loadInterstitialAd();  // without waiting for the initialisation
}

void PrimaryAdsManager::DisableAdsCallback() {
    release();
    setReady(false);
}

void PrimaryAdsManager::loadInterstitialAd() {
    // In this class only EnableAdsCallback zeroes the count; a successful load leaves it alone, so
    // failures add up across adverts. At 10 a load is still asked for; if it fails, the count
    // becomes 11 and the next call stops here.
    if (_reloadFailBackCount > kMaxFailedLoads) {
        setReady(false);
        return;
    }
    release();
    info("Loading the interstitial ad.");
    Engine::Ref<PrimaryAdsManager> self(this);
    network().LoadInterstitial(_genericInterstitialID, _request,
                               [self](std::shared_ptr<IInterstitialAd> ad, std::optional<AdError> error) {
                                   if (self) self->loaded(std::move(ad), std::move(error));
                               });
}

void PrimaryAdsManager::loaded(std::shared_ptr<IInterstitialAd> ad, std::optional<AdError> error) {
    if (error || !ad) {
        ++_reloadFailBackCount;
        Log::Error("interstitial ad failed to load an ad with error : " +
                   (error ? error->ToString() : std::string("no interstitial")));
        return;  // no retry: the next enable or reload tries again
    }
    setReady(true);
    // Reads the advert before the move below, which leaves the parameter empty.
    if (Log::Wanted(Engine::LogLevel::Info))
        Log::Info("Interstitial ad loaded with response : " + ad->GetResponseInfo().ToString());
    _interstitialAd = std::move(ad);
    _adSubscriptions.Add(_interstitialAd, _interstitialAd->OnAdFullScreenContentClosed,
                         Engine::Bind(this, &PrimaryAdsManager::closed));
    _adSubscriptions.Add(_interstitialAd, _interstitialAd->OnAdFullScreenContentFailed,
                         Engine::Bind(this, &PrimaryAdsManager::failedToOpen));
}

void PrimaryAdsManager::ShowInterstitialAdCallback() {
    if (Ready()) {
        showInterstitialAd();
        return;
    }
    raise(_interstitialAdShowedGE, "_interstitialAdShowedGE");
    raise(_showAnotherAdGE, "_showAnotherAdGE");
}

void PrimaryAdsManager::showInterstitialAd() {
    const bool underLimit = _reloadFailBackCount <= kMaxFailedLoads;
    if (underLimit && _interstitialAd && _interstitialAd->CanShowAd()) {
        info("Showing interstitial ad.");
        _interstitialAd->Show();
        return;
    }
    // Past the failure limit the flag is lowered without this log line.
    if (underLimit) Log::Error("Interstitial ad is not ready yet.");
    setReady(false);
}

void PrimaryAdsManager::closed() {
    info("Interstitial Ad full screen content closed.");
    // Lowered before the channel is raised, so a listener that requests an advert during the raise
    // takes the branch for nothing ready.
    setReady(false);
    raise(_interstitialAdShowedGE, "_interstitialAdShowedGE");
    release();
    loadInterstitialAd();
}

void PrimaryAdsManager::failedToOpen(const AdError& error) {
    Log::Error("Interstitial ad failed to open full screen content with error : " + error.ToString());
    setReady(false);
    raise(_interstitialAdShowedGE, "_interstitialAdShowedGE");
    release();
    loadInterstitialAd();
}

void PrimaryAdsManager::release() {
    // Unsubscribed first, so an event raised during Destroy cannot reach closed() and start
    // another load. Calling release() again is harmless, as the pointer is already null.
    _adSubscriptions.Clear();
    if (_interstitialAd) _interstitialAd->Destroy();
    _interstitialAd = nullptr;
}

void PrimaryAdsManager::OnDestroy() { release(); }

// A flag with no shared variable behind it lives in the component.
void PrimaryAdsManager::setReady(bool ready) {
    if (_isterstitialAdReady.UseConstant) _isterstitialAdReady.ConstantValue = ready;
    else if (_isterstitialAdReady.Variable) _isterstitialAdReady.Variable->Value = ready;
    else throw Engine::NullReferenceError(Name() + ": _isterstitialAdReady points at no variable");
}

void PrimaryAdsManager::raise(const std::shared_ptr<Core::Events::GameEvent>& channel, const char* field) {
    // An unset channel throws instead of being skipped, so the caller's remaining steps do not
    // run.
    if (!channel) throw Engine::NullReferenceError(Name() + ": " + field + " is not set in the scene");
    channel->Raise(Name());
}

Platform::Ads::IMobileAds& PrimaryAdsManager::network() {
    if (!_mobileAds) throw Engine::NullReferenceError(Name() + ": _mobileAds is not set in the scene");
    return *_mobileAds;
}

}  // namespace Services
