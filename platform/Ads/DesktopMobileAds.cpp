#include "platform/Ads/DesktopMobileAds.h"

#include "engine/Task.h"
#include "platform/Ads/InterstitialCard.h"
#include "platform/PlatformSettings.h"

namespace Platform::Ads {

namespace {

class DesktopInterstitialAd : public IInterstitialAd, public std::enable_shared_from_this<DesktopInterstitialAd> {
public:
    DesktopInterstitialAd(Engine::Scene& scene, std::string unitId, ResponseInfo info)
        : _scene(scene), _unitId(std::move(unitId)), _info(std::move(info)) {}

    bool CanShowAd() const override { return !_destroyed && !_shown; }
    void Show() override {
        if (_destroyed) return;
        auto self = shared_from_this();  // alive while its own event runs
        if (_shown) {
            self->OnAdFullScreenContentFailed(AdError{1, "The interstitial has already been shown."});
            return;
        }
        _shown = true;
        std::weak_ptr<DesktopInterstitialAd> weak = self;
        InterstitialCard::Show(_scene, DesktopMobileAds::kNetworkName, _unitId, [weak] {
            auto ad = weak.lock();
            if (ad && !ad->_destroyed) ad->OnAdFullScreenContentClosed();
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
    answerLater(std::move(completed), std::make_shared<DesktopInterstitialAd>(_scene, adUnitId, info), std::nullopt);
}

}  // namespace Platform::Ads
