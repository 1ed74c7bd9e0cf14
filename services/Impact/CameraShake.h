// A short shake of the view, added on top of wherever the follower put the
// camera: it moves only the drawn picture (Engine::Camera::viewOffset), so
// the follower's smoothing, its framing and the parallax never see it.
//
//   Kick(a, ms, hz)   starts (or restarts, if stronger) a shake of amplitude a
//   each LateUpdate   offset = a x (1 - t / duration)^2 x (sin 2pi hz t, 0.8 sin(2pi 1.37 hz t + 1.1))
//                     after `duration` the offset is zero again
// Real time drives it, so a shake lasts as long on screen at any time scale.
#pragma once
#include "engine/core/Math.h"
#include "engine/render/Render.h"
#include "engine/core/Scene.h"

namespace Services::Impact {

class CameraShake : public Engine::Component {
public:
    // Scene-set; the camera on the same object when not set.
    Engine::Camera* _camera = nullptr;

    void Kick(float amplitude, float durationMs, float hz);
    bool IsShaking() const { return _elapsedS < _durationS; }
    Engine::Vec2 Offset() const { return _offset; }

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    float _amplitude = 0, _durationS = 0, _hz = 0, _elapsedS = 0;
    Engine::Vec2 _offset{};
};

}  // namespace Services::Impact
