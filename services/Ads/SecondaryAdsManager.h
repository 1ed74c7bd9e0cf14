// The second advert network: privacy metadata, one initialisation, one
// advert loaded once it is initialised, shown on request (it is never
// reloaded).
//
// The privacy metadata follows the player's answer in the consent step
// ("ConsentAnswer" in the preferences store):
//
//   answer              user.nonbehavioral   gdpr / pipl / privacy consent   privacy.useroveragelimit
//   "agree"             "false"              "true"                           "true"
//   "decline", absent   "true"               "false"                          "true"
#pragma once
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "platform/Ads/VideoAds.h"

namespace Services {

class SecondaryAdsManager : public Engine::Component {
public:
    static constexpr const char* kAndroidGameId = "5512347";  // the game with the second network (a setting)
    static constexpr const char* kConsentKey = "ConsentAnswer";

    bool _testMode = false;  // scene-set
    std::string _gameId;
    std::string _androidAdUnitId = "video";
    std::string _iOsAdUnitId = "video";
    std::string _adUnitId;
    // Scene-set: the network, and which platform branch the build takes
    // (the desktop runs as the Android build).
    std::shared_ptr<Platform::Ads::IVideoAds> _videoAds;
    bool _runningOnIOS = false;

    // Heard from the application's second-advert-start channel.
    void Startup();
    void InitializeAds();
    void LoadAd();
    // Expected on the primary manager's _showAnotherAdGE.
    void ShowAd();

    // The network's events; only a completed initialisation does anything.
    void OnInitializationComplete() { LoadAd(); }

private:
    class Listener;
    void setMetaData(const char* category, const char* key, const std::string& value);
    Platform::Ads::IVideoAds& network();

    std::shared_ptr<Listener> _listener;
};

}  // namespace Services
