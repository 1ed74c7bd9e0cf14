#include "services/Camera/CameraFollower.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"

namespace Services {

void CameraFollower::TargetTransformCallback(Engine::Transform* transform) {
    _target = transform;
    _targetUseOf = transform ? &transform->Object() : nullptr;
    _targetUse = Engine::PooledRef::OfPart(
        transform ? &transform->Object() : nullptr);
}

bool CameraFollower::hasTarget() const {
    const Engine::Transform* t = _target.Get();
    if (!t) return false;
    // A target set on the field directly (not delivered) is followed while it lives.
    return &t->Object() != _targetUseOf || static_cast<bool>(_targetUse);
}

void CameraFollower::StartCallback() {
    if (!hasTarget()) throw Engine::NullReferenceError("CameraFollower: follow started before any target was passed");
    _previousPosition = _target->Position();
    _isFollow = true;
}

void CameraFollower::ResetAndStopCallback() { _isFollow = false; }

void CameraFollower::GetCameraCallback() {
    if (_passCameraTrsGE) _passCameraTrsGE->Raise(&GetTransform(), Name());
}

void CameraFollower::Start() {
    _isFollow = false;
    _mainCamera = GetComponent<Engine::Camera>();
}

void CameraFollower::Update() {
    if (_mainCamera && _mainCamera->orthographicSize < 1.0f) _mainCamera->orthographicSize = _minZoomIn;
}

Engine::Vec3 CameraFollower::goal() const {
    if (_isFollow && hasTarget()) return _target->Position();
    return {};
}

void CameraFollower::LateUpdate() {
    const float dt = Engine::Time::DeltaTime();
    const Engine::Vec3 goalPoint = goal();

    Engine::Transform& self = GetTransform();
    self.SetPosition(Engine::Vec3::SmoothDamp(self.Position(), goalPoint + _offset, _velocity, _smoothSpeed, dt));

    // A frame that adds no game time (the first one, or a paused game) has no
    // measurable speed; dividing by it would turn the size into NaN for good.
    _currentSpeed = dt > 0 ? (goalPoint - _previousPosition).Length() / dt : 0.0f;

    if (_mainCamera) {
        const float s = std::clamp(_currentSpeed, 0.0f, 1.0f);
        const float wanted = _maxZoomOut + s * (_minZoomIn - _maxZoomOut);
        const float k = std::clamp(_zoomSpeed * dt, 0.0f, 1.0f);
        float size = _mainCamera->orthographicSize;
        size += (wanted - size) * k;
        _mainCamera->orthographicSize = std::max(size, _minZoomIn);
    }
    _previousPosition = goalPoint;
}

}  // namespace Services
