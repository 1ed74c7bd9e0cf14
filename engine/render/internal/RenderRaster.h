// Span filling on a 32-bit ARGB pixel buffer: the offscreen renderer's
// rasterizer. Circles and rounded rectangles are polygons (more sides for
// larger circles, eight on each corner); vertices are cut to whole pixels and
// a pixel belongs to a shape when its centre lies inside it (no anti-aliasing),
// so shapes that share an edge neither overlap nor leave a gap.
// Opaque colours are written as whole spans; translucent ones are blended
// source-over. The buffer is always opaque: alpha stays 255.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

namespace detail {
struct Outline;
}

class SoftwareRaster {
public:
    SoftwareRaster(uint32_t* pixels, int width, int height, int pitchPixels)
        : _pixels(pixels), _width(width), _height(height), _pitch(pitchPixels) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    uint32_t* Row(int y) const { return _pixels + static_cast<std::ptrdiff_t>(y) * _pitch; }

    void Clear(Color c);
    // Axis-aligned box [x0, x1) x [y0, y1) in pixel coordinates.
    void FillRect(float x0, float y0, float x1, float y1, Color c);
    // Convex polygon, any winding (a concave one fills its row-wise hull).
    void FillConvex(const Vec2* points, int count, Color c);
    void FillCircle(Vec2 centre, float radius, Color c);
    void FillRoundedRect(float x, float y, float w, float h, float radius, Color c);
    // A rounded rectangle with a border: the border band in `edge`, the inside
    // (inset by `thickness`, same corner radius) in `fill`, each pixel drawn once.
    void FillRoundedRectWithBorder(float x, float y, float w, float h, float radius, float thickness, Color edge,
                                   Color fill);
    void FillCircleWithBorder(Vec2 centre, float radius, float thickness, Color edge, Color fill);
    // The rows an axis-aligned box (or a quad that is one) fills from edge
    // to edge of the buffer; false when it leaves part of a row uncovered.
    bool FullWidthRows(float x0, float y0, float x1, float y1, int& firstRow, int& endRow) const;
    bool FullWidthRows(const Vec2* quad, int& firstRow, int& endRow) const;
    // While set, row y is drawn only by commands numbered at least
    // firstCommand[y]: an opaque full-width shape drawn later hides it anyway.
    void SetRowCut(const int* firstCommand, int command) {
        _cut = firstCommand;
        _command = command;
    }
    // An 8-bit coverage mask (row stride `stride`) tinted with `c`, its top-left at (x, y).
    void BlendMask(const uint8_t* mask, int w, int h, int stride, int x, int y, Color c);
    // A w x h mask (rows packed) stretched over the dw x dh pixels at (x, y),
    // each pixel's coverage read between the mask's four nearest values.
    void BlendMaskScaled(const uint8_t* mask, int w, int h, int x, int y, int dw, int dh, Color c);

private:
    void FillOutline(const detail::Outline& outline, Color c);
    void FillOutlineWithBorder(const detail::Outline& outer, const detail::Outline& inner, Color edge, Color fill);
    // Fills pixels [x0, x1) of row y (already clipped).
    void Span(int y, int x0, int x1, Color c);
    // Pixel range of the centres inside [left, right), clipped to the row.
    void SpanF(int y, float left, float right, Color c);
    // Rows whose centres lie in [top, bottom), clipped.
    void RowRange(float top, float bottom, int& y0, int& y1) const;

    bool Hidden(int y) const { return _cut && _cut[y] > _command; }

    uint32_t* _pixels;
    int _width, _height, _pitch;
    const int* _cut = nullptr;
    int _command = 0;
};

}  // namespace Engine
