// The arena storage: one entry (template path, position) per arena index.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "foundation/Types/MapData.h"

namespace Map {

class MapStorage {
public:
    std::vector<Map::MapData> MapData;

    // Entry `index`; an index outside the list is the list's out-of-range error.
    const Map::MapData& At(int32_t index) const {
        if (index < 0 || static_cast<size_t>(index) >= MapData.size())
            throw Engine::ArgumentOutOfRangeError(
                "index", std::to_string(index),
                "Index was out of range. Must be non-negative and less than the size of the collection.");
        return MapData[static_cast<size_t>(index)];
    }
};

}  // namespace Map
