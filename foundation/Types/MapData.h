// An arena's entry in the arena storage: the template's asset path and the
// position the template is instantiated at. A small value, copied into calls
// (the address text is shared by the copies, so a copy does not allocate).
#pragma once
#include "engine/core/Math.h"
#include "foundation/Types/SharedText.h"

namespace Map {

struct MapData {
    Core::SharedText MapAddress;
    Engine::Vec3 SpawnPosition;
};

}  // namespace Map
