// Reads the arena definitions (assets/arenas/arenas.json). A malformed entry
// is an AssetError naming the arena and the field.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <vector>

#include "arenas/Authoring/ArenaDefinition.h"

namespace Map {

class ArenaCatalog {
public:
    static constexpr const char* kDefaultFile = "arenas/arenas.json";
    // How many arenas a catalogue may hold; outside 1..kMaxArenas the file is an error.
    static constexpr size_t kMaxArenas = 64;

    ArenaFrame frame;
    std::vector<ArenaDefinition> arenas;

    // Loads assets/<relativePath>.
    static ArenaCatalog Load(const std::string& relativePath = kDefaultFile);
    static ArenaCatalog FromJson(const nlohmann::json& document, const std::string& fileName);
};

}  // namespace Map
