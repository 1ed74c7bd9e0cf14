// Shifts the backdrop layers against the camera's movement to give depth.
// Each late phase every layer moves by f x (the camera's move since the last
// late phase), with f = 1 - camera z / layer z, on all three axes. With the
// camera at z = -10, a layer beyond it (z = -20) moves half as far as the
// camera and so drifts slowly across the view, like distant scenery; a layer
// at z = 20 moves 1.5 times as far. A layer at z = 0 would get an infinite
// factor: layers are authored away from it.
//
// The camera's transform is asked for when the manager starts (_getCameraGE)
// and arrives through CameraObjTransformCallback; until then nothing moves.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "foundation/Events/GameEvent.h"

namespace Services {

class ParallaxManager : public Engine::Component {
public:
    // Scene-set: the request for the camera's transform and the four lists of
    // layer transforms, moved in this order.
    std::shared_ptr<Core::Events::GameEvent> _getCameraGE;
    std::vector<Engine::Ref<Engine::Transform>> _deptTrs0;
    std::vector<Engine::Ref<Engine::Transform>> _deptTrs1;
    std::vector<Engine::Ref<Engine::Transform>> _deptTrs2;
    std::vector<Engine::Ref<Engine::Transform>> _deptTrs3;

    // Heard from the camera follower's _passCameraTrsGE.
    void CameraObjTransformCallback(Engine::Transform* transform);

    bool HasCamera() const { return static_cast<bool>(_cameraTrs); }

    void Start() override;
    void LateUpdate() override;

private:
    void moveLayers(std::vector<Engine::Ref<Engine::Transform>>& layers, Engine::Vec3 cameraPosition,
                    Engine::Vec3 cameraMove);

    Engine::Ref<Engine::Transform> _cameraTrs;
    Engine::Vec3 _lastCameraPosition{};
};

}  // namespace Services
