/*
 * Fills shapes and tints coverage masks row by row in a caller's pixel buffer. Circles, rounded
 * rectangles and small polygons become an Outline of whole-pixel points, a RowScanner finds the
 * left and right extent at each row's centre, and Span writes or blends the pixels between them.
 * Rectangles go to Span without an outline, while masks are blended pixel by pixel through
 * BlendCoverage. CentreIndex turns both ends of a range into pixel indices, so two shapes that
 * meet at an edge compute the same index there.
 */
#include "engine/render/internal/RenderRaster.h"
#include "engine/render/internal/RenderOutlines.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

// The colour's own alpha is ignored, so callers handle translucency before they get here.
uint32_t Pack(Color c) { return kOpaque | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | uint32_t(c.b); }

// a * b / 255 rounded to the nearest (both 0..255).
inline uint32_t Mul255(uint32_t a, uint32_t b) {
    // For a = 200 and b = 100, t is 20128, t >> 8 is 78 and the result is 20206 >> 8 = 78, where
    // the exact quotient is 78.43.
    const uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Source-over of colour (r, g, b) with coverage a onto an opaque pixel:
// round((s * a + d * (255 - a)) / 255) in each channel. sa holds s * a + 128.
inline uint32_t Over(uint32_t dst, uint32_t saR, uint32_t saG, uint32_t saB, uint32_t inv) {
    // Since a + inv is 255, a sum is at most 255 * 255 + 128 = 65153, and 65407 after the
    // correction below. Both fit in 16 bits, which the SSE2 path in BlendRun depends on.
    uint32_t r = ((dst >> 16) & 0xFF) * inv + saR, g = ((dst >> 8) & 0xFF) * inv + saG, b = (dst & 0xFF) * inv + saB;
    r = (r + (r >> 8)) >> 8;
    g = (g + (g >> 8)) >> 8;
    b = (b + (b >> 8)) >> 8;
    return kOpaque | (r << 16) | (g << 8) | b;
}

// A pixel of a mask of `coverage` (0..255) tinted with `c`.
inline void BlendCoverage(uint32_t& pixel, uint32_t coverage, Color c) {
    // Coverage and the colour's alpha multiply: 128 under an alpha of 128 gives 64.
    const uint32_t a = c.a == 255 ? coverage : Mul255(coverage, c.a);
    if (a >= 255) {
        pixel = Pack(c);
        return;
    }
    pixel = Over(pixel, c.r * a + 128, c.g * a + 128, c.b * a + 128, 255u - a);
}

void FillRun(uint32_t* p, int n, uint32_t v) {
    int i = 0;
#if defined(__SSE2__)
    // Runs can start at any column, hence the unaligned stores. The scalar loop finishes the last
    // pixels, or the whole run without SSE2.
    const __m128i value = _mm_set1_epi32(static_cast<int>(v));
    for (; i + 8 <= n; i += 8) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), value);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 4), value);
    }
#endif
    for (; i < n; ++i) p[i] = v;
}

void BlendRun(uint32_t* p, int n, Color c) {
    const uint32_t a = c.a, inv = 255u - a;
    const uint32_t saR = c.r * a + 128, saG = c.g * a + 128, saB = c.b * a + 128;
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at a time, each channel in a 16-bit lane (bytes are B, G, R, A).
    const __m128i zero = _mm_setzero_si128();
    // Values above 32767 turn negative in a short, but the low 16 bits are kept, and the multiply,
    // add and logical shift used here give the same bits as unsigned arithmetic.
    const __m128i vinv = _mm_set1_epi16(static_cast<short>(inv));
    const __m128i vsa = _mm_setr_epi16(static_cast<short>(saB), static_cast<short>(saG), static_cast<short>(saR), 0,
                                       static_cast<short>(saB), static_cast<short>(saG), static_cast<short>(saR), 0);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), vinv), vsa);
        __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), vinv), vsa);
        lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
        // Each lane is at most 255 by now, so packing saturates nothing. Whatever the alpha lanes
        // hold, the OR sets them to 255.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
    }
#endif
    for (; i < n; ++i) p[i] = Over(p[i], saR, saG, saB, inv);
}

// First pixel whose centre is at or right of v, clamped to [0, limit].
inline int CentreIndex(float v, int limit) {
    if (!(v > -1.0f)) return 0;  // also NaN
    if (v > static_cast<float>(limit) + 1.0f) return limit;
    // Used for both ends of a range, this makes it half-open: 2.5 gives 2, as pixel 2's centre
    // lies exactly there, and 2.6 gives 3. The tests above keep huge values and NaN away from the
    // int conversion, which would be undefined for them.
    return std::clamp(static_cast<int>(std::ceil(v - 0.5f)), 0, limit);
}

// Vertices are cut to whole pixels towards zero before filling, as SDL's own
// rasterizer places them, so a shape covers the same pixels on a window's
// software fallback and in a screenshot.
inline float Whole(float v) { return std::trunc(std::clamp(v, -1.0e6f, 1.0e6f)); }

// A convex outline of at most kMaxPoints whole-pixel points.
}  // namespace

namespace detail {
struct Outline {
    // Room for the largest outlines built here: 64 points for a circle and 36 for a rounded
    // rectangle. Add ignores further points, so FillConvex checks its count first.
    static constexpr int kMaxPoints = 72;
    Vec2 p[kMaxPoints];
    int n = 0;
    float top = 0, bottom = 0;

    void Add(Vec2 v) {
        if (n == kMaxPoints) return;
        v = {Whole(v.x), Whole(v.y)};
        // The bounds are taken from the cut points, so the row range agrees with the edges that
        // RowScanner builds.
        if (n == 0 || v.y < top) top = v.y;
        if (n == 0 || v.y > bottom) bottom = v.y;
        p[n++] = v;
    }
};
}  // namespace detail

using detail::Outline;

namespace {

// Walks an outline's rows from top to bottom: each edge holds its slope, and
// only the edges that span the current row are looked at.
class RowScanner {
public:
    explicit RowScanner(const Outline& o) {
        // j trails i and starts at the last point, which includes the edge that closes the
        // outline.
        for (int i = 0, j = o.n - 1; i < o.n; j = i++) {
            Vec2 a = o.p[j], b = o.p[i];
            if (a.y == b.y) continue;  // a level edge crosses no row centre
            if (b.y < a.y) std::swap(a, b);
            Edge e{a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y)};
            int k = _count++;
            // An insertion sort by upper end, so that Row can activate edges by moving _next
            // forward only.
            for (; k > 0 && _edges[k - 1].y0 > e.y0; --k) _edges[k] = _edges[k - 1];
            _edges[k] = e;
        }
    }
    // The extent on the row through yc; rows must come in increasing order.
    bool Row(float yc, float& left, float& right) {
        while (_next < _count && _edges[_next].y0 <= yc) _active[_activeCount++] = _next++;
        bool any = false;
        for (int k = 0; k < _activeCount;) {
            const Edge& e = _edges[_active[k]];
            if (e.y1 <= yc) {
                // The last active edge fills the gap and k stays put, so that edge is examined
                // next. A dropped edge is never activated again, which is why rows cannot go
                // backwards.
                _active[k] = _active[--_activeCount];
                continue;
            }
            // Computed from the edge's start and not stepped from the row before, so rounding does
            // not build up and rows can be skipped.
            const float x = e.x0 + (yc - e.y0) * e.slope;
            if (!any) left = right = x;
            left = std::min(left, x);
            right = std::max(right, x);
            any = true;
            ++k;
        }
        // On a row without a crossing, `left` and `right` are not assigned, so callers must test
        // the result before using them.
        return any && left < right;
    }

private:
    struct Edge {
        float y0, y1, x0, slope;
    };
    Edge _edges[Outline::kMaxPoints];
    int _active[Outline::kMaxPoints];
    int _count = 0, _next = 0, _activeCount = 0;
};

}  // namespace

namespace {

void CircleOutline(Vec2 c, float radius, Outline& out) {
    // A radius of 20 gives 16 sides. CircleSegments stops at 64, within the outline's capacity.
    Outlines::Circle(c, radius, Outlines::CircleSegments(radius), [&out](Vec2 p) { out.Add(p); });
}

// A corner too small to see is drawn square.
void RoundedOutline(float x, float y, float w, float h, float radius, Outline& out) {
    // The test uses the radius after clamping: a 10 x 0.8 box with radius 4 is clamped to 0.4 and
    // drawn square.
    if (std::max(0.0f, std::min(radius, std::min(w, h) / 2)) < 0.5f) {
        out.Add({x, y});
        out.Add({x + w, y});
        out.Add({x + w, y + h});
        out.Add({x, y + h});
        return;
    }
    Outlines::RoundedRect(x, y, w, h, radius, [&out](Vec2 p) { out.Add(p); });
}

}  // namespace

void SoftwareRaster::Clear(Color c) {
    const uint32_t v = Pack(c);
    for (int y = 0; y < _height; ++y)
        if (!Hidden(y)) FillRun(Row(y), _width, v);
}

void SoftwareRaster::Span(int y, int x0, int x1, Color c) {
    // Shape fills reach the row cut through this test. The columns must already be clipped, as
    // they are used as offsets into the row.
    if (x0 >= x1 || c.a == 0 || Hidden(y)) return;
    if (c.a == 255) FillRun(Row(y) + x0, x1 - x0, Pack(c));
    else BlendRun(Row(y) + x0, x1 - x0, c);
}

void SoftwareRaster::SpanF(int y, float left, float right, Color c) {
    Span(y, CentreIndex(left, _width), CentreIndex(right, _width), c);
}

void SoftwareRaster::RowRange(float top, float bottom, int& y0, int& y1) const {
    y0 = CentreIndex(top, _height);
    y1 = CentreIndex(bottom, _height);
}

void SoftwareRaster::FillRect(float x0, float y0, float x1, float y1, Color c) {
    if (c.a == 0) return;
    int r0, r1;
    // Corners may come in either order. Cutting them with Whole matches the outlines: x from 1.9
    // to 4.2 becomes 1 to 4 and fills columns 1, 2 and 3.
    RowRange(Whole(std::min(y0, y1)), Whole(std::max(y0, y1)), r0, r1);
    const int c0 = CentreIndex(Whole(std::min(x0, x1)), _width), c1 = CentreIndex(Whole(std::max(x0, x1)), _width);
    for (int y = r0; y < r1; ++y) Span(y, c0, c1, c);
}

bool SoftwareRaster::FullWidthRows(float x0, float y0, float x1, float y1, int& firstRow, int& endRow) const {
    // Uses the same rounding as FillRect, so the answer describes the pixels that would be filled.
    // Only geometry is judged here, not the colour's opacity.
    if (CentreIndex(Whole(std::min(x0, x1)), _width) != 0 || CentreIndex(Whole(std::max(x0, x1)), _width) != _width)
        return false;
    RowRange(Whole(std::min(y0, y1)), Whole(std::max(y0, y1)), firstRow, endRow);
    return firstRow < endRow;
}

bool SoftwareRaster::FullWidthRows(const Vec2* q, int& firstRow, int& endRow) const {
    // Both slots start with the first corner's value, so equal slots mean that no second value has
    // been found yet. A third distinct x or y rules out an axis-aligned box.
    float xs[2] = {Whole(q[0].x), Whole(q[0].x)}, ys[2] = {Whole(q[0].y), Whole(q[0].y)};
    for (int i = 1; i < 4; ++i) {
        const float x = Whole(q[i].x), y = Whole(q[i].y);
        if (x != xs[0] && x != xs[1]) {
            if (xs[0] != xs[1]) return false;
            xs[1] = x;
        }
        if (y != ys[0] && y != ys[1]) {
            if (ys[0] != ys[1]) return false;
            ys[1] = y;
        }
    }
    return FullWidthRows(xs[0], ys[0], xs[1], ys[1], firstRow, endRow);
}

void SoftwareRaster::FillOutline(const Outline& o, Color c) {
    if (o.n < 3 || c.a == 0) return;
    int r0, r1;
    RowRange(o.top, o.bottom, r0, r1);
    RowScanner scan(o);
    for (int y = r0; y < r1; ++y) {
        float left, right;
        if (scan.Row(y + 0.5f, left, right)) SpanF(y, left, right, c);
    }
}

void SoftwareRaster::FillOutlineWithBorder(const Outline& outer, const Outline& inner, Color edge, Color fill) {
    int r0, r1;
    RowRange(outer.top, outer.bottom, r0, r1);
    // Each outline needs its own scanner, because a scanner keeps its position as the rows
    // advance.
    RowScanner outerRows(outer), innerRows(inner);
    for (int row = r0; row < r1; ++row) {
        const float yc = row + 0.5f;
        float ol, orr, il, ir;
        if (!outerRows.Row(yc, ol, orr)) continue;
        const int a = CentreIndex(ol, _width), d = CentreIndex(orr, _width);
        // Above and below the inner outline, or when there is none, the whole row belongs to the
        // border.
        if (inner.n < 3 || !innerRows.Row(yc, il, ir)) {
            Span(row, a, d, edge);
            continue;
        }
        // Clamping keeps a <= b <= e <= d, so the three spans meet without overlapping and a
        // translucent colour is not blended twice. With the outer shape at 10 to 30 and the inner
        // at 12 to 28, the border gets 10 to 12 and 28 to 30.
        const int b = std::clamp(CentreIndex(il, _width), a, d), e = std::clamp(CentreIndex(ir, _width), b, d);
        Span(row, a, b, edge);
        Span(row, b, e, fill);
        Span(row, e, d, edge);
    }
}

void SoftwareRaster::FillConvex(const Vec2* pts, int n, Color c) {
    if (n < 3 || c.a == 0) return;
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
            const Vec2 a{Whole(pts[j].x), Whole(pts[j].y)}, b{Whole(pts[i].x), Whole(pts[i].y)};
            // An edge counts only when its ends lie on different sides of the row's centre. This
            // also skips level edges, so the division below never has a zero divisor.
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
    // Written as a negation so that a NaN radius is rejected too.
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
    // When the borders meet in the middle, the inner outline stays empty and the shape is drawn
    // entirely in `edge`: a width of 10 with t = 5 leaves 0.
    if (w - 2 * t > 0 && h - 2 * t > 0) RoundedOutline(x + t, y + t, w - 2 * t, h - 2 * t, radius, inner);
    FillOutlineWithBorder(outer, inner, edge, fill);
}

void SoftwareRaster::FillCircleWithBorder(Vec2 centre, float radius, float t, Color edge, Color fill) {
    if (!(radius > 0)) return;
    Outline outer, inner;
    CircleOutline(centre, radius, outer);
    // The inner circle picks its own number of sides: radius 20 has 16, and radius 17 inside it
    // has 13.
    if (radius - t > 0) CircleOutline(centre, radius - t, inner);
    FillOutlineWithBorder(outer, inner, edge, fill);
}

void SoftwareRaster::BlendMaskScaled(const uint8_t* mask, int w, int h, int x, int y, int dw, int dh, Color c) {
    if (c.a == 0 || w <= 0 || h <= 0 || dw <= 0 || dh <= 0) return;
    const int x0 = std::max(0, x), x1 = std::min(_width, x + dw);
    const int y0 = std::max(0, y), y1 = std::min(_height, y + dh);
    if (x0 >= x1 || y0 >= y1) return;
    // Each destination column's two mask columns and the weight of the right
    // one (0..256), worked out once: the pixel centre in mask coordinates.
    constexpr int kMaxColumns = 4096;
    const int columns = std::min(x1 - x0, kMaxColumns);
    int left[kMaxColumns], right[kMaxColumns];
    uint32_t weight[kMaxColumns];
    const float sx = static_cast<float>(w) / static_cast<float>(dw), sy = static_cast<float>(h) / static_cast<float>(dh);
    for (int i = 0; i < columns; ++i) {
        // Measured from the unclipped x, so clipping does not shift the picture. For a mask 4 wide
        // drawn 8 wide, column 3 maps to 3.5 * 0.5 - 0.5 = 1.25, which is mask column 1 with
        // weight 64 for column 2.
        const float mx = (static_cast<float>(x0 + i - x) + 0.5f) * sx - 0.5f;
        // Rounds down because the first columns can map below zero. In the same example column 0
        // maps to -0.25, giving c0 = -1 and weight 192, and both neighbours are then clamped to
        // mask column 0.
        const int c0 = static_cast<int>(std::floor(mx));
        weight[i] = static_cast<uint32_t>((mx - static_cast<float>(c0)) * 256.0f);
        left[i] = std::clamp(c0, 0, w - 1);
        right[i] = std::clamp(c0 + 1, 0, w - 1);
    }
    for (int row = y0; row < y1; ++row) {
        const float my = (static_cast<float>(row - y) + 0.5f) * sy - 0.5f;
        const int r0 = static_cast<int>(std::floor(my));
        const uint32_t fy = static_cast<uint32_t>((my - static_cast<float>(r0)) * 256.0f);
        const uint8_t* top = mask + static_cast<std::ptrdiff_t>(std::clamp(r0, 0, h - 1)) * w;
        const uint8_t* bottom = mask + static_cast<std::ptrdiff_t>(std::clamp(r0 + 1, 0, h - 1)) * w;
        uint32_t* p = Row(row) + x0;
        for (int i = 0; i < columns; ++i) {
            const uint32_t tl = top[left[i]], tr = top[right[i]], bl = bottom[left[i]], br = bottom[right[i]];
            if ((tl | tr | bl | br) == 0) continue;  // most of a string's box is empty
            const uint32_t fx = weight[i];
            const uint32_t t = tl * (256 - fx) + tr * fx;
            const uint32_t b = bl * (256 - fx) + br * fx;
            // The two weightings scale the value by 65536, and the added half rounds it. Four
            // values of 255 give 16744448 before the shift, which fits in 32 bits and comes out as
            // 255.
            const uint32_t coverage = (t * (256 - fy) + b * fy + (1u << 15)) >> 16;
            if (coverage != 0) BlendCoverage(p[i], coverage, c);
        }
    }
}

void SoftwareRaster::BlendMask(const uint8_t* mask, int w, int h, int stride, int x, int y, Color c) {
    if (c.a == 0) return;
    const int x0 = std::max(0, x), x1 = std::min(_width, x + w);
    const int y0 = std::max(0, y), y1 = std::min(_height, y + h);
    for (int row = y0; row < y1; ++row) {
        // Shifted by x so that the buffer column indexes the mask directly: with x = 5, column 5
        // reads the row's first byte, and with x = -3, column 0 reads its fourth.
        const uint8_t* m = mask + static_cast<std::ptrdiff_t>(row - y) * stride - x;
        uint32_t* p = Row(row);
        for (int col = x0; col < x1; ++col) {
            if (const uint32_t coverage = m[col]; coverage != 0) BlendCoverage(p[col], coverage, c);
        }
    }
}

}  // namespace Engine
