// The bounded JSON reader: any bytes are either a value nested at most
// kMaxJsonDepth deep or a JsonError with a short message; an excerpt of
// either is short and printable.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FileReader.h"
#include "fuzz/FuzzCheck.h"

namespace {

// Deepest nesting of arrays and objects, walked without recursion.
int DepthOf(const nlohmann::json& root) {
    int deepest = 0;
    std::vector<std::pair<const nlohmann::json*, int>> open{{&root, 0}};
    while (!open.empty()) {
        auto [value, depth] = open.back();
        open.pop_back();
        if (!value->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const auto& child : *value) open.push_back({&child, depth + 1});
    }
    return deepest;
}

void CheckExcerpt(const std::string& excerpt) {
    Fuzz::Check(excerpt.size() <= 60 + 3, "an excerpt longer than its bound: " + std::to_string(excerpt.size()));
    for (unsigned char c : excerpt) Fuzz::Check(c >= 0x20 && c != 0x7f, "a control byte in an excerpt");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckExcerpt(Engine::Excerpt(text));
    // A small bound as well, so that deep inputs are rejected at the edge.
    for (int bound : {Engine::kMaxJsonDepth, 3}) {
        try {
            const nlohmann::json value = Engine::ParseJson(text, bound);
            Fuzz::Check(DepthOf(value) <= bound, "a value nested deeper than the bound was accepted");
            CheckExcerpt(Engine::ValueExcerpt(value));
        } catch (const Engine::JsonError& e) {
            Fuzz::Check(std::string(e.what()).size() <= 200 + 3, "a long error message");
        }
    }
    return 0;
}
