// Keeps the camera on its own object trailing a target transform: the
// position glides after the target with a critically damped spring, and the
// view zooms in while the target moves fast and out while it rests.
//
//   each Update      a size below 1 (set from outside) snaps back to _minZoomIn
//   each LateUpdate  goal = target position while following, else the origin
//                    position -> smooth-damp towards goal + _offset
//                    speed    = |goal - previous goal| / dt
//                    wanted   = _maxZoomOut + min(speed, 1) x (_minZoomIn - _maxZoomOut)
//                    size    += (wanted - size) x min(_zoomSpeed x dt, 1), floored at _minZoomIn
//
// A target that has been destroyed reads as gone: the camera then glides back
// to the offset from the origin, as when following is off. So does a target
// in a kept wrestler pair that has left play (switched off for a later round):
// to the camera, as to the flows, that pair was destroyed.
#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Render.h"
#include "engine/core/Scene.h"
#include "engine/physics/TemplatePool.h"
#include "foundation/Events/Channels.h"

namespace Services {

class CameraFollower : public Engine::Component {
public:
    // Scene-set.
    std::shared_ptr<Core::Events::TransformGameEvent> _passCameraTrsGE;
    Engine::Ref<Engine::Transform> _target;
    float _smoothSpeed = 0.5f;  // smoothing time of the position, seconds
    Engine::Vec3 _offset{1.5f, 0.0f, -10.0f};
    float _zoomSpeed = 1.0f;    // rate of the zoom blend, per second
    float _maxZoomOut = 10.0f;  // size while the target rests
    float _minZoomIn = 5.0f;    // size at 1 unit per second or faster; the floor of the size

    // Heard from the match flow and the parallax.
    void TargetTransformCallback(Engine::Transform* transform);
    // Follows the target delivered before; a start without one is a NullReferenceError.
    void StartCallback();
    void ResetAndStopCallback();
    // Raises _passCameraTrsGE with this camera's transform.
    void GetCameraCallback();

    bool IsFollowing() const { return _isFollow; }
    float CurrentSpeed() const { return _currentSpeed; }
    const Engine::Vec3& Velocity() const { return _velocity; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    Engine::Vec3 goal() const;
    bool hasTarget() const;

    // The use of the kept instance the delivered target belongs to.
    Engine::PooledRef _targetUse;
    const Engine::SceneObject* _targetUseOf = nullptr;

    Engine::Vec3 _velocity{};
    Engine::Camera* _mainCamera = nullptr;
    Engine::Vec3 _previousPosition{};
    float _currentSpeed = 0;
    bool _isFollow = false;
};

}  // namespace Services
