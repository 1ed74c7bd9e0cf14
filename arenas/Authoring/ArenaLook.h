// How an arena is drawn through the camera: the backdrop (a sky gradient and
// scenery shapes) behind everything, the floor and walls in front of it.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "arenas/Authoring/ArenaDefinition.h"

namespace Map {

// Room for any outline an arena file holds, made with the view (at the scene
// load), so the first draw of a kept arena does not grow its list.
inline constexpr size_t kOutlineRoom = 64;

class ArenaBackdropView : public Engine::Component {
public:
    static constexpr int kRenderOrder = -500;
    std::shared_ptr<const ArenaDefinition> arena;
    ArenaFrame frame;

    ArenaBackdropView();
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

    ArenaFloorView();
    int RenderOrder() const override { return kRenderOrder; }
    void OnRender(Engine::Renderer& renderer) override;

private:
    std::vector<Engine::Vec2> _points;  // the shape being drawn, kept for the next frame
};

}  // namespace Map
