/*
 * Paints a limb from whichever collider its object carries, so the picture follows the physics
 * shape. OnRender looks up the palette and hands over to the box, circle or polygon routine.
 * Outlines are drawn from world points, while stripes and faces are laid out in the limb's local
 * frame and passed through world(), which makes them turn with the limb.
 */
#include "wrestlers/Rig/LimbRenderer.h"

#include <cmath>
#include <vector>

namespace Chars::Rig {

// Unknown colours share Blue's palette, so a limb is still drawn.
LimbRenderer::Palette LimbRenderer::PaletteOf(::CharType colour) {
    switch (colour) {
        case ::CharType::Black: return {{34, 34, 40, 255}, {214, 214, 222, 255}, {0, 0, 0, 0}, 0.06f, false};
        case ::CharType::Red: return {{236, 98, 86, 255}, {120, 32, 28, 255}, {255, 236, 228, 255}, 0.035f, true};
        case ::CharType::Blue:
        default: return {{42, 96, 214, 255}, {18, 40, 104, 255}, {0, 0, 0, 0}, 0.035f, false};
    }
}

void LimbRenderer::OnRender(Engine::Renderer& r) {
    Palette p = PaletteOf(colour);
    // The first collider found wins, in the order box, circle, polygon; a limb with none of them
    // draws nothing.
    if (auto* box = GetComponent<Engine::BoxCollider2D>()) drawBox(r, *box, p);
    else if (auto* circle = GetComponent<Engine::CircleCollider2D>()) drawCircle(r, *circle, p);
    else if (auto* poly = GetComponent<Engine::PolygonCollider2D>()) {
        poly->WorldPoints(_points);
        drawPolygon(r, _points, p);
    }
}

void LimbRenderer::drawBox(Engine::Renderer& r, const Engine::BoxCollider2D& box, const Palette& p) const {
    box.WorldPoints(_points);
    const std::vector<Engine::Vec2>& pts = _points;
    r.FillWorldPolygon(pts, p.fill);
    if (p.striped) {
        // A band across the middle of the limb.
        float hx = box.size.x * 0.5f, band = std::min(0.09f, box.size.y * 0.12f);
        // The band is centred on the collider's offset. Its half height is 12% of the box, capped
        // at 0.09: a 0.5 high box gives 0.06, a 1.2 high one would give 0.144 and gets 0.09.
        Engine::Vec2 o = box.offset;
        r.FillWorldPolygon({world(o + Engine::Vec2{-hx, -band}), world(o + Engine::Vec2{hx, -band}),
                            world(o + Engine::Vec2{hx, band}), world(o + Engine::Vec2{-hx, band})},
                           p.stripe);
    }
    for (size_t i = 0; i < pts.size(); ++i) r.DrawWorldLine(pts[i], pts[(i + 1) % pts.size()], p.outlineWidth, p.outline);
}

void LimbRenderer::drawPolygon(Engine::Renderer& r, const std::vector<Engine::Vec2>& pts, const Palette& p) const {
    if (pts.size() < 3) return;
    r.FillWorldPolygon(pts, p.fill);
    if (p.striped) {
        // A band through the outline's centre, across the limb's own y axis.
        Engine::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        // The points arrive in world space; measuring them there would make the band depend on the
        // limb's rotation.
        for (Engine::Vec2 q : pts) {
            Engine::Vec2 l = GetTransform().InverseTransformPoint(q);
            lo = {std::min(lo.x, l.x), std::min(lo.y, l.y)};
            hi = {std::max(hi.x, l.x), std::max(hi.y, l.y)};
        }
        float band = std::min(0.09f, (hi.y - lo.y) * 0.12f), cy = (lo.y + hi.y) * 0.5f;
        float hx = std::min(hi.x, -lo.x);  // stay inside a limb that widens at one end
        r.FillWorldPolygon({world({-hx, cy - band}), world({hx, cy - band}), world({hx, cy + band}), world({-hx, cy + band})},
                           p.stripe);
    }
    for (size_t i = 0; i < pts.size(); ++i) r.DrawWorldLine(pts[i], pts[(i + 1) % pts.size()], p.outlineWidth, p.outline);
}

void LimbRenderer::drawCircle(Engine::Renderer& r, const Engine::CircleCollider2D& circle, const Palette& p) const {
    Engine::Vec2 c = circle.WorldCenter();
    float rad = circle.radius;
    // The outline is a larger disc under the fill, so it shows as a ring outside the collider's
    // radius.
    r.FillWorldCircle(c, rad + p.outlineWidth, p.outline);
    r.FillWorldCircle(c, rad, p.fill);
    Engine::Vec2 o = circle.offset;
    if (p.striped) {
        // Half the chord at height y, so the stripe ends on the circle: for radius 0.36, y is
        // 0.137 and half is 0.333.
        float y = rad * 0.38f, half = std::sqrt(rad * rad - y * y);
        r.DrawWorldLine(world(o + Engine::Vec2{-half, y}), world(o + Engine::Vec2{half, y}), rad * 0.22f, p.stripe);
    }
    if (!face) return;
    const Engine::Color white{250, 250, 250, 255}, dark{20, 20, 24, 255};
    // Both eyes lie on the side the head faces: with facing -1 they sit at -0.52 and -0.12 radii.
    for (float ex : {0.52f, 0.12f}) {
        Engine::Vec2 eye = o + Engine::Vec2{facing * ex * rad, 0.18f * rad};
        r.FillWorldCircle(world(eye), rad * 0.2f, white);
        r.FillWorldCircle(world(eye + Engine::Vec2{facing * 0.07f * rad, 0}), rad * 0.1f, dark);
    }
    r.DrawWorldLine(world(o + Engine::Vec2{facing * 0.62f * rad, -0.35f * rad}),
                    world(o + Engine::Vec2{facing * 0.18f * rad, -0.42f * rad}), rad * 0.09f, dark);
}

}  // namespace Chars::Rig
