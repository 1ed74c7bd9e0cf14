/*
 * Turns missing-type, out-of-range and wrong-count asset values into an AssetError that names the
 * file and key. ReadVec2InRange reads each element through ReadInRange, which checks the type and
 * leaves the limits to CheckInRange. Fail does not return, so the code after a check can rely on
 * it having passed.
 */
#include "engine/core/AssetRange.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {
// The shortest text that reads back as the same double (1e+39, -1, 0.828).
std::string Shortest(double v) { return fmt::format("{}", v); }

[[noreturn]] void Fail(const std::string& file, const std::string& key, const std::string& what) {
    throw AssetError(file + ": \"" + key + "\" " + what);
}
}  // namespace

std::string AssetRange::Text() const { return Shortest(min) + " to " + Shortest(max); }

float CheckInRange(const std::string& file, const std::string& key, double value, AssetRange range) {
    // Tested as a double, before narrowing: 1e+39 does not fit a float, and here the message can
    // still show it.
    if (!range.Holds(value)) Fail(file, key, "is " + Shortest(value) + ", must be " + range.Text());
    return static_cast<float>(value);
}

float ReadInRange(const nlohmann::json& value, const std::string& file, const std::string& key, AssetRange range) {
    if (!value.is_number()) Fail(file, key, "must be a number from " + range.Text());
    return CheckInRange(file, key, value.get<double>(), range);
}

Vec2 ReadVec2InRange(const nlohmann::json& value, const std::string& file, const std::string& key, AssetRange range) {
    if (!value.is_array() || value.size() != 2) Fail(file, key, "must be [x, y], each " + range.Text());
    // The index goes into the key, so a bad second element of "size" is reported as "size[1]".
    return {ReadInRange(value[0], file, key + "[0]", range), ReadInRange(value[1], file, key + "[1]", range)};
}

std::string AssetExcerpt(const std::string& text) {
    constexpr size_t kShown = 40;
    std::string out;
    for (size_t i = 0; i < text.size() && i < kShown; ++i) {
        // Unsigned, so that byte 0xe9 prints as \xe9 instead of turning negative where char is
        // signed.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) out += static_cast<char>(c);
        else out += fmt::format("\\x{:02x}", c);
    }
    if (text.size() > kShown) out += fmt::format("... ({} bytes)", text.size());
    return out;
}

void CheckCount(const std::string& file, const std::string& key, size_t count, size_t min, size_t max) {
    if (count < min || count > max)
        Fail(file, key, fmt::format("has {} entries, must have {} to {}", count, min, max));
}

}  // namespace Engine
