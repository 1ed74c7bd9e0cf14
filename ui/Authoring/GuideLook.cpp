/*
 * Turns a JSON object into the screens' texts, colours and sizes, all or nothing. FromJson passes
 * each field to the Read overload picked by the member's type, which checks the value before
 * storing it, and the first failure ends the parse with an exception. Get does this once and keeps
 * the result for the rest of the run.
 */
#include "ui/Authoring/GuideLook.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace UI::Authoring {

namespace {

using nlohmann::json;

const json& Field(const json& j, const char* key) {
    if (!j.contains(key)) throw std::runtime_error(std::string("missing \"") + key + "\"");
    return j.at(key);
}

void Read(const json& j, const char* key, std::string& out) {
    const json& v = Field(j, key);
    if (!v.is_string()) throw std::runtime_error(std::string("\"") + key + "\" must be a text");
    out = v.get<std::string>();
}

// Both ends are allowed: 8 and 200 pass, 7.9 and 200.5 throw.
void Read(const json& j, const char* key, float& out) {
    const json& v = Field(j, key);
    if (!v.is_number() || v.get<double>() < 8 || v.get<double>() > 200)
        throw std::runtime_error(std::string("\"") + key + "\" must be a size from 8 to 200");
    out = v.get<float>();
}

void Read(const json& j, const char* key, Engine::Color& out) {
    const json& v = Field(j, key);
    const auto bad = [key] { return std::runtime_error(std::string("\"") + key + "\" must be [r, g, b] or [r, g, b, a], each 0 to 255"); };
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) throw bad();
    // Alpha starts at 255, so [255, 214, 64] gives an opaque colour and a fourth number replaces
    // it. A fraction such as 64.0 is refused even when it is whole.
    uint8_t c[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number_integer() || v[i].get<int>() < 0 || v[i].get<int>() > 255) throw bad();
        c[i] = static_cast<uint8_t>(v[i].get<int>());
    }
    out = {c[0], c[1], c[2], c[3]};
}

}  // namespace

// The defaults in g don't fill gaps, as each key read here must be present. Keys not read here are
// ignored.
GuideLook GuideLook::FromJson(const json& j, const std::string& source) {
    GuideLook g;
    try {
        if (!j.is_object()) throw std::runtime_error("not an object");
        Read(j, "blueKeys", g.blueKeys);
        Read(j, "leftKeys", g.leftKeys);
        Read(j, "padButton", g.padButton);
        Read(j, "keysColor", g.keysColor);
        Read(j, "keysSize", g.keysSize);
        Read(j, "you", g.you);
        Read(j, "youColor", g.youColor);
        Read(j, "youPlate", g.youPlate);
        Read(j, "youSize", g.youSize);
        Read(j, "tip", g.tip);
        Read(j, "tipColor", g.tipColor);
        Read(j, "tipPlate", g.tipPlate);
        Read(j, "tipSize", g.tipSize);
        Read(j, "wonHint", g.wonHint);
        Read(j, "wonScoreColor", g.wonScoreColor);
        Read(j, "wonScoreSize", g.wonScoreSize);
        Read(j, "quitTitle", g.quitTitle);
        Read(j, "quitYes", g.quitYes);
        Read(j, "quitNo", g.quitNo);
        Read(j, "textOutline", g.textOutline);
        Read(j, "subtitleColor", g.subtitleColor);
    } catch (const std::exception& e) {
        // Gives, for example: ui/guide.json: "keysSize" must be a size from 8 to 200.
        throw std::runtime_error(source + ": " + e.what());
    }
    return g;
}

const GuideLook& GuideLook::Get() {
    // The lambda catches the failure itself, so the static is initialised either way and a broken
    // file is logged once, not retried at each call. One bad field discards the good ones too.
    static const GuideLook look = [] {
        const std::string path = "ui/guide.json";
        try {
            return FromJson(Engine::AssetDatabase::LoadJson(path), path);
        } catch (const std::exception& e) {
            Engine::Log::Error("screen guide: {}; using the built-in texts", e.what());
            return GuideLook();
        }
    }();
    return look;
}

}  // namespace UI::Authoring
