/*
 * Turns the JSON of the score and win effects into an ImpactSettings, checking each value on the
 * way. FromJson starts from the built-in values, rejects unknown group names, then hands each
 * group to a Reader with a table from field name to a lambda that checks and stores the value. A
 * bad value throws an error naming its place. Get catches that error and falls back, while a
 * direct caller of FromJson has to handle it.
 */
#include "services/Impact/ImpactSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace Services::Impact {

namespace {

using nlohmann::json;

// Holds `where` by reference, so a Reader must not outlive that string; FromJson keeps one only
// for the length of its own call.
struct Reader {
    const std::string& where;

    std::string at(const std::string& group, const std::string& field) const {
        return where + ": \"" + group + "." + field + "\"";
    }
    // Both bounds are allowed values. The test is a negated pair so that NaN, which fails each
    // comparison, is refused as well; x < min || x > max would let it through.
    float number(const json& v, const std::string& group, const std::string& field, float min, float max) const {
        if (!v.is_number()) throw std::runtime_error(at(group, field) + " must be a number");
        const float x = v.get<float>();
        if (!(x >= min && x <= max))
            throw std::runtime_error(at(group, field) + " is " + v.dump() + ", expected " + json(min).dump() + " to " +
                                     json(max).dump());
        return x;
    }
    // Each end goes through number first, so both lie within the bounds before they are compared.
    // Equal ends pass and give a fixed value: [5, 5] makes each draw 5.
    Range range(const json& v, const std::string& group, const std::string& field, float min, float max) const {
        if (!v.is_array() || v.size() != 2) throw std::runtime_error(at(group, field) + " must be [min, max]");
        Range r{number(v[0], group, field, min, max), number(v[1], group, field, min, max)};
        if (r.min > r.max) throw std::runtime_error(at(group, field) + " has its min above its max");
        return r;
    }
    Engine::Color colour(const json& v, const std::string& group, const std::string& field) const {
        if (!v.is_array() || (v.size() != 3 && v.size() != 4))
            throw std::runtime_error(at(group, field) + " must be [r, g, b] or [r, g, b, a], each 0 to 255");
        // number has already held the channel to 0..255, so the cast cannot overflow; it drops a
        // fraction, so 127.9 becomes 127.
        auto c = [&](size_t i) { return static_cast<uint8_t>(number(v[i], group, field, 0, 255)); };
        return {c(0), c(1), c(2), v.size() == 4 ? c(3) : uint8_t{255}};
    }
    std::string text(const json& v, const std::string& group, const std::string& field) const {
        if (!v.is_string() || v.get<std::string>().empty())
            throw std::runtime_error(at(group, field) + " must be a sound event's name");
        return v.get<std::string>();
    }
    // Calls the field's reader for each field of a group; "comment" is free.
    void group(const json& j, const std::string& name,
               const std::map<std::string, std::function<void(const json&)>>& fields) const {
        if (!j.contains(name)) return;
        const json& g = j[name];
        if (!g.is_object()) throw std::runtime_error(where + ": \"" + name + "\" must be an object");
        for (const auto& [key, value] : g.items()) {
            if (key == "comment") continue;
            auto it = fields.find(key);
            // A misspelt field stops the load here; skipped silently, it would look like a setting
            // without effect.
            if (it == fields.end()) throw std::runtime_error(at(name, key) + " is not a known field");
            it->second(value);
        }
    }
};

}  // namespace

// The type is a plain index into colours, and a value outside 0..2 gets the first colour instead
// of reading past the array.
Engine::Color ImpactSettings::ColourOf(CharType type) const {
    const int i = static_cast<int>(type);
    return i >= 0 && i < 3 ? colours[i] : colours[0];
}

ImpactSettings ImpactSettings::FromJson(const json& j, const std::string& where) {
    if (!j.is_object()) throw std::runtime_error(where + ": expected an object");
    static const char* const kGroups[] = {"comment", "hitStop", "shake", "burst", "flash", "confetti", "colours", "sounds"};
    // Reader::group only looks up the names it is given, so without this check a misspelt group
    // would pass unnoticed.
    for (const auto& [key, value] : j.items())
        if (std::find(std::begin(kGroups), std::end(kGroups), key) == std::end(kGroups))
            throw std::runtime_error(where + ": \"" + key + "\" is not a known group");
    ImpactSettings s;
    Reader r{where};
    // The lambdas write straight into s. If a later field throws, s is dropped with the values
    // already stored, so no half-read settings reach the caller.
    r.group(j, "hitStop", {{"ms", [&](const json& v) { s.hitStopMs = r.number(v, "hitStop", "ms", 0, 500); }}});
    r.group(j, "shake", {
        {"amplitude", [&](const json& v) { s.shakeAmplitude = r.number(v, "shake", "amplitude", 0, 2); }},
        {"ms", [&](const json& v) { s.shakeMs = r.number(v, "shake", "ms", 0, 2000); }},
        {"hz", [&](const json& v) { s.shakeHz = r.number(v, "shake", "hz", 0, 120); }},
    });
    // The count's limit of 256 equals the pool ImpactBurstView reserves; with a higher one a
    // single burst could overwrite its own particles, so raise both together. The confetti's 512
    // matches its pool in the same way. Lives start at 1 ms because a particle with no life is
    // never alive.
    r.group(j, "burst", {
        {"count", [&](const json& v) { s.burstCount = static_cast<int>(r.number(v, "burst", "count", 0, 256)); }},
        {"speed", [&](const json& v) { s.burstSpeed = r.range(v, "burst", "speed", 0, 50); }},
        {"lifeMs", [&](const json& v) { s.burstLifeMs = r.range(v, "burst", "lifeMs", 1, 5000); }},
        {"size", [&](const json& v) { s.burstSize = r.range(v, "burst", "size", 0.001f, 2); }},
        {"gravity", [&](const json& v) { s.burstGravity = r.number(v, "burst", "gravity", -100, 100); }},
        {"drag", [&](const json& v) { s.burstDrag = r.number(v, "burst", "drag", 0, 50); }},
        {"sparkShare", [&](const json& v) { s.burstSparkShare = r.number(v, "burst", "sparkShare", 0, 1); }},
        {"dustColour", [&](const json& v) { s.dustColor = r.colour(v, "burst", "dustColour"); }},
    });
    r.group(j, "flash", {
        {"alpha", [&](const json& v) { s.flashAlpha = r.number(v, "flash", "alpha", 0, 255); }},
        {"ms", [&](const json& v) { s.flashMs = r.number(v, "flash", "ms", 0, 2000); }},
    });
    r.group(j, "confetti", {
        {"count", [&](const json& v) { s.confettiCount = static_cast<int>(r.number(v, "confetti", "count", 0, 512)); }},
        {"speed", [&](const json& v) { s.confettiSpeed = r.range(v, "confetti", "speed", 0, 5000); }},
        {"lifeMs", [&](const json& v) { s.confettiLifeMs = r.range(v, "confetti", "lifeMs", 1, 10000); }},
        {"size", [&](const json& v) { s.confettiSize = r.range(v, "confetti", "size", 1, 100); }},
        {"gravity", [&](const json& v) { s.confettiGravity = r.number(v, "confetti", "gravity", -5000, 5000); }},
        {"drag", [&](const json& v) { s.confettiDrag = r.number(v, "confetti", "drag", 0, 50); }},
        {"accentColour", [&](const json& v) { s.confettiAccent = r.colour(v, "confetti", "accentColour"); }},
        {"accentShare", [&](const json& v) { s.confettiAccentShare = r.number(v, "confetti", "accentShare", 0, 1); }},
    });
    r.group(j, "colours", {
        {"Black", [&](const json& v) { s.colours[0] = r.colour(v, "colours", "Black"); }},
        {"Blue", [&](const json& v) { s.colours[1] = r.colour(v, "colours", "Blue"); }},
        {"Red", [&](const json& v) { s.colours[2] = r.colour(v, "colours", "Red"); }},
    });
    r.group(j, "sounds", {
        {"score", [&](const json& v) { s.scoreSound = r.text(v, "sounds", "score"); }},
        {"matchWon", [&](const json& v) { s.matchWonSound = r.text(v, "sounds", "matchWon"); }},
    });
    return s;
}

// The function-local static runs the lambda on the first call only, so edits to the file show
// after a restart. One bad field gives up the whole file, not just that value.
const ImpactSettings& ImpactSettings::Get() {
    static const ImpactSettings settings = [] {
        const std::string path = "feel/impact.json";
        try {
            return FromJson(Engine::AssetDatabase::LoadJson(path), "assets/" + path);
        } catch (const std::exception& e) {
            Engine::Log::Error("score impact: {}; using the built-in values", e.what());
            return ImpactSettings();
        }
    }();
    return settings;
}

}  // namespace Services::Impact
