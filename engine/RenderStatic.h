// The static layer of an offscreen frame: the draw commands at the bottom of
// the frame (the backdrop and the arena) are recorded instead of drawn. When
// they are exactly the commands of the frame before, the pixels they produced
// then are copied back (one memory copy instead of a screenful of shapes);
// otherwise they are drawn, and kept once two frames in a row agree, so a
// moving camera costs no copying and a still one draws its backdrop once.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace Engine {

class SoftwareRaster;

enum class DrawKind : uint8_t { Clear, Rect, Convex, Circle, RoundedRect, RoundedRectWithBorder, CircleWithBorder };

// One shape for the rasterizer, in pixels. Rect and the rounded kinds use the
// box (x, y, w, h); the circles use (x, y) as the centre; Convex uses `count`
// points given beside the command. `color` fills, `edge` is the border.
struct DrawCommand {
    DrawKind kind = DrawKind::Clear;
    Color color{};
    Color edge{};
    int count = 0;
    float x = 0, y = 0, w = 0, h = 0, radius = 0, thickness = 0;
    bool operator==(const DrawCommand&) const = default;
};

void Execute(SoftwareRaster& raster, const DrawCommand& command, const Vec2* points);

class StaticLayer {
public:
    void Begin();
    bool Recording() const { return _recording; }
    void Record(const DrawCommand& command, const Vec2* points);
    // Ends the recording and puts the layer into the raster.
    void Resolve(SoftwareRaster& raster);

    int Hits() const { return _hits; }
    int Draws() const { return _draws; }

private:
    struct List {
        std::vector<DrawCommand> commands;
        std::vector<Vec2> points;
        bool operator==(const List& o) const;
        void Clear() {
            commands.clear();
            points.clear();
        }
    };

    bool _recording = false;
    List _current, _previous, _cached;
    bool _hasPrevious = false, _hasCache = false;
    std::vector<uint32_t> _pixels;  // what _cached drew
    int _hits = 0, _draws = 0;
};

}  // namespace Engine
