/*
 * Draws an arena in world space with two components: one paints the sky bands and backdrop shapes,
 * the other the floor pieces and side walls. Shapes in local coordinates are moved by the owning
 * object's position at draw time, while the sky and the walls' height follow the frame's view
 * centre. Nothing is drawn until an arena is set.
 */
#include "arenas/Authoring/ArenaLook.h"

#include "engine/render/Render.h"

namespace Map {

namespace {

constexpr int kSkyBands = 24;
constexpr float kEdgeThickness = 0.08f;

// Blends each channel from a (t = 0) to b (t = 1); t must stay in 0..1 to fit a byte. The added
// 0.5 rounds to nearest: 60 towards 255 at 0.25 gives 108.75, stored as 109.
Engine::Color Mix(Engine::Color a, Engine::Color b, float t) {
    auto lerp = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t + 0.5f); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

void Offset(const std::vector<Engine::Vec2>& points, Engine::Vec2 by, std::vector<Engine::Vec2>& out) {
    out.clear();
    for (auto p : points) out.push_back(p + by);
}

void Outline(Engine::Renderer& r, const std::vector<Engine::Vec2>& pts, Engine::Color c) {
    // The modulo joins the last point back to the first, closing the outline.
    for (size_t i = 0; i < pts.size(); ++i) r.DrawWorldLine(pts[i], pts[(i + 1) % pts.size()], kEdgeThickness, c);
}

}  // namespace

ArenaBackdropView::ArenaBackdropView() { _points.reserve(kOutlineRoom); }
ArenaFloorView::ArenaFloorView() { _points.reserve(kOutlineRoom); }

void ArenaBackdropView::OnRender(Engine::Renderer& r) {
    if (!arena) return;
    const Engine::Vec2 origin = GetTransform().Position().XY();
    // The sky covers the authored view with a margin, so small camera moves never show its edge.
    const float halfH = frame.viewSize * 1.5f, halfW = halfH * 16.0f / 9.0f;
    const float bottom = frame.viewCenter.y - halfH, band = 2 * halfH / kSkyBands;
    for (int i = 0; i < kSkyBands; ++i) {
        // Each band reaches 0.01 into the next, which is painted over it, so no seam shows between
        // them.
        float y0 = bottom + i * band, y1 = y0 + band + 0.01f;
        // Dividing by 23 rather than 24 makes the last band exactly skyTop; fewer than two bands
        // would divide by zero.
        float t = static_cast<float>(i) / (kSkyBands - 1);
        Engine::Color c = Mix(arena->skyBottom, arena->skyTop, t);
        r.FillWorldPolygon({{frame.viewCenter.x - halfW, y0}, {frame.viewCenter.x + halfW, y0},
                            {frame.viewCenter.x + halfW, y1}, {frame.viewCenter.x - halfW, y1}},
                           c);
    }
    for (const auto& s : arena->backdrop) {
        if (s.kind == BackdropShape::Kind::Circle) r.FillWorldCircle(s.center + origin, s.radius, s.color);
        else {
            Offset(s.points, origin, _points);
            r.FillWorldPolygon(_points, s.color);
        }
    }
}

void ArenaFloorView::OnRender(Engine::Renderer& r) {
    if (!arena) return;
    const Engine::Vec2 origin = GetTransform().Position().XY();
    for (const auto& f : arena->floors) {
        if (f.kind == FloorShape::Kind::Chain) {
            // Each edge filled down to the floor bottom: trapezoids, always convex.
            for (size_t i = 1; i < f.points.size(); ++i) {
                Engine::Vec2 a = f.points[i - 1] + origin, b = f.points[i] + origin;
                // floorBottom is local, so it moves with the arena.
                float base = arena->floorBottom + origin.y;
                r.FillWorldPolygon({{a.x, base}, {b.x + 0.01f, base}, {b.x + 0.01f, b.y}, {a.x, a.y}}, arena->floorColor);
            }
            // A second pass, because a later trapezoid would otherwise cover the end of the line
            // before it.
            for (size_t i = 1; i < f.points.size(); ++i)
                r.DrawWorldLine(f.points[i - 1] + origin, f.points[i] + origin, kEdgeThickness * 1.5f, arena->edgeColor);
        } else {
            f.Outline(origin, _points);
            r.FillWorldPolygon(_points, arena->floorColor);
            Outline(r, _points, arena->edgeColor);
        }
    }
    const float top = frame.viewCenter.y + frame.viewSize * 1.5f, bottom = frame.viewCenter.y - frame.viewSize * 1.5f;
    for (float side : {-1.0f, 1.0f}) {
        // Drawn four wall widths thick, outwards only: with the default frame, from 8.4 to 10.8 on
        // the right, mirrored on the left.
        float inner = side * frame.wallInnerX + origin.x, outer = side * (frame.wallInnerX + frame.wallWidth * 4) + origin.x;
        r.FillWorldPolygon({{inner, bottom}, {outer, bottom}, {outer, top}, {inner, top}}, frame.wallColor);
        r.DrawWorldLine({inner, bottom}, {inner, top}, kEdgeThickness, Mix(frame.wallColor, {255, 255, 255, 255}, 0.25f));
    }
}

}  // namespace Map
