// Builds the arena templates from their definitions: one template per arena,
// registered at its address, with its floor pieces on the ground layer, two
// walls that keep the wrestlers in view, and its look.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "arenas/Authoring/ArenaCatalog.h"
#include "arenas/MapStorage.h"

namespace Map {

class ArenaBuilder {
public:
    // Heads, bodies and lower legs report contacts with this layer.
    static constexpr int kGroundLayer = 9;
    // The walls: solid, but touching them scores nothing.
    static constexpr int kWallLayer = 10;

    // Registers every arena's template under its address (again: replaces it).
    static void RegisterTemplates(const ArenaCatalog& catalog);
    // One storage entry per arena: its address and position.
    static std::shared_ptr<MapStorage> MakeMapStorage(const ArenaCatalog& catalog);
    // Where the wrestler pair starts in each arena, by the same index.
    static std::vector<Engine::Vec3> CharsPositions(const ArenaCatalog& catalog);

    static Engine::SceneObject* Build(std::shared_ptr<const ArenaDefinition> arena, const ArenaFrame& frame,
                                      Engine::Scene& scene, Engine::SceneObject* parent);
};

}  // namespace Map
