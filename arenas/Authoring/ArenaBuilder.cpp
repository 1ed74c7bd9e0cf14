#include "arenas/Authoring/ArenaBuilder.h"

#include "engine/Assets.h"
#include "arenas/Authoring/ArenaLook.h"

namespace Map {

void ArenaBuilder::RegisterTemplates(const ArenaCatalog& catalog) {
    for (const auto& def : catalog.arenas) {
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

    return root;
}

}  // namespace Map
