// The wrestler rig file: any JSON document is either a rig or a
// std::runtime_error naming the file.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "wrestlers/Rig/RigConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (doc.is_discarded()) return 0;
    try {
        const auto rig = Chars::Rig::RigConfig::FromJson(doc, "fuzz-rig.json");
        Fuzz::Check(rig.wrestlerLayer != rig.groundLayer, "wrestlers on the ground layer");
    } catch (const std::runtime_error& e) {
        Fuzz::Check(Fuzz::Contains(e.what(), "fuzz-rig.json"), std::string("error without the file: ") + e.what());
    }
    return 0;
}
