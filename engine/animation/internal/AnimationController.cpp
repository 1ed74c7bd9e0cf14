/*
 * Reads animator controllers from JSON, checks them, and supplies the easing and pose blending for
 * playing them. Load looks in the AssetDatabase first; on a miss it reads the file, passes it to
 * FromJson and registers the result. FromJson collects the states in file order, then checks the
 * entry and the transition targets once all names are known. The helpers for parsing may throw
 * messages without the file name, and FromJson adds the controller's name on the way out.
 */
#include "engine/animation/AnimationController.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/core/AssetRange.h"
#include "engine/core/Assets.h"
#include "engine/core/FileReader.h"

namespace Engine {
namespace {

// Does not clamp t, so an ease that goes above 1 carries the value past b.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// The range of every value of an animator file: poses are screen-sized at
// most, and a clip lasts at most a minute.
constexpr AssetRange kScale{-100, 100}, kAlpha{0, 1}, kOffset{-10000, 10000}, kDurationMs{0, 60000};

// A number (both coordinates) or [x, y], each within `range`.
Vec2 ReadVec2(const nlohmann::json& j, const std::string& file, const std::string& key, AssetRange range) {
    // One number sets both coordinates: 0.6 gives (0.6, 0.6).
    if (j.is_number()) {
        const float v = ReadInRange(j, file, key, range);
        return {v, v};
    }
    if (j.is_array() && j.size() == 2) return ReadVec2InRange(j, file, key, range);
    throw std::runtime_error("expected a number or [x, y], got " + AssetExcerpt(j.dump()));
}

AnimPose ReadPose(const nlohmann::json& j, const std::string& file, const std::string& where) {
    AnimPose p;
    // The json is const, where operator[] on a missing key is undefined, so contains has to come
    // first. A key left out keeps the AnimPose default, not the item's present value: a pose with
    // only alpha also means scale 1 and offset 0.
    if (j.contains("scale")) p.scale = ReadVec2(j["scale"], file, where + ".scale", kScale);
    if (j.contains("alpha")) p.alpha = ReadInRange(j["alpha"], file, where + ".alpha", kAlpha);
    if (j.contains("offset")) p.offset = ReadVec2(j["offset"], file, where + ".offset", kOffset);
    return p;
}

Ease ReadEase(const std::string& name) {
    static const std::map<std::string, Ease> eases{
        {"Linear", Ease::Linear},   {"InQuad", Ease::InQuad},     {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad}, {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic},
        {"OutBack", Ease::OutBack}};
    auto it = eases.find(name);
    if (it == eases.end()) throw std::runtime_error("unknown ease \"" + AssetExcerpt(name) + "\"");
    return it->second;
}

}  // namespace

AnimPose AnimPose::Lerp(const AnimPose& a, const AnimPose& b, float t) {
    return {{Engine::Lerp(a.scale.x, b.scale.x, t), Engine::Lerp(a.scale.y, b.scale.y, t)},
            Engine::Lerp(a.alpha, b.alpha, t),
            {Engine::Lerp(a.offset.x, b.offset.x, t), Engine::Lerp(a.offset.y, b.offset.y, t)}};
}

float AnimationClip::Apply(Ease ease, float t) {
    // Times before the start or past the end give the same result as the two ends.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        // Two parabolas that meet at t = 0.5 with value 0.5; at t = 0.75 the second gives 1 - 0.25
        // / 2 = 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            // Starts at 1 - 2.70158 + 1.70158 = 0 and ends at 1, but overshoots on the way: t =
            // 0.5 gives about 1.088, so a scale going from 0 to 1 is briefly larger than its
            // target.
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        }
    }
    return t;
}

int AnimatorController::IndexOf(const std::string& stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& j,
                                                                 const std::string& sourceName) {
    auto c = std::make_shared<AnimatorController>();
    c->name = sourceName;
    try {
        c->entry = j.at("entry").get<std::string>();
        for (auto& s : j.at("states")) {
            AnimatorStateDef def;
            def.name = s.at("name").get<std::string>();
            const std::string state = "state \"" + AssetExcerpt(def.name) + "\"";  // for messages
            if (s.contains("clip")) {
                auto& cj = s["clip"];
                AnimationClip clip;
                const std::string where = state + " clip";
                // Without a duration the clip keeps length 0.
                if (cj.contains("duration"))
                    clip.durationMs = ReadInRange(cj["duration"], sourceName, where + ".duration", kDurationMs);
                clip.ease = ReadEase(cj.value("ease", std::string("Linear")));
                if (cj.contains("from")) clip.from = ReadPose(cj["from"], sourceName, where + ".from");
                clip.to = ReadPose(cj.at("to"), sourceName, where + ".to");
                def.clip = clip;
            }
            if (s.contains("pose")) def.pose = ReadPose(s["pose"], sourceName, state + " pose");
            if (s.contains("behaviours"))
                for (auto& b : s["behaviours"]) def.behaviours.push_back(b.get<std::string>());
            if (s.contains("transitions")) {
                for (auto& t : s["transitions"]) {
                    AnimatorTransition tr;
                    tr.target = t.at("to").get<std::string>();
                    // An end transition is stored as an empty trigger. If both keys are given, the
                    // trigger is used and onEnd is not read.
                    if (t.contains("trigger")) tr.trigger = t["trigger"].get<std::string>();
                    else if (!t.value("onEnd", false))
                        throw std::runtime_error(state + ": a transition needs \"trigger\" or \"onEnd\"");
                    def.transitions.push_back(tr);
                }
            }
            // Checked before the state is added, so the search sees only earlier ones. Unique
            // names matter because IndexOf returns the first match.
            if (c->IndexOf(def.name) >= 0) throw std::runtime_error(state + " is defined twice");
            c->states.push_back(std::move(def));
        }
    } catch (const AssetError&) {
        throw;  // names the file already
    } catch (const nlohmann::json::exception& e) {
        // The JSON library's exceptions derive from std::exception, not std::runtime_error, so the
        // handler below would not catch them.
        throw std::runtime_error("animator controller \"" + sourceName + "\": " + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("animator controller \"" + sourceName + "\": " + e.what());
    }
    auto fail = [&](const std::string& why) { throw std::runtime_error("animator controller \"" + sourceName + "\": " + why); };
    if (c->IndexOf(c->entry) < 0) fail("entry state \"" + c->entry + "\" is not defined");
    // Done after the loop because a transition may name a state that is defined later in the file.
    for (auto& s : c->states)
        for (auto& t : s.transitions)
            if (c->IndexOf(t.target) < 0) fail("state \"" + s.name + "\" leads to unknown state \"" + t.target + "\"");
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& relativePath) {
    auto& db = AssetDatabase::Instance();
    if (db.Has(relativePath)) return db.Get<AnimatorController>(relativePath);
    std::shared_ptr<AnimatorController> c;
    try {
        c = FromJson(AssetDatabase::LoadJson(relativePath), relativePath);
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& e) {
        // Parse and check failures become AssetError too, so a caller can handle them like a
        // failed read.
        throw AssetError(e.what());
    }
    // Reached only when parsing succeeded; after a failure nothing is registered, and the next
    // call reads the file again.
    db.Register<AnimatorController>(relativePath, c);
    return c;
}

}  // namespace Engine
