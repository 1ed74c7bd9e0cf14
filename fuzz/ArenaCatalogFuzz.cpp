// The arena list: any JSON document is either arenas or an error naming the file.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "arenas/Authoring/ArenaCatalog.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // With exceptions switched off, malformed JSON gives a discarded value, so only well-formed
    // documents reach the catalog.
    const auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (doc.is_discarded()) return 0;
    try {
        const auto catalog = Map::ArenaCatalog::FromJson(doc, "fuzz-arenas.json");
        Fuzz::Check(!catalog.arenas.empty(), "a catalog without arenas");
        for (const auto& arena : catalog.arenas) Fuzz::Check(!arena.floors.empty(), "an arena without a floor");
    } catch (const std::runtime_error& e) {
        // Only runtime errors count as a proper rejection, and they must name the file; another
        // exception type escapes and ends the run as a crash.
        Fuzz::Check(Fuzz::Contains(e.what(), "fuzz-arenas.json"), std::string("error without the file: ") + e.what());
    }
    return 0;
}
