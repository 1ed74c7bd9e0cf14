/*
 * Draws a recorded list of shapes, or copies back the pixels an equal list gave earlier. A frame
 * runs Begin, then Record for each command, then Resolve, which compares the new list with the
 * kept one and copies or draws. The commands and points, not the pixels, decide whether the layer
 * has changed.
 */
#include "engine/RenderStatic.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/RenderRaster.h"

namespace Engine {

void Execute(SoftwareRaster& raster, const DrawCommand& c, const Vec2* points) {
    switch (c.kind) {
        case DrawKind::Clear: raster.Clear(c.color); break;
        case DrawKind::Rect: raster.FillRect(c.x, c.y, c.x + c.w, c.y + c.h, c.color); break;
        case DrawKind::Convex: raster.FillConvex(points, c.count, c.color); break;
        case DrawKind::Circle: raster.FillCircle({c.x, c.y}, c.radius, c.color); break;
        case DrawKind::RoundedRect: raster.FillRoundedRect(c.x, c.y, c.w, c.h, c.radius, c.color); break;
        case DrawKind::RoundedRectWithBorder:
            raster.FillRoundedRectWithBorder(c.x, c.y, c.w, c.h, c.radius, c.thickness, c.edge, c.color);
            break;
        case DrawKind::CircleWithBorder:
            raster.FillCircleWithBorder({c.x, c.y}, c.radius, c.thickness, c.edge, c.color);
            break;
    }
}

bool StaticLayer::List::operator==(const List& o) const {
    if (commands != o.commands || points.size() != o.points.size()) return false;
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i].x != o.points[i].x || points[i].y != o.points[i].y) return false;
    return true;
}

void StaticLayer::Begin() {
    _current.Clear();
    _recording = true;
}

void StaticLayer::Record(const DrawCommand& command, const Vec2* points) {
    _current.commands.push_back(command);
    // The points of all Convex commands lie end to end with no stored offset, so Resolve has to
    // step past them in recording order: with counts 4 and 3, the second polygon starts at index
    // 4.
    if (command.kind == DrawKind::Convex) _current.points.insert(_current.points.end(), points, points + command.count);
}

void StaticLayer::Resolve(SoftwareRaster& raster) {
    // A second call without a new Begin stops here, so it cannot put an empty list into _previous.
    if (!_recording) return;
    _recording = false;
    const size_t rowBytes = static_cast<size_t>(raster.Width()) * sizeof(uint32_t);
    if (_hasCache && _current == _cached) {
        for (int y = 0; y < raster.Height(); ++y)
            std::memcpy(raster.Row(y), _pixels.data() + static_cast<size_t>(y) * raster.Width(), rowBytes);
        ++_hits;
    } else {
        const Vec2* points = _current.points.data();
        for (const DrawCommand& c : _current.commands) {
            Execute(raster, c, points);
            if (c.kind == DrawKind::Convex) points += c.count;
        }
        ++_draws;
        // Starting with nothing kept, frames A, A, A draw, then draw and keep, then copy.
        if (_hasPrevious && _current == _previous) {
            _pixels.resize(static_cast<size_t>(raster.Width()) * raster.Height());
            for (int y = 0; y < raster.Height(); ++y)
                std::memcpy(_pixels.data() + static_cast<size_t>(y) * raster.Width(), raster.Row(y), rowBytes);
            _cached = _current;
            _hasCache = true;
        }
    }
    // Swapping instead of copying lets both lists reuse their storage in later frames.
    std::swap(_previous, _current);
    _hasPrevious = true;
    _current.Clear();
}

}  // namespace Engine
