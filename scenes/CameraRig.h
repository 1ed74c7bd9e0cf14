// The camera rig of the game scene: "Main Camera" (Camera, CameraFollower,
// CameraManager), the backdrop around the arena with its four depth lists of
// parallax layers, the ParallaxManager, and the channels between them.
//
//   Raised by                 Channel               Heard by
//   ParallaxManager (start)   getCameraGE           CameraFollower.GetCameraCallback
//   CameraFollower            passCameraTrsGE       ParallaxManager.CameraObjTransformCallback
//   the match flow            resetCamGE            CameraFollower.ResetAndStopCallback
//   the match flow            passCharsToCameraGE   CameraFollower.TargetTransformCallback
//   the match flow            startCamFollowGE      CameraFollower.StartCallback
//   each wrestler pair        passCharsGE           CameraManager.CharsGOCallbck
//
// The match flow's three channels are created here; hand them to the states
// that raise them. passCharsGE is the pairs' shared "Chars/PassChars" asset.
// The camera is created before the parallax, so in each late phase the layers
// follow the camera's move of that same frame.
#pragma once
#include <memory>
#include <vector>

#include "engine/Render.h"
#include "engine/Scene.h"
#include "foundation/Events/Channels.h"
#include "foundation/Events/GameEvent.h"
#include "services/Camera/CameraFollower.h"
#include "services/Camera/CameraManager.h"
#include "services/Camera/ParallaxManager.h"

namespace Scenes {

struct CameraRig {
    // How the follower frames the arenas, which are authored for a view of
    // size 5 around (0, 2.5): the target is Blue's arm (about (0.9, 1.9) while
    // held, nearer the floor once the wrestlers fall), so the offset puts the
    // pair in the middle with the floor low in the view; at rest a little more
    // than the authored view, zoomed in a little while the action is fast.
    static constexpr Engine::Vec3 kOffset{-0.9f, 1.2f, -10.0f};
    static constexpr float kMaxZoomOut = 5.5f;
    static constexpr float kMinZoomIn = 4.5f;

    Engine::SceneObject* cameraObject = nullptr;
    Engine::Camera* camera = nullptr;
    Services::CameraFollower* follower = nullptr;
    Services::CameraManager* cameraManager = nullptr;
    Services::ParallaxManager* parallax = nullptr;
    Engine::SceneObject* backdrop = nullptr;  // the root of the layers

    std::shared_ptr<Core::Events::GameEvent> resetCamGE;
    std::shared_ptr<Core::Events::TransformGameEvent> passCharsToCameraGE;
    std::shared_ptr<Core::Events::GameEvent> startCamFollowGE;
    std::shared_ptr<Core::Events::SceneObjectGameEvent> passCharsGE;
    std::shared_ptr<Core::Events::GameEvent> getCameraGE;
    std::shared_ptr<Core::Events::TransformGameEvent> passCameraTrsGE;

    static CameraRig Build(Engine::Scene& scene, Engine::SceneObject* parent = nullptr);
};

}  // namespace Scenes
