// Where the wrestler pair is instantiated in each arena, by arena index.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Math.h"

namespace Chars {

class CharStorage {
public:
    std::vector<Engine::Vec3> SpawnPositions;

    // Position `index`; an index outside the list is the list's out-of-range error.
    Engine::Vec3 At(int32_t index) const {
        if (index < 0 || static_cast<size_t>(index) >= SpawnPositions.size())
            throw Engine::ArgumentOutOfRangeError(
                "index", std::to_string(index),
                "Index was out of range. Must be non-negative and less than the size of the collection.");
        return SpawnPositions[static_cast<size_t>(index)];
    }
};

}  // namespace Chars
