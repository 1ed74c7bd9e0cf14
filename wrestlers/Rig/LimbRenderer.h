// Draws one limb as a filled shape in its wrestler's colour, from the limb's
// box or circle collider. The three colours stay apart in grey-scale too:
// Black is dark with a light outline, Blue a mid tone, Red light with a pale
// stripe. A head also gets a face looking the way the wrestler faces.
#pragma once
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/core/Scene.h"
#include "foundation/Types/CharType.h"

namespace Chars::Rig {

class LimbRenderer : public Engine::Component {
public:
    ::CharType colour = ::CharType::Blue;
    int order = 100;          // world render order among the limbs
    bool face = false;        // draw eyes and a mouth (heads)
    float facing = -1;        // -1: looks towards -x, +1: towards +x

    struct Palette {
        Engine::Color fill, outline, stripe;
        float outlineWidth;
        bool striped;
    };
    static Palette PaletteOf(::CharType colour);

    int RenderOrder() const override { return order; }
    void OnRender(Engine::Renderer& r) override;

private:
    void drawBox(Engine::Renderer& r, const Engine::BoxCollider2D& box, const Palette& p) const;
    void drawPolygon(Engine::Renderer& r, const std::vector<Engine::Vec2>& worldPoints, const Palette& p) const;
    void drawCircle(Engine::Renderer& r, const Engine::CircleCollider2D& circle, const Palette& p) const;
    Engine::Vec2 world(Engine::Vec2 local) const { return GetTransform().TransformPoint(local); }

    mutable std::vector<Engine::Vec2> _points;  // the outline being drawn, kept for the next frame
};

}  // namespace Chars::Rig
