#include "services/Camera/CameraViewLimit.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Services {

namespace {
constexpr float kWidth = Engine::Renderer::kReferenceWidth;
constexpr float kHeight = Engine::Renderer::kReferenceHeight;
constexpr float kAspect = kWidth / kHeight;
// World units per reference pixel at a size of 1.
constexpr float kUnitsPerPixel = 2.0f / kHeight;
// How many sizes between the current one and the widest are tried.
constexpr int kZoomSteps = 8;
}  // namespace

void CameraViewLimit::Start() { _camera = GetComponent<Engine::Camera>(); }

void CameraViewLimit::Frame(Engine::Vec2 at, Engine::Vec2 velocity, float radius) {
    if (_framedCount < kMaxFramed) _framed[_framedCount++] = {at, velocity, radius};
}

void CameraViewLimit::Avoid(Engine::Vec2 centre, float radius) {
    if (_avoidedCount < kMaxAvoided) _avoided[_avoidedCount++] = {centre, radius};
}

float CameraViewLimit::LargestSize() const {
    // Half the view width minus the margin, both in units of the size.
    const float reach = kAspect - _marginPixels * kUnitsPerPixel;
    return reach > 0 ? (_right - _left) / 2 / reach : 0.0f;
}

void CameraViewLimit::holdInBounds(Engine::Vec3& at, float size) const {
    const float margin = _marginPixels * kUnitsPerPixel * size;
    const float halfWidth = size * kAspect;
    const float lowest = _left - margin + halfWidth, highest = _right + margin - halfWidth;
    at.x = lowest <= highest ? std::clamp(at.x, lowest, highest) : (_left + _right) / 2;
    at.y = std::max(at.y, _bottom - margin + size);
}

FramingRegion CameraViewLimit::region(float size, Rule rule) const {
    const float unit = kUnitsPerPixel * size;  // world units per pixel
    const float margin = _marginPixels * unit, halfWidth = size * kAspect;
    FramingRegion r;
    r.left = _left - margin + halfWidth;
    r.right = _right + margin - halfWidth;
    r.bottom = _bottom - margin + size;
    for (int i = 0; i < _framedCount; ++i) {
        const Point& p = _framed[i];
        if (rule.middle) {
            // The point's middle within the central share: the camera no further than this from it.
            const float reach = _centralShare * halfWidth;
            r.left = std::max(r.left, p.at.x - reach);
            r.right = std::min(r.right, p.at.x + reach);
        }
        if (!rule.discs) continue;
        for (int k = 0; k < _avoidedCount; ++k) {
            // The disc's middle, seen from the camera, in world units.
            const FramingRegion::Disc& d = _avoided[k];
            const Engine::Vec2 fromCamera{(d.centre.x - kWidth / 2) * unit, (kHeight / 2 - d.centre.y) * unit};
            const float radius = (d.radius + rule.room * _clearancePixels) * unit + p.radius;
            r.Exclude(p.at - fromCamera, radius);
            const float ahead = rule.ahead * _lookAheadSeconds;
            if (ahead > 0 && !(p.velocity == Engine::Vec2{})) r.Exclude(p.at + p.velocity * ahead - fromCamera, radius);
        }
    }
    return r;
}

bool CameraViewLimit::framingGoal(Engine::Vec2 at, float size, Engine::Vec2& goal, float& goalSize) const {
    const float widest = std::min(_maxSize, LargestSize()), closest = std::min(_minSize, widest);
    // From the full room and look ahead down to the bare discs.
    constexpr float kShares[][2] = {{1, 1}, {0.5f, 1}, {0, 1}, {0, 0.5f}, {0, 0}};
    for (const auto& share : kShares) {
        const Rule rule{true, true, share[0], share[1]};
        // This size first, then the sizes around it, nearest first.
        for (int step = 0; step <= kZoomSteps; ++step) {
            for (float towards : {widest, closest}) {
                if (step > 0 && (towards - size) * (towards == widest ? 1 : -1) <= 0) continue;
                goalSize = size + (towards - size) * step / kZoomSteps;
                if (region(goalSize, rule).Nearest(at, goal)) return true;
                if (step == 0) break;
            }
        }
    }
    goalSize = size;
    return region(size, {false, true}).Nearest(at, goal) || region(size, {true, false}).Nearest(at, goal);
}

void CameraViewLimit::LateUpdate() {
    if (_camera && _right > _left) {
        const float largest = LargestSize();
        if (largest > 0 && _camera->orthographicSize > largest) _camera->orthographicSize = largest;

        Engine::Transform& self = GetTransform();
        Engine::Vec3 at = self.Position();
        float size = _camera->orthographicSize;
        holdInBounds(at, size);

        const float dt = Engine::Time::DeltaTime();
        Engine::Vec2 goal;
        float goalSize = size;
        if (_framedCount > 0 && dt > 0 && framingGoal(at.XY(), size, goal, goalSize)) {
            const float share = std::min(_easeRate * dt, 1.0f);
            Engine::Vec2 shift = (goal - at.XY()) * share;
            const float length = shift.Length(), most = _maxShiftSpeed * dt;
            if (length > most) shift = shift * (most / length);
            at.x += shift.x;
            at.y += shift.y;
            size += std::clamp((goalSize - size) * share, -_maxZoomSpeed * dt, _maxZoomSpeed * dt);
            _camera->orthographicSize = size;
            // An eased step towards a goal inside the bounds may still clip them at the new size.
            holdInBounds(at, size);
        }
        self.SetPosition(at);
    }
    _framedCount = 0;
    _avoidedCount = 0;
}

}  // namespace Services
