/*
 * Answers advert calls locally: Initialize and Load reply one frame later, while Show puts up a
 * card at once. The three share one State block, where a successful load adds the unit's name and
 * a show takes it out. Delayed answers hold that block by shared pointer and the listener weakly,
 * so neither this object nor the listener has to live until they run.
 */
#include "platform/Ads/DesktopVideoAds.h"

#include <functional>

#include "engine/core/Task.h"
#include "platform/Ads/InterstitialCard.h"
#include "platform/PlatformSettings.h"

namespace Platform::Ads {

namespace {

// Answers on the next frame; a listener that has gone by then hears nothing.
Engine::Task nextFrame(IVideoAds::Listener listener, std::function<void(IVideoAdsListener*)> answer) {
    co_await Engine::Frames(1);
    auto l = listener.lock();
    // Called even with a null listener, so the answer's state change still happens.
    answer(l.get());
}

}  // namespace

void DesktopVideoAds::Initialize(const std::string&, bool, Listener listener) {
    if (_state->initialized || _state->initializing) return;
    _state->initializing = true;
    nextFrame(std::move(listener), [state = _state](IVideoAdsListener* l) {
        state->initializing = false;
        state->initialized = true;
        if (l) l->OnInitializationComplete();
    });
}

void DesktopVideoAds::Load(const std::string& adUnitId, Listener listener) {
    // The failure setting is read at the call, initialisation only when the answer runs, so a Load
    // made while Initialize is pending can still succeed.
    const bool fail = PlatformSettings::Current().interstitial == "fail";
    nextFrame(std::move(listener), [state = _state, adUnitId, fail](IVideoAdsListener* l) {
        if (!state->initialized) {
            if (l) l->OnAdFailedToLoad(adUnitId, VideoAdsLoadError::Initialize, "not initialised");
        } else if (fail) {
            if (l) l->OnAdFailedToLoad(adUnitId, VideoAdsLoadError::NoFill, "No fill.");
        } else {
            state->loaded.insert(adUnitId);
            if (l) l->OnAdLoaded(adUnitId);
        }
    });
}

void DesktopVideoAds::Show(const std::string& adUnitId, Listener listener) {
    auto l = listener.lock();
    // Erasing uses up the load: after one Load, a second Show of the unit reports NotReady.
    if (!_state->loaded.erase(adUnitId)) {
        if (l) l->OnShowFailure(adUnitId, VideoAdsShowError::NotReady, "no loaded advert for " + adUnitId);
        return;
    }
    if (l) l->OnShowStart(adUnitId);
    InterstitialCard::Show(_scene, kNetworkName, adUnitId, [listener, adUnitId] {
        if (auto closed = listener.lock()) closed->OnShowComplete(adUnitId, VideoAdsShowCompletionState::Completed);
    });
}

}  // namespace Platform::Ads
