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

#include "engine/render/Render.h"
#include "engine/core/Scene.h"
#include "foundation/Events/Channels.h"
#include "foundation/Events/GameEvent.h"
#include "services/Camera/CameraFollower.h"
#include "services/Camera/CameraManager.h"
#include "services/Camera/CameraViewLimit.h"
#include "services/Camera/ParallaxManager.h"

namespace Scenes {

struct CameraRig {
    // How the match camera frames the arenas (walls at x = -8.4 and 8.4, floor
    // bottoms at y = -3). The target is the first arm of the pair, the left
    // wrestler's; the two heads' middle sits on average 0.57 to its right.
    // Camera position relative to the target: a little right of the arm, so
    // the pair is in the middle, and above it, so the standing wrestlers'
    // heads sit below the READY?/WRESTLE! texts and above the HOLD buttons.
    static constexpr Engine::Vec3 kOffset{0.8f, 0.8f, -10.0f};
    // Size at rest: the authored arena view, wall to wall.
    static constexpr float kMaxZoomOut = 5.0f;
    // Size while the action is fast: closer in, still wide enough that a
    // wrestler kicked off towards a wall stays off the buttons.
    static constexpr float kMinZoomIn = 4.6f;
    // How much of the walls and of the earth below the floor the view may
    // show, in screen pixels at 1280 x 720: the wall's edge frames the arena.
    // Room is left for the score shake (at most 7 px), which moves the picture
    // after this limit.
    static constexpr float kViewMarginPixels = 32.0f;
    // Within those bounds the view limit also keeps both heads of the pair
    // in the middle of the view and above the HOLD buttons, a little inside
    // the 70% of the width and with some room around the buttons' discs, so
    // a head moving fast is caught before it reaches either. It may zoom
    // between kMinZoomIn and kMaxZoomOut for that.
    static constexpr float kFramedShare = 0.66f;
    static constexpr float kButtonClearancePixels = 12.0f;
    // How the limit eases the camera there: a share of the way per second,
    // capped in world units (and in size, when it has to zoom) a second,
    // so the picture glides instead of jumping.
    static constexpr float kFramingEaseRate = 30.0f;
    static constexpr float kFramingShiftSpeed = 4.0f;
    static constexpr float kFramingZoomSpeed = 3.0f;
    // A falling or thrown head is kept off the buttons where it will be this
    // long from now as well, so the camera makes room before it arrives.
    static constexpr float kFramingLookAheadSeconds = 0.25f;

    Engine::SceneObject* cameraObject = nullptr;
    Engine::Camera* camera = nullptr;
    Services::CameraFollower* follower = nullptr;
    Services::CameraManager* cameraManager = nullptr;
    Services::CameraViewLimit* viewLimit = nullptr;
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
