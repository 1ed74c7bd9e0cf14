#include "platform/Ads/DesktopMobileAds.h"

#include "engine/core/Task.h"
#include "platform/Ads/InterstitialCard.h"
#include "platform/PlatformSettings.h"

namespace Platform::Ads {

namespace {

class DesktopInterstitialAd : public IInterstitialAd, public std::enable_shared_from_this<DesktopInterstitialAd> {
public:
    DesktopInterstitialAd(Engine::Scene& scene, std::string unitId, ResponseInfo info)
        : _scene(scene), _unitId(std::move(unitId)), _info(std::move(info)) {}

    bool CanShowAd() const override { return !_destroyed && !_shown; }
    // Answers a new load as a new interstitial would be: not shown, not
    // destroyed, nobody listening.
    void Reload(const std::string& unitId, ResponseInfo info) {
        _unitId.assign(unitId);
        _info = std::move(info);
        _shown = _destroyed = false;
        OnAdFullScreenContentClosed.Clear();
        OnAdFullScreenContentFailed.Clear();
    }
    bool CardOpen() const { return _cardOpen; }
    // How many holders mean "nobody else": its own close event holds it
    // while it runs (the advert manager loads again from inside it).
    long OwnHolders() const { return _closing ? 2 : 1; }
    void Show() override {
        if (_destroyed) return;
        auto self = shared_from_this();  // alive while its own event runs
        if (_shown) {
            self->OnAdFullScreenContentFailed(AdError{1, "The interstitial has already been shown."});
            return;
        }
        _shown = true;
        _cardOpen = true;
        std::weak_ptr<DesktopInterstitialAd> weak = self;
        InterstitialCard::Show(_scene, DesktopMobileAds::kNetworkName, _unitId, [weak] {
            auto ad = weak.lock();
            if (!ad) return;
            ad->_cardOpen = false;
            if (ad->_destroyed) return;
            ad->_closing = true;
            struct Closing {
                bool& flag;
                ~Closing() { flag = false; }
            } closing{ad->_closing};
            ad->OnAdFullScreenContentClosed();
        });
    }
    void Destroy() override { _destroyed = true; }
    ResponseInfo GetResponseInfo() const override { return _info; }

private:
    Engine::Scene& _scene;
    std::string _unitId;
    ResponseInfo _info;
    bool _shown = false;
    bool _destroyed = false;
    bool _cardOpen = false;  // its card is on screen and will report the close
    bool _closing = false;   // inside its close event
};

// A load answers on the next frame, as a network would.
Engine::Task answerLater(IMobileAds::LoadCallback completed, std::shared_ptr<IInterstitialAd> ad,
                         std::optional<AdError> error) {
    co_await Engine::Frames(1);
    completed(std::move(ad), std::move(error));
}

}  // namespace

void DesktopMobileAds::Initialize(InitCallback completed) {
    if (completed) completed(InitializationStatus{{{"DesktopAdapter", "Ready"}}});
}

void DesktopMobileAds::LoadInterstitial(const std::string& adUnitId, const AdRequest&, LoadCallback completed) {
    if (!completed) return;
    ++_loads;
    if (PlatformSettings::Current().interstitial == "fail") {
        answerLater(std::move(completed), nullptr, AdError{kNoFillCode, "No fill."});
        return;
    }
    ResponseInfo info{"desktop-" + std::to_string(_loads), "DesktopAdapter"};
    // The interstitial of the last load answers this one, started over, once
    // its card is closed and nobody else holds it (but its own close event,
    // from which the advert manager, having let go, loads again).
    std::shared_ptr<DesktopInterstitialAd> ad;
    if (auto* last = static_cast<DesktopInterstitialAd*>(_kept.get());
        last && _kept.use_count() == last->OwnHolders() && !last->CardOpen()) {
        ad = std::static_pointer_cast<DesktopInterstitialAd>(_kept);
        ad->Reload(adUnitId, std::move(info));
    }
    if (!ad) {
        ad = std::make_shared<DesktopInterstitialAd>(_scene, adUnitId, std::move(info));
        _kept = ad;
    }
    answerLater(std::move(completed), std::move(ad), std::nullopt);
}

}  // namespace Platform::Ads
