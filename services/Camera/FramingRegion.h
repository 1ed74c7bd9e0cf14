// The places the camera may stand (its position, in world units) for one
// size: a box, x between two sides and y above a floor with the top open,
// less a few keep-outs. A keep-out is a disc with the strip above it, as wide
// as the disc: the camera positions that would put a framed point on a
// button or below it on screen. Nearest() finds the place of the region
// closest to a wanted one, so the camera moves no further than it must.
//
//   p in the box and in no keep-out    p itself
//   otherwise                          the closest of the candidates on the
//                                      region's edge: p held in the box, its
//                                      foot on each side and on each keep-out,
//                                      the corners, and where the sides, the
//                                      circles and the strips' edges cross
//   box empty, or all ruled out        none
#pragma once
#include <array>

#include "engine/core/Math.h"

namespace Services {

struct FramingRegion {
    struct Disc {
        Engine::Vec2 centre;
        float radius = 0;
    };
    static constexpr int kMaxDiscs = 8;

    float left = 0, right = 0, bottom = 0;
    std::array<Disc, kMaxDiscs> discs{};
    int discCount = 0;

    void Exclude(Engine::Vec2 centre, float radius) {
        if (discCount < kMaxDiscs) discs[discCount++] = {centre, radius};
    }
    bool Contains(Engine::Vec2 p) const;
    // The point of the region nearest to `wanted` into `out`; false when the region is empty.
    bool Nearest(Engine::Vec2 wanted, Engine::Vec2& out) const;
};

}  // namespace Services
