// Reads the arena definitions (assets/arenas/arenas.json). A malformed entry
// is an AssetError naming the arena and the field.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "arenas/Authoring/ArenaDefinition.h"

namespace Map {

class ArenaCatalog {
public:
    static constexpr const char* kDefaultFile = "arenas/arenas.json";

    ArenaFrame frame;
    std::vector<ArenaDefinition> arenas;

    // Loads assets/<relativePath>.
    static ArenaCatalog Load(const std::string& relativePath = kDefaultFile);
    static ArenaCatalog FromJson(const nlohmann::json& document, const std::string& fileName);
};

}  // namespace Map
