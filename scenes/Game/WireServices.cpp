// The services the flows talk to.
//
//   Raised by                  Channel               Heard by
//   most flow states           _uiIsClickable        UICameraManager.ClickableCallback
//   most flow states           _uiIsNotClickable     UICameraManager.UnClickableCallback
//   wrestlers' meta layer      metaModelInitedGE     BotManager.CharsModelCallback
//   GPSM IdleState             _pauseBotGE           BotManager.PauseBotCallback
//   GPSM IdleState             _resumeBotGE          BotManager.ResumeBotCallback
//   GPSM IdleState             _resetBotGE           BotManager.ResetManager
//   AppSM IdleState            _enableAdsGE          PrimaryAdsManager.EnableAdsCallback (ServiceLayers)
//   AppSM IdleState            _startSecondAdsGE     SecondaryAdsManager.Startup (ServiceLayers)
//   GPSM KillGameState, PlayAgainState
//                              _showInterstitialGE   PrimaryAdsManager.ShowInterstitialAdCallback (ServiceLayers)
//   GameSM IdleState           _startTuningGE        AndroidTuner.StartCallback (ServiceLayers)
//   UI items, buttons, each side's head, body and lower legs
//                              (shared assets)       SoundEventHubManager (AudioLayer)
//   GPSM IdleState             _resumeBotGE          PauseOnFocusLoss.RoundResumedCallback
//   GPSM IdleState             _pauseBotGE, _resetBotGE
//                                                    PauseOnFocusLoss.RoundStoppedCallback
//   PauseOnFocusLoss           the HUD pause button's click (ScreenLayers::hudPauseClickedGE)
// The camera's own channels are wired by the camera rig.
#include "foundation/Events/Wire.h"
#include "scenes/Game/GameParts.h"
#include "scenes/AudioLayer.h"
#include "scenes/ServiceLayers.h"
#include "services/Desktop/PauseOnFocusLoss.h"

namespace Scenes {

using Core::Events::Wire;
using Logic::BotManager::BotManager;
using Services::PauseOnFocusLoss;
using Services::UICameraManager;

void WireServices(GameParts& parts) {
    Wire(parts.uiIsClickable).To(parts.uiSwitch, &UICameraManager::ClickableCallback);
    Wire(parts.uiIsNotClickable).To(parts.uiSwitch, &UICameraManager::UnClickableCallback);

    BotManager* bot = parts.bot;
    bot->_modelCount = 1;
    bot->_mainThreadDispatcher = parts.dispatcher;
    Wire(parts.wrestlers.metaModelInitedGE).To(bot, &BotManager::CharsModelCallback);
    Wire(parts.pauseBotGE).To(bot, &BotManager::PauseBotCallback);
    Wire(parts.resumeBotGE).To(bot, &BotManager::ResumeBotCallback);
    Wire(parts.resetBotGE).To(bot, &BotManager::ResetManager);

    // A round in play pauses through the HUD's pause path when the player looks away.
    auto* away = parts.services->AddComponent<PauseOnFocusLoss>();
    away->_hudPauseClickedGE = parts.screens.hudPauseClickedGE;
    Wire(parts.resumeBotGE).To(away, &PauseOnFocusLoss::RoundResumedCallback);
    Wire(parts.pauseBotGE).To(away, &PauseOnFocusLoss::RoundStoppedCallback);
    Wire(parts.resetBotGE).To(away, &PauseOnFocusLoss::RoundStoppedCallback);

    ServiceLayers::Channels channels;
    channels.enableAdsGE = parts.enableAdsGE;
    channels.startSecondAdsGE = parts.startSecondAdsGE;
    channels.showInterstitialGE = parts.showInterstitialGE;
    channels.startTuningGE = parts.startTuningGE;
    channels.prepareRateusGE = parts.prepareRateusGE;
    channels.showRateusGE = parts.showRateusGE;
    ServiceLayers::Build(parts.scene, channels, {}, parts.services);

    // Sound: the hub on the shared UI channels and each side's ground reports,
    // and the main menu's sound button.
    AudioLayer::Build(parts.scene, parts.screens.mainSoundButton, parts.services);
}

}  // namespace Scenes
