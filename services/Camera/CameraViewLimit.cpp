#include "services/Camera/CameraViewLimit.h"

#include <algorithm>

namespace Services {

namespace {
constexpr float kAspect = static_cast<float>(Engine::Renderer::kReferenceWidth) / Engine::Renderer::kReferenceHeight;
// World units per reference pixel at a size of 1.
constexpr float kUnitsPerPixel = 2.0f / Engine::Renderer::kReferenceHeight;
}  // namespace

void CameraViewLimit::Start() { _camera = GetComponent<Engine::Camera>(); }

float CameraViewLimit::LargestSize() const {
    // Half the view width minus the margin, both in units of the size.
    const float reach = kAspect - _marginPixels * kUnitsPerPixel;
    return reach > 0 ? (_right - _left) / 2 / reach : 0.0f;
}

void CameraViewLimit::LateUpdate() {
    if (!_camera || _right <= _left) return;
    const float largest = LargestSize();
    if (largest > 0 && _camera->orthographicSize > largest) _camera->orthographicSize = largest;

    const float size = _camera->orthographicSize;
    const float margin = _marginPixels * kUnitsPerPixel * size;
    const float halfWidth = size * kAspect;
    Engine::Transform& self = GetTransform();
    Engine::Vec3 at = self.Position();
    const float lowest = _left - margin + halfWidth, highest = _right + margin - halfWidth;
    at.x = lowest <= highest ? std::clamp(at.x, lowest, highest) : (_left + _right) / 2;
    at.y = std::max(at.y, _bottom - margin + size);
    self.SetPosition(at);
}

}  // namespace Services
