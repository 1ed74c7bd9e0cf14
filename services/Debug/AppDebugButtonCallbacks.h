// What the debug buttons do: wipe the preferences store, ask for an
// interstitial, prepare and ask for the rate-us prompt. The last three only
// raise their channels; the scene binds them (to the primary advert
// manager's ShowInterstitialAdCallback, AndroidRateusState's
// RequestRateusCallback and the game IdleState's ShowRateusCallback).
#pragma once
#include <memory>

#include "engine/core/Scene.h"
#include "foundation/Events/GameEvent.h"

namespace Services {

class AppDebugButtonCallbacks : public Engine::Component {
public:
    using Channel = std::shared_ptr<Core::Events::GameEvent>;

    // Scene-set.
    Channel _showInterstitialGE;  // the debug show-interstitial channel
    Channel _readyRateGE;
    Channel _showRateGE;

    // Deletes every key and saves: the next start asks for the terms again.
    void ClearPrefsCallback();
    void ShowInterstitialCallback() { raise(_showInterstitialGE, "_showInterstitialGE"); }
    void ReadyRateCallback() { raise(_readyRateGE, "_readyRateGE"); }
    void ShowRateCallback() { raise(_showRateGE, "_showRateGE"); }

private:
    void raise(const Channel& channel, const char* field);
};

}  // namespace Services
