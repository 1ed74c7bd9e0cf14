/*
 * Kick stores a shake and rewinds its clock, LateUpdate turns that clock into an offset for the
 * camera, and OnDisable ends the shake by moving the clock to its end and clearing the offset.
 */
#include "services/Impact/CameraShake.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"

namespace Services::Impact {

void CameraShake::Kick(float amplitude, float durationMs, float hz) {
    if (durationMs <= 0 || amplitude <= 0) return;
    // A weaker kick during a stronger shake would cut it short.
    if (IsShaking()) {
        // The new kick is weighed against the present strength, not the starting one: half way
        // through, an amplitude of 0.1 is down to 0.025, so a kick of 0.03 takes over.
        const float left = 1.0f - _elapsedS / _durationS;
        if (_amplitude * left * left > amplitude) return;
    }
    _amplitude = amplitude;
    _durationS = durationMs / 1000.0f;
    _hz = hz;
    _elapsedS = 0;
}

void CameraShake::Start() {
    if (!_camera) _camera = GetComponent<Engine::Camera>();
}

void CameraShake::LateUpdate() {
    if (IsShaking()) {
        const float t = _elapsedS;
        const float left = 1.0f - t / _durationS;
        const float a = _amplitude * left * left;
        const float w = 2.0f * std::numbers::pi_v<float> * _hz;
        _offset = {a * std::sin(w * t), 0.8f * a * std::sin(1.37f * w * t + 1.1f)};
        _elapsedS += Engine::Time::UnscaledDeltaTime();
    } else {
        _offset = {};
    }
    if (_camera) _camera->viewOffset = _offset;
}

void CameraShake::OnDisable() {
    _elapsedS = _durationS;
    _offset = {};
    if (_camera) _camera->viewOffset = {};
}

}  // namespace Services::Impact
