// How a score lands: the hit-stop, the shake, the burst, the flash, the
// cheer, and the winner's confetti (services/Impact).
//
//   Raised by                      Channel               Heard by
//   wrestlers' meta layer          metaModelInitedGE     ScoreImpactDirector.CharsModelCallback
//   each wrestler pair             passCharsGE           ScoreImpactDirector.CharsPairCallback
//   GPSM IdleState (on a score)    _resetBotGE           ScoreImpactDirector.RoundStoppedCallback
//   the wins-star screen           ready.winsStar        ScoreImpactDirector.WinsStarModelCallback
// The shake rides on the main camera; the burst and the confetti draw from the
// director's object. Built after the sound, whose mute flag it shares.
#include "engine/core/Assets.h"
#include "foundation/Events/Wire.h"
#include "foundation/Variables/BoolVariable.h"
#include "scenes/AssetPaths.h"
#include "scenes/Game/GameParts.h"
#include "services/Impact/ScoreImpactDirector.h"

namespace Scenes {

using Core::Events::Wire;
using Services::Impact::ScoreImpactDirector;

void WireImpact(GameParts& parts) {
    auto* shake = parts.camera.cameraObject->AddComponent<Services::Impact::CameraShake>();
    shake->_camera = parts.camera.camera;

    Engine::SceneObject* host = parts.scene.CreateObject("ScoreImpact", parts.services);
    auto* director = host->AddComponent<ScoreImpactDirector>();
    director->_shake = shake;
    director->_burst = host->AddComponent<Services::Impact::ImpactBurstView>();
    director->_confetti = host->AddComponent<Services::Impact::ConfettiView>();
    auto& db = Engine::AssetDatabase::Instance();
    if (db.Has(AssetPaths::kIsMutedVariable)) {
        director->_isMuted.UseConstant = false;
        director->_isMuted.Variable = db.Get<Core::Variables::BoolVariable>(AssetPaths::kIsMutedVariable);
    }

    Wire(parts.wrestlers.metaModelInitedGE).To(director, &ScoreImpactDirector::CharsModelCallback);
    Wire(parts.camera.passCharsGE).To(director, &ScoreImpactDirector::CharsPairCallback);
    Wire(parts.resetBotGE).To(director, &ScoreImpactDirector::RoundStoppedCallback);
    Wire(parts.screens.ready.winsStar).To(director, &ScoreImpactDirector::WinsStarModelCallback);
}

}  // namespace Scenes
