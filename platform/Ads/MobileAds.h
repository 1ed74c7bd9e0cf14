// The first advert network, as the game uses it: one interstitial at a time.
//
//   ads->SetRaiseAdEventsOnMainThread(true);
//   ads->Initialize([](const InitializationStatus& s) { ... });
//   ads->LoadInterstitial(unitId, AdRequest::Builder().AddKeyword("...").Build(),
//                         [](std::shared_ptr<IInterstitialAd> ad, std::optional<AdError> error) { ... });
//   if (ad->CanShowAd()) ad->Show();   // later: OnAdFullScreenContentClosed or ...Failed
//   ad->Destroy();
//
// Callbacks and events arrive on the main thread. An implementation may
// complete at once (inside the call) or on a later frame: callers handle both.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace Platform::Ads {

// Why an operation of the network failed.
struct AdError {
    int code = 0;
    std::string message;
    std::string ToString() const { return message + " (code " + std::to_string(code) + ")"; }
};

// What initialising the network reported, per mediation adapter.
struct InitializationStatus {
    std::map<std::string, std::string> adapterStatusMap;  // adapter -> "Ready" or why not
};

// What an advert request asks for.
class AdRequest {
public:
    class Builder {
    public:
        Builder& AddKeyword(const std::string& keyword) {
            _keywords.push_back(keyword);
            return *this;
        }
        AdRequest Build() const { return AdRequest(_keywords); }

    private:
        std::vector<std::string> _keywords;
    };
    AdRequest() = default;
    const std::vector<std::string>& Keywords() const { return _keywords; }

private:
    explicit AdRequest(std::vector<std::string> keywords) : _keywords(std::move(keywords)) {}
    std::vector<std::string> _keywords;
};

// Where a loaded advert came from (for the log).
struct ResponseInfo {
    std::string responseId;
    std::string adapterClassName;
    std::string ToString() const { return "{ ResponseId: " + responseId + ", Adapter: " + adapterClassName + " }"; }
};

// A loaded interstitial. It can be shown once.
class IInterstitialAd {
public:
    virtual ~IInterstitialAd() = default;
    Engine::Delegate<void()> OnAdFullScreenContentClosed;
    Engine::Delegate<void(const AdError&)> OnAdFullScreenContentFailed;

    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    // Releases it; a destroyed interstitial shows nothing and raises nothing.
    virtual void Destroy() = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;
};

class IMobileAds {
public:
    using InitCallback = std::function<void(const InitializationStatus&)>;
    // Held inline when small (a guarded object reference fits), so asking for
    // an advert makes no heap block for the answer's callback.
    using LoadCallback = Engine::DelegateFunction<void(std::shared_ptr<IInterstitialAd> ad, std::optional<AdError> error)>;

    virtual ~IMobileAds() = default;
    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
    virtual void Initialize(InitCallback completed) = 0;
    // Completes with an interstitial, or with an error (and no interstitial).
    virtual void LoadInterstitial(const std::string& adUnitId, const AdRequest& request, LoadCallback completed) = 0;
};

}  // namespace Platform::Ads
