/*
 * Fills shapes directly into rows of opaque 32-bit pixels, without SDL. A curved shape first
 * becomes an Outline of whole-pixel points; for each row the outline gives its left and right edge
 * at the row's centre, and Span writes the pixels between them. One interval per row is enough
 * only for convex shapes. Clipping happens where edges are turned into pixel indices, so Span
 * itself relies on indices inside the canvas. BlendMask goes its own way, pixel by pixel, with its
 * own clipping.
 */
#include "engine/RenderRaster.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

// Drops c.a, so the result is opaque whatever the colour's alpha: (255, 128, 0) becomes
// 0xFFFF8000.
uint32_t Pack(Color c) { return kOpaque | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | uint32_t(c.b); }

// a * b / 255 rounded to the nearest (both 0..255).
inline uint32_t Mul255(uint32_t a, uint32_t b) {
    // Avoids a division: for 128 * 128, t is 16512, and (16512 + 64) >> 8 gives 64, where the
    // exact value is 64.25.
    const uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Source-over of a premultiplied colour (pr, pg, pb) with coverage a onto an opaque pixel.
inline uint32_t Over(uint32_t dst, uint32_t pr, uint32_t pg, uint32_t pb, uint32_t inv) {
    // Each part is rounded, so the sum may reach 256.
    const uint32_t r = std::min(255u, pr + Mul255(inv, (dst >> 16) & 0xFF));
    const uint32_t g = std::min(255u, pg + Mul255(inv, (dst >> 8) & 0xFF));
    const uint32_t b = std::min(255u, pb + Mul255(inv, dst & 0xFF));
    return kOpaque | (r << 16) | (g << 8) | b;
}

// First pixel whose centre is at or right of v, clamped to [0, limit].
inline int CentreIndex(float v, int limit) {
    // Edges are half-open: 2.5 gives 2 and 2.6 gives 3, so a span from 2.5 to 4.5 covers pixels 2
    // and 3. Shapes that share an edge then neither overlap nor leave a gap.
    if (!(v > -1.0f)) return 0;  // also NaN
    // Returns before the cast below, as a float too large for an int must not be converted.
    if (v > static_cast<float>(limit) + 1.0f) return limit;
    return std::clamp(static_cast<int>(std::ceil(v - 0.5f)), 0, limit);
}

// Vertices are cut to whole pixels towards zero before filling, as SDL's own
// rasterizer places them, so a shape covers the same pixels on a window's
// software fallback and in a screenshot.
inline float Whole(float v) { return std::trunc(std::clamp(v, -1.0e6f, 1.0e6f)); }

// A convex outline of at most kMaxPoints whole-pixel points.
}  // namespace

namespace detail {
// Circles need at most 64 points and rounded rectangles 36, so both fit. top and bottom follow the
// points as they are added.
struct Outline {
    static constexpr int kMaxPoints = 72;
    Vec2 p[kMaxPoints];
    int n = 0;
    float top = 0, bottom = 0;

    void Add(Vec2 v) {
        // Further points are dropped, so callers with outlines of any length check the count
        // first.
        if (n == kMaxPoints) return;
        v = {Whole(v.x), Whole(v.y)};
        if (n == 0 || v.y < top) top = v.y;
        if (n == 0 || v.y > bottom) bottom = v.y;
        p[n++] = v;
    }
    // The extent of the outline on the row through yc; false when it misses the row.
    bool Row(float yc, float& left, float& right) const { return PolygonRow(p, n, yc, left, right); }

    // Finds where the row's centre line cuts the edges and keeps the outermost two cuts. For
    // whole-pixel points and a yc ending in .5, no corner lies on the line. A zero-width extent
    // counts as a miss.
    static bool PolygonRow(const Vec2* pts, int count, float yc, float& left, float& right) {
        bool any = false;
        for (int i = 0, j = count - 1; i < count; j = i++) {
            const Vec2 a = pts[j], b = pts[i];
            // Also skips horizontal edges, so the division below never has a zero divisor.
            if ((a.y <= yc) == (b.y <= yc)) continue;  // the edge does not cross this row
            const float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
            if (!any) left = right = x;
            left = std::min(left, x);
            right = std::max(right, x);
            any = true;
        }
        return any && left < right;
    }
};
}  // namespace detail

using detail::Outline;

namespace {

// The polygon the circle is drawn as: more sides for larger circles.
void CircleOutline(Vec2 c, float radius, Outline& out) {
    // The same side count as Renderer::FillCircle, so both draw the same polygon.
    const int seg = std::clamp(static_cast<int>(radius * 0.8f), 12, 64);
    for (int i = 0; i < seg; ++i) {
        const float a = 2.0f * 3.14159265f * i / seg;
        out.Add({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
    }
}

// A rounded rectangle: eight sides on each corner.
void RoundedOutline(float x, float y, float w, float h, float radius, Outline& out) {
    // Keep the clamping, the corner order and the side count in step with
    // Renderer::FillRoundedRect, or the two would cover different pixels.
    radius = std::max(0.0f, std::min(radius, std::min(w, h) / 2));
    if (radius < 0.5f) {
        out.Add({x, y});
        out.Add({x + w, y});
        out.Add({x + w, y + h});
        out.Add({x, y + h});
        return;
    }
    constexpr int seg = 8;
    const Vec2 centres[4] = {{x + w - radius, y + radius},
                             {x + w - radius, y + h - radius},
                             {x + radius, y + h - radius},
                             {x + radius, y + radius}};
    for (int k = 0; k < 4; ++k) {
        const float start = -90.0f + 90.0f * k;
        for (int i = 0; i <= seg; ++i) {
            const float a = (start + 90.0f * i / seg) * kDegToRad;
            out.Add({centres[k].x + radius * std::cos(a), centres[k].y + radius * std::sin(a)});
        }
    }
}

}  // namespace

// Overwrites without blending, so c.a plays no part.
void SoftwareRaster::Clear(Color c) {
    const uint32_t v = Pack(c);
    for (int y = 0; y < _height; ++y) std::fill_n(Row(y), _width, v);
}

// Fills columns x0 up to but not including x1. No clipping here: callers pass values already
// limited to the canvas.
void SoftwareRaster::Span(int y, int x0, int x1, Color c) {
    if (x0 >= x1 || c.a == 0) return;
    uint32_t* p = Row(y) + x0;
    const int n = x1 - x0;
    if (c.a == 255) {
        std::fill_n(p, n, Pack(c));
        return;
    }
    // The colour is multiplied by its alpha once per span. Red 200 at alpha 128 gives 100; over a
    // red of 100, inv = 127 keeps 50, so the result is 150.
    const uint32_t pr = Mul255(c.r, c.a), pg = Mul255(c.g, c.a), pb = Mul255(c.b, c.a), inv = 255u - c.a;
    for (int i = 0; i < n; ++i) p[i] = Over(p[i], pr, pg, pb, inv);
}

void SoftwareRaster::SpanF(int y, float left, float right, Color c) {
    Span(y, CentreIndex(left, _width), CentreIndex(right, _width), c);
}

// Gives the rows y0 up to but not including y1 whose centres lie between top and bottom, limited
// to the canvas.
void SoftwareRaster::RowRange(float top, float bottom, int& y0, int& y1) const {
    y0 = CentreIndex(top, _height);
    y1 = CentreIndex(bottom, _height);
}

void SoftwareRaster::FillRect(float x0, float y0, float x1, float y1, Color c) {
    if (c.a == 0) return;
    int r0, r1;
    // The corners may come in any order. Cutting 1.7 and 4.9 to 1 and 4 covers columns 1, 2 and 3;
    // rows work the same way.
    RowRange(Whole(std::min(y0, y1)), Whole(std::max(y0, y1)), r0, r1);
    const int c0 = CentreIndex(Whole(std::min(x0, x1)), _width), c1 = CentreIndex(Whole(std::max(x0, x1)), _width);
    for (int y = r0; y < r1; ++y) Span(y, c0, c1, c);
}

void SoftwareRaster::FillOutline(const Outline& o, Color c) {
    if (o.n < 3 || c.a == 0) return;
    int r0, r1;
    RowRange(o.top, o.bottom, r0, r1);
    for (int y = r0; y < r1; ++y) {
        float left, right;
        if (o.Row(y + 0.5f, left, right)) SpanF(y, left, right, c);
    }
}

// Paints each pixel once, as edge or as fill, so a translucent fill does not show the edge colour
// beneath it.
void SoftwareRaster::FillOutlineWithBorder(const Outline& outer, const Outline& inner, Color edge, Color fill) {
    int r0, r1;
    RowRange(outer.top, outer.bottom, r0, r1);
    for (int row = r0; row < r1; ++row) {
        const float yc = row + 0.5f;
        float ol, orr, il, ir;
        if (!outer.Row(yc, ol, orr)) continue;
        const int a = CentreIndex(ol, _width), d = CentreIndex(orr, _width);
        // Rows above or below the inner outline, or with no inner outline at all, are border from
        // side to side.
        if (inner.n < 3 || !inner.Row(yc, il, ir)) {
            Span(row, a, d, edge);
            continue;
        }
        // Clamping keeps a <= b <= e <= d, so the three spans meet without overlapping even where
        // rounding puts an inner edge outside the outer one.
        const int b = std::clamp(CentreIndex(il, _width), a, d), e = std::clamp(CentreIndex(ir, _width), b, d);
        Span(row, a, b, edge);
        Span(row, b, e, fill);
        Span(row, e, d, edge);
    }
}

void SoftwareRaster::FillConvex(const Vec2* pts, int n, Color c) {
    if (n < 3 || c.a == 0) return;
    // Up to this size the points are cut once and kept on the stack.
    if (n <= Outline::kMaxPoints) {
        Outline o;
        for (int i = 0; i < n; ++i) o.Add(pts[i]);
        return FillOutline(o, c);
    }
    // Larger polygons are cut to whole pixels row by row.
    float top = pts[0].y, bottom = pts[0].y;
    for (int i = 1; i < n; ++i) {
        top = std::min(top, pts[i].y);
        bottom = std::max(bottom, pts[i].y);
    }
    int r0, r1;
    RowRange(Whole(top), Whole(bottom), r0, r1);
    for (int y = r0; y < r1; ++y) {
        const float yc = y + 0.5f;
        float left = 0, right = 0;
        bool any = false;
        for (int i = 0, j = n - 1; i < n; j = i++) {
            // Cut again on each row, which needs no storage for the points. The crossing test and
            // formula must match Outline::PolygonRow, so that the point count does not change the
            // pixels covered.
            const Vec2 a{Whole(pts[j].x), Whole(pts[j].y)}, b{Whole(pts[i].x), Whole(pts[i].y)};
            if ((a.y <= yc) == (b.y <= yc)) continue;
            const float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
            if (!any) left = right = x;
            left = std::min(left, x);
            right = std::max(right, x);
            any = true;
        }
        if (any) SpanF(y, left, right, c);
    }
}

void SoftwareRaster::FillCircle(Vec2 centre, float radius, Color c) {
    // Written as a negation so that NaN is turned away too.
    if (!(radius > 0) || c.a == 0) return;
    Outline o;
    CircleOutline(centre, radius, o);
    FillOutline(o, c);
}

void SoftwareRaster::FillRoundedRect(float x, float y, float w, float h, float radius, Color c) {
    if (!(w > 0) || !(h > 0) || c.a == 0) return;
    Outline o;
    RoundedOutline(x, y, w, h, radius, o);
    FillOutline(o, c);
}

void SoftwareRaster::FillRoundedRectWithBorder(float x, float y, float w, float h, float radius, float t, Color edge,
                                               Color fill) {
    if (!(w > 0) || !(h > 0)) return;
    Outline outer, inner;
    RoundedOutline(x, y, w, h, radius, outer);
    // When the border uses up the whole width or height, inner stays empty and the shape is filled
    // with the edge colour: a 20 by 20 box with t = 10 has no inside. The inner radius starts
    // equal to the outer one and is limited to the smaller box.
    if (w - 2 * t > 0 && h - 2 * t > 0) RoundedOutline(x + t, y + t, w - 2 * t, h - 2 * t, radius, inner);
    FillOutlineWithBorder(outer, inner, edge, fill);
}

void SoftwareRaster::FillCircleWithBorder(Vec2 centre, float radius, float t, Color edge, Color fill) {
    if (!(radius > 0)) return;
    Outline outer, inner;
    CircleOutline(centre, radius, outer);
    // A border as thick as the radius leaves inner empty, so the circle is all edge.
    if (radius - t > 0) CircleOutline(centre, radius - t, inner);
    FillOutlineWithBorder(outer, inner, edge, fill);
}

// x and y place the mask's top left corner and may be negative; only the part on the canvas is
// visited. stride is the distance in bytes between mask rows.
void SoftwareRaster::BlendMask(const uint8_t* mask, int w, int h, int stride, int x, int y, Color c) {
    if (c.a == 0) return;
    const int x0 = std::max(0, x), x1 = std::min(_width, x + w);
    const int y0 = std::max(0, y), y1 = std::min(_height, y + h);
    for (int row = y0; row < y1; ++row) {
        // Shifted left by x so that canvas columns index it directly: with x = 5, column 5 reads
        // the row's first byte.
        const uint8_t* m = mask + static_cast<std::ptrdiff_t>(row - y) * stride - x;
        uint32_t* p = Row(row);
        for (int col = x0; col < x1; ++col) {
            const uint32_t coverage = m[col];
            if (coverage == 0) continue;
            // Coverage and the colour's alpha combine into one alpha: coverage 128 with alpha 128
            // gives 64.
            const uint32_t a = c.a == 255 ? coverage : Mul255(coverage, c.a);
            // Full coverage by an opaque colour replaces the pixel, so no blending is needed.
            if (a == 255) {
                p[col] = Pack(c);
                continue;
            }
            p[col] = Over(p[col], Mul255(c.r, a), Mul255(c.g, a), Mul255(c.b, a), 255u - a);
        }
    }
}

}  // namespace Engine
