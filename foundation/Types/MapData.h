// An arena's entry in the arena storage: the template's asset path and the
// position the template is instantiated at. A small value, copied into calls.
#pragma once
#include <string>

#include "engine/Math.h"

namespace Map {

struct MapData {
    std::string MapAddress;
    Engine::Vec3 SpawnPosition;
};

}  // namespace Map
