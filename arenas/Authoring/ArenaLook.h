// How an arena is drawn through the camera: the backdrop (a sky gradient and
// scenery shapes) behind everything, the floor and walls in front of it.
#pragma once
#include <memory>
#include <vector>

#include "engine/Scene.h"
#include "arenas/Authoring/ArenaDefinition.h"

namespace Map {

class ArenaBackdropView : public Engine::Component {
public:
    static constexpr int kRenderOrder = -500;
    std::shared_ptr<const ArenaDefinition> arena;
    ArenaFrame frame;

    int RenderOrder() const override { return kRenderOrder; }
    void OnRender(Engine::Renderer& renderer) override;

private:
    std::vector<Engine::Vec2> _points;  // the shape being drawn, kept for the next frame
};

class ArenaFloorView : public Engine::Component {
public:
    static constexpr int kRenderOrder = -100;
    std::shared_ptr<const ArenaDefinition> arena;
    ArenaFrame frame;

    int RenderOrder() const override { return kRenderOrder; }
    void OnRender(Engine::Renderer& renderer) override;

private:
    std::vector<Engine::Vec2> _points;  // the shape being drawn, kept for the next frame
};

}  // namespace Map
