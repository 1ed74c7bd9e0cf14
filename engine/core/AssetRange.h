// Ranges of authored asset values. Every number an asset file gives the game
// has a range (stated beside it in the file's comments); a value outside it
// is an AssetError naming the file, the key, the value and the range, so an
// absurd value never reaches the physics or the synthesiser.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Math.h"

namespace Engine {

struct AssetRange {
    double min = 0, max = 0;
    bool Holds(double v) const { return v >= min && v <= max; }  // false for NaN
    std::string Text() const;  // "0.01 to 1000"
};

// Checks `value` of `key` in `file` against `range`; returns it as a float.
float CheckInRange(const std::string& file, const std::string& key, double value, AssetRange range);
// Reads a JSON number (read as a double first, so a value too large for a
// float is reported as written, not as infinity) and checks it.
float ReadInRange(const nlohmann::json& value, const std::string& file, const std::string& key, AssetRange range);
// [x, y], each coordinate within `range`.
Vec2 ReadVec2InRange(const nlohmann::json& value, const std::string& file, const std::string& key, AssetRange range);
// A text from an asset file fit to quote in a message: at most 40 bytes,
// control and non-ASCII bytes as \xNN, and the length when it was cut.
std::string AssetExcerpt(const std::string& text);
// A list's length, from `min` to `max` entries.
void CheckCount(const std::string& file, const std::string& key, size_t count, size_t min, size_t max);

}  // namespace Engine
