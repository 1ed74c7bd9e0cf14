/*
 * Turns draw commands into raster calls, and brings back a recorded layer either from saved pixels
 * or by drawing it again. The calls go Begin, Record for the shapes, Resolve, then Damage for what
 * is drawn on top. Resolve compares the new list with the one behind the saved pixels: a match is
 * copied, anything else is drawn, and saved if it also equals the list before it. The spans
 * gathered by Damage shorten the next copy, which relies on the raster keeping its pixels between
 * two calls of Resolve.
 */
#include "engine/render/internal/RenderStatic.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/render/internal/RenderRaster.h"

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

// Coordinates must match exactly, so a shape moved by a fraction of a pixel counts as a change and
// the layer is drawn again.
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
    // Points of all polygons lie back to back with no offsets stored; Resolve finds each polygon
    // by stepping over the counts in the same order.
    if (command.kind == DrawKind::Convex) _current.points.insert(_current.points.end(), points, points + command.count);
}

void StaticLayer::Resolve(SoftwareRaster& raster) {
    // A second call without a Begin would otherwise replace _previous with an empty list.
    if (!_recording) return;
    _recording = false;
    const size_t rowBytes = static_cast<size_t>(raster.Width()) * sizeof(uint32_t);
    if (_width != raster.Width() || _height != raster.Height()) {
        _width = raster.Width();
        _height = raster.Height();
        _damageLeft.assign(static_cast<size_t>(_height), _width);
        _damageRight.assign(static_cast<size_t>(_height), 0);
        _hasCache = _holdsCache = false;
        ResetDamage();
    }
    if (_hasCache && _current == _cached) {
        const int top = _holdsCache ? _damageTop : 0, bottom = _holdsCache ? _damageBottom : _height;
        for (int y = top; y < bottom; ++y) {
            const int x0 = _holdsCache ? _damageLeft[y] : 0, x1 = _holdsCache ? _damageRight[y] : _width;
            // Rows between two damaged boxes keep an empty span: with boxes on rows 10 to 20 and
            // 50 to 60, row 30 is visited but copies nothing.
            if (x0 >= x1) continue;
            std::memcpy(raster.Row(y) + x0, _pixels.data() + static_cast<size_t>(y) * _width + x0,
                        static_cast<size_t>(x1 - x0) * sizeof(uint32_t));
        }
        _holdsCache = true;
        ++_hits;
    } else {
        _holdsCache = false;
        // Each row starts at the last opaque shape that fills it from edge to
        // edge (the sky bands, the ground): nothing before it would show.
        _firstCommand.assign(static_cast<size_t>(raster.Height()), 0);
        const Vec2* points = _current.points.data();
        for (size_t i = 0; i < _current.commands.size(); ++i) {
            const DrawCommand& c = _current.commands[i];
            int r0 = 0, r1 = 0;
            const bool full = c.color.a == 255 &&
                              ((c.kind == DrawKind::Rect && raster.FullWidthRows(c.x, c.y, c.x + c.w, c.y + c.h, r0, r1)) ||
                               (c.kind == DrawKind::Convex && c.count == 4 && raster.FullWidthRows(points, r0, r1)));
            // Later shapes overwrite earlier ones, so the last cover wins. If command 1 fills rows
            // 0 to 399 and command 2 rows 300 to 719, row 299 starts at 1 and row 300 at 2. A
            // translucent shape cannot count, as what lies below shows through.
            if (full) std::fill(_firstCommand.begin() + r0, _firstCommand.begin() + r1, static_cast<int>(i));
            if (c.kind == DrawKind::Convex) points += c.count;
        }
        points = _current.points.data();
        for (size_t i = 0; i < _current.commands.size(); ++i) {
            const DrawCommand& c = _current.commands[i];
            raster.SetRowCut(_firstCommand.data(), static_cast<int>(i));
            Execute(raster, c, points);
            if (c.kind == DrawKind::Convex) points += c.count;
        }
        // Drawing after the layer must not be cut by this table.
        raster.SetRowCut(nullptr, 0);
        ++_draws;
        // A layer that is only the clear is as quick to draw as to copy: not worth a frame of memory.
        const bool worthKeeping = _current.commands.size() > 1;
        // The same list three times running draws, draws and saves, then copies. A miss leaves the
        // older saved pixels in place, so going back to that list still hits, with a full copy.
        if (worthKeeping && _hasPrevious && _current == _previous) {
            _pixels.resize(static_cast<size_t>(raster.Width()) * raster.Height());
            for (int y = 0; y < raster.Height(); ++y)
                std::memcpy(_pixels.data() + static_cast<size_t>(y) * raster.Width(), raster.Row(y), rowBytes);
            _cached = _current;
            _hasCache = _holdsCache = true;
        }
    }
    ResetDamage();
    // Swapping hands the list over without copying it and lets the next recording reuse the old
    // buffers.
    std::swap(_previous, _current);
    _hasPrevious = true;
    _current.Clear();
}

void StaticLayer::ResetDamage() {
    for (int y = _damageTop; y < _damageBottom; ++y) {
        _damageLeft[y] = _width;
        _damageRight[y] = 0;
    }
    _damageTop = _height;
    _damageBottom = 0;
}

void StaticLayer::Damage(float x0, float y0, float x1, float y1) {
    if (!_holdsCache) return;  // the next hit copies everything anyway
    // A pixel of margin around the box covers any rounding of the shape's edges.
    auto clampTo = [](float v, int limit) {
        // The negated test also sends NaN to 0, and large values are caught before the cast, which
        // is undefined for a float outside the int range.
        return !(v > 0) ? 0 : v >= static_cast<float>(limit) ? limit : static_cast<int>(v);
    };
    // A box from 10.4 to 20.2 gives left 9 and right 23, so pixels 9 to 22 are restored. Swapped
    // corners are accepted.
    const int left = clampTo(std::floor(std::min(x0, x1)) - 1, _width);
    const int right = clampTo(std::ceil(std::max(x0, x1)) + 2, _width);
    const int top = clampTo(std::floor(std::min(y0, y1)) - 1, _height);
    const int bottom = clampTo(std::ceil(std::max(y0, y1)) + 2, _height);
    if (left >= right || top >= bottom) return;
    for (int y = top; y < bottom; ++y) {
        // One span a row covers all boxes on it; the gap between two of them is copied too, which
        // costs time but changes no pixel.
        _damageLeft[y] = std::min(_damageLeft[y], left);
        _damageRight[y] = std::max(_damageRight[y], right);
    }
    _damageTop = std::min(_damageTop, top);
    _damageBottom = std::max(_damageBottom, bottom);
}

}  // namespace Engine
