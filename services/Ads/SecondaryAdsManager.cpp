#include "services/Ads/SecondaryAdsManager.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace Services {

using Platform::Ads::IVideoAdsListener;
using Platform::Ads::MetaData;

// What the network holds on to (weakly): it forwards to the manager and goes
// with it, so a late event for a manager that has gone is dropped.
class SecondaryAdsManager::Listener : public IVideoAdsListener {
public:
    explicit Listener(SecondaryAdsManager& owner) : _owner(owner) {}
    void OnInitializationComplete() override { _owner.OnInitializationComplete(); }

private:
    SecondaryAdsManager& _owner;
};

void SecondaryAdsManager::Startup() {
    const bool agreed = Engine::Preferences::GetString(kConsentKey) == "agree";
    const std::string consent = agreed ? "true" : "false";
    setMetaData("user", "nonbehavioral", agreed ? "false" : "true");
    setMetaData("gdpr", "consent", consent);
    setMetaData("pipl", "consent", consent);
    setMetaData("privacy", "consent", consent);
    setMetaData("privacy", "useroveragelimit", "true");
    // Picked before initialising: a network that completes its initialisation
    // inside the call loads at once, and must load this unit, not an empty one.
    _adUnitId = _runningOnIOS ? _iOsAdUnitId : _androidAdUnitId;
    InitializeAds();
}

void SecondaryAdsManager::setMetaData(const char* category, const char* key, const std::string& value) {
    MetaData data(category);
    data.Set(key, value);
    network().SetMetaData(data);
}

void SecondaryAdsManager::InitializeAds() {
    _gameId = kAndroidGameId;
    auto& ads = network();
    if (!_listener) _listener = std::make_shared<Listener>(*this);
    if (!ads.IsInitialized() && ads.IsSupported()) ads.Initialize(_gameId, _testMode, _listener);
}

void SecondaryAdsManager::LoadAd() {
    Engine::Log::Info("Loading Ad: " + _adUnitId);
    if (!_listener) _listener = std::make_shared<Listener>(*this);
    network().Load(_adUnitId, _listener);
}

void SecondaryAdsManager::ShowAd() {
    Engine::Log::Info("Showing Ad: " + _adUnitId);
    if (!_listener) _listener = std::make_shared<Listener>(*this);
    network().Show(_adUnitId, _listener);
}

Platform::Ads::IVideoAds& SecondaryAdsManager::network() {
    if (!_videoAds) throw Engine::NullReferenceError(Name() + ": _videoAds is not set in the scene");
    return *_videoAds;
}

}  // namespace Services
