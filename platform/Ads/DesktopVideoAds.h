// The second advert network on the desktop. Nothing reaches the network: it
// keeps the committed metadata (readable for the log and tests), initialises
// on the next frame, loads a unit on the next frame (or fails to, when the
// platform settings' "interstitial" field is "fail"), and shows a loaded unit
// once as the InterstitialCard; closing it completes the show.
#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "platform/Ads/VideoAds.h"

namespace Platform::Ads {

class DesktopVideoAds : public IVideoAds {
public:
    static constexpr const char* kNetworkName = "Ad network 2";

    explicit DesktopVideoAds(Engine::Scene& scene) : _scene(scene) {}

    void SetMetaData(const MetaData& metaData) override { _state->metaData.push_back(metaData); }
    bool IsInitialized() const override { return _state->initialized; }
    bool IsSupported() const override { return true; }
    void Initialize(const std::string& gameId, bool testMode, Listener listener) override;
    void Load(const std::string& adUnitId, Listener listener) override;
    void Show(const std::string& adUnitId, Listener listener) override;

    const std::vector<MetaData>& CommittedMetaData() const { return _state->metaData; }

private:
    // Shared with the answers still to come, which may outlive this object.
    struct State {
        std::vector<MetaData> metaData;
        std::set<std::string> loaded;
        bool initialized = false;
        bool initializing = false;
    };
    Engine::Scene& _scene;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Platform::Ads
