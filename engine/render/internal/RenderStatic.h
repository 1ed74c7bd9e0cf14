// The static layer of an offscreen frame: the draw commands at the bottom of
// the frame (the backdrop and the arena) are recorded instead of drawn. When
// they are exactly the commands of the frame before, the pixels they produced
// then are copied back (one memory copy instead of a screenful of shapes);
// otherwise they are drawn, and kept once two frames in a row agree, so a
// moving camera costs no copying and a still one draws its backdrop once.
// While the layer comes from the cache, only the places drawn over in the
// frame before are copied back. Rows that an opaque shape fills from edge to
// edge are drawn from that shape on.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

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
    // What was drawn over the layer after it was resolved (pixels [x0, x1) x
    // [y0, y1)): when the next frame's layer comes from the cache, only these
    // places are copied back.
    void Damage(float x0, float y0, float x1, float y1);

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
    std::vector<uint32_t> _pixels;     // what _cached drew
    std::vector<int> _firstCommand;   // by row: the first command that shows there
    bool _holdsCache = false;         // the raster is the cached layer plus the damage
    int _width = 0, _height = 0;
    std::vector<int> _damageLeft, _damageRight;  // by row
    int _damageTop = 0, _damageBottom = 0;
    void ResetDamage();
    int _hits = 0, _draws = 0;
};

}  // namespace Engine
