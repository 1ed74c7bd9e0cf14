/*
 * Turns arena definitions into scene objects. RegisterTemplates stores a closure per arena under
 * its address, and running it calls Build, which makes a root with two views, a child per floor
 * shape and the two side walls. MakeMapStorage and CharsPositions list addresses and start
 * positions in catalogue order, so one index picks the same arena in both.
 */
#include "arenas/Authoring/ArenaBuilder.h"

#include "engine/core/Assets.h"
#include "engine/physics/Physics.h"
#include "arenas/Authoring/ArenaLook.h"

namespace Map {

void ArenaBuilder::RegisterTemplates(const ArenaCatalog& catalog) {
    for (const auto& def : catalog.arenas) {
        // The closure may outlive the catalogue, so it keeps its own copies of the definition and
        // the frame; the objects built from it share that one definition.
        auto arena = std::make_shared<const ArenaDefinition>(def);
        ArenaFrame frame = catalog.frame;
        Engine::AssetDatabase::Instance().RegisterTemplate(
            def.address, [arena, frame](Engine::Scene& scene, Engine::SceneObject* parent) {
                return Build(arena, frame, scene, parent);
            });
    }
}

std::shared_ptr<MapStorage> ArenaBuilder::MakeMapStorage(const ArenaCatalog& catalog) {
    auto storage = std::make_shared<MapStorage>();
    for (const auto& def : catalog.arenas) storage->MapData.push_back({def.address, def.position});
    return storage;
}

std::vector<Engine::Vec3> ArenaBuilder::CharsPositions(const ArenaCatalog& catalog) {
    std::vector<Engine::Vec3> out;
    for (const auto& def : catalog.arenas) out.push_back(def.charsPosition);
    return out;
}

Engine::SceneObject* ArenaBuilder::Build(std::shared_ptr<const ArenaDefinition> arena, const ArenaFrame& frame,
                                         Engine::Scene& scene, Engine::SceneObject* parent) {
    Engine::SceneObject* root = scene.CreateObject(arena->name, parent);
    root->tag = "Arena";
    auto* backdrop = root->AddComponent<ArenaBackdropView>();
    backdrop->arena = arena;
    backdrop->frame = frame;
    auto* look = root->AddComponent<ArenaFloorView>();
    look->arena = arena;
    look->frame = frame;

    int piece = 0;
    for (const auto& f : arena->floors) {
        Engine::SceneObject* floor = scene.CreateObject("Floor" + std::to_string(piece++), root);
        floor->layer = kGroundLayer;
        // Each case below sets this; a new Kind without a case would leave it null for the
        // friction line after the switch.
        Engine::Collider2D* collider = nullptr;
        switch (f.kind) {
            case FloorShape::Kind::Box: {
                floor->transform.localPosition = {f.center.x, f.center.y, 0};
                floor->transform.localRotation = f.angle;
                auto* box = floor->AddComponent<Engine::BoxCollider2D>();
                box->size = f.size;
                collider = box;
                break;
            }
            case FloorShape::Kind::Polygon: {
                // Polygon and chain points are already in arena coordinates, so their object is
                // not moved; only a box places and turns its object.
                auto* polygon = floor->AddComponent<Engine::PolygonCollider2D>();
                polygon->points = f.points;
                collider = polygon;
                break;
            }
            case FloorShape::Kind::Chain: {
                auto* chain = floor->AddComponent<Engine::EdgeCollider2D>();
                chain->points = f.points;
                collider = chain;
                break;
            }
        }
        collider->friction = arena->friction;
    }

    // Centred on the view, so a wall reaches twice viewSize above and below its middle.
    const float wallHeight = frame.viewSize * 4;
    for (float side : {-1.0f, 1.0f}) {
        Engine::SceneObject* wall = scene.CreateObject(side < 0 ? "LeftWall" : "RightWall", root);
        wall->layer = kWallLayer;
        // Half the width is added so that the inner face, not the centre, lies at wallInnerX: with
        // 10 and a width of 2 the right wall is centred at 11 and spans 10 to 12.
        wall->transform.localPosition = {side * (frame.wallInnerX + frame.wallWidth / 2), frame.viewCenter.y, 0};
        auto* box = wall->AddComponent<Engine::BoxCollider2D>();
        box->size = {frame.wallWidth, wallHeight};
        box->friction = frame.wallFriction;
    }
    return root;
}

}  // namespace Map
