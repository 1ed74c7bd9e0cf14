// The polygons both drawing back-ends turn circles and rounded rectangles
// into, so a window and an offscreen frame show the same shapes. Each point
// is handed to `emit`, which lets each back-end fill its own buffer.
#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace Engine::Outlines {

// Eight sides on each corner of a rounded rectangle.
constexpr int kCornerSegments = 8;

// More sides for larger circles.
inline int CircleSegments(float radius) { return std::clamp(static_cast<int>(radius * 0.8f), 12, 64); }

template <class Emit>
void Circle(Vec2 c, float radius, int segments, Emit&& emit) {
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * 3.14159265f * i / segments;
        emit(Vec2{c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
    }
}

// Clockwise from the top right corner: 4 * (kCornerSegments + 1) points. The
// radius is clamped to half the shorter side.
template <class Emit>
void RoundedRect(float x, float y, float w, float h, float radius, Emit&& emit) {
    radius = std::max(0.0f, std::min(radius, std::min(w, h) / 2));
    const Vec2 centres[4] = {{x + w - radius, y + radius},
                             {x + w - radius, y + h - radius},
                             {x + radius, y + h - radius},
                             {x + radius, y + radius}};
    for (int k = 0; k < 4; ++k) {
        const float start = -90.0f + 90.0f * k;
        for (int i = 0; i <= kCornerSegments; ++i) {
            const float a = (start + 90.0f * i / kCornerSegments) * kDegToRad;
            emit(Vec2{centres[k].x + radius * std::cos(a), centres[k].y + radius * std::sin(a)});
        }
    }
}

}  // namespace Engine::Outlines
