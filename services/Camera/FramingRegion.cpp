/*
 * Tests camera positions against the region and picks the allowed one closest to a wanted
 * position. Nearest proposes the spots on the edges where a closest point can lie and passes each
 * through Contains, so a proposal that falls outside the box or in another keep-out is simply
 * dropped. Neither method changes the region, and `out` is written only when a candidate is
 * accepted.
 */
#include "services/Camera/FramingRegion.h"

#include <algorithm>
#include <cmath>

namespace Services {

namespace {

// Points on an edge are computed, not exact: they count as inside.
constexpr float kSlack = 1e-4f;

float DistanceSquared(Engine::Vec2 a, Engine::Vec2 b) {
    const Engine::Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

bool FramingRegion::Contains(Engine::Vec2 p) const {
    if (p.x < left - kSlack || p.x > right + kSlack || p.y < bottom - kSlack) return false;
    for (int i = 0; i < discCount; ++i) {
        const Disc& d = discs[i];
        const float r = d.radius - kSlack;
        // A disc no larger than the slack rules nothing out, nor does its strip.
        if (r <= 0) continue;
        if (DistanceSquared(p, d.centre) < r * r) return false;
        // The strip starts at the centre's height; below that, only the circle itself bounds the
        // keep-out.
        if (p.y > d.centre.y && std::abs(p.x - d.centre.x) < r) return false;
    }
    return true;
}

bool FramingRegion::Nearest(Engine::Vec2 wanted, Engine::Vec2& out) const {
    if (left > right) return false;
    bool found = false;
    float best = 0;
    auto consider = [&](Engine::Vec2 c) {
        if (!Contains(c)) return;
        const float d = DistanceSquared(c, wanted);
        if (!found || d < best) {
            found = true;
            best = d;
            out = c;
        }
    };
    const Engine::Vec2 held{std::clamp(wanted.x, left, right), std::max(wanted.y, bottom)};
    consider(held);
    // The wanted place is allowed as it stands, so no candidate can be closer.
    if (found && held == wanted) return true;
    consider({left, held.y});
    consider({right, held.y});
    consider({held.x, bottom});
    consider({left, bottom});
    consider({right, bottom});
    for (int i = 0; i < discCount; ++i) {
        const Disc& d = discs[i];
        const Engine::Vec2 away = wanted - d.centre;
        // From the exact centre there is no direction to leave by; straight down is taken because
        // the strip blocks the way up.
        const float length = away.Length();
        // Straight out of the disc, and sideways out of the strip above it.
        consider(length > 0 ? d.centre + away * (d.radius / length) : d.centre - Engine::Vec2{0, d.radius});
        for (float side : {-d.radius, d.radius}) {
            const float x = d.centre.x + side;
            consider({x, std::max(wanted.y, std::max(d.centre.y, bottom))});
            // Below the centre the strip has no edge, so it meets the floor only when the floor is
            // at or above the centre.
            if (bottom >= d.centre.y) consider({x, bottom});
            for (int j = 0; j < discCount; ++j) {
                const Disc& e = discs[j];
                const float dx = x - e.centre.x;
                if (j == i || std::abs(dx) > e.radius) continue;
                const float dy = std::sqrt(e.radius * e.radius - dx * dx);
                // Only the lower crossing counts, as the upper one lies in the other disc's strip.
                // With that disc at (0, 0), radius 5 and x = 3, dy is 4 and the candidate is (3,
                // -4).
                consider({x, e.centre.y - dy});
            }
        }
        for (float x : {left, right}) {
            const float dx = x - d.centre.x;
            if (std::abs(dx) > d.radius) continue;
            const float dy = std::sqrt(d.radius * d.radius - dx * dx);
            consider({x, d.centre.y + dy});
            consider({x, d.centre.y - dy});
        }
        const float dy = bottom - d.centre.y;
        if (std::abs(dy) <= d.radius) {
            const float dx = std::sqrt(d.radius * d.radius - dy * dy);
            consider({d.centre.x + dx, bottom});
            consider({d.centre.x - dx, bottom});
        }
        for (int j = i + 1; j < discCount; ++j) {
            const Disc& e = discs[j];
            const Engine::Vec2 between = e.centre - d.centre;
            const float gap = between.Length();
            // Circles that share a centre, lie too far apart or sit one inside the other have no
            // crossing to try.
            if (gap <= 0 || gap > d.radius + e.radius || gap < std::abs(d.radius - e.radius)) continue;
            // Distance from this centre to the line through both crossings: radii 5 and 5 with a
            // gap of 6 give along = 36 / 12 = 3 and across = 4.
            const float along = (gap * gap + d.radius * d.radius - e.radius * e.radius) / (2 * gap);
            // Rounding can push the difference just below zero when the circles barely touch; the
            // floor keeps the root from becoming NaN.
            const float across = std::sqrt(std::max(0.0f, d.radius * d.radius - along * along));
            const Engine::Vec2 unit = between * (1 / gap), normal{-unit.y, unit.x};
            const Engine::Vec2 foot = d.centre + unit * along;
            consider(foot + normal * across);
            consider(foot - normal * across);
        }
    }
    return found;
}

}  // namespace Services
