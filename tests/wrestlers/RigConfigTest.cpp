/*
 * Holds the rig loader, the default-constructed RigConfig and the shipped rig.json to one another.
 * The early tests feed FromJson the shipped file, a partial document and a set of broken ones, and
 * look at the resulting config or the error text. The last two read the shipped file as raw JSON
 * and treat its underscore comments as data: one requires them to be present, the other takes the
 * numeric range out of their wording and tries it on the loader. A change to a default, a limit or
 * a comment's wording therefore has to be made in step with the others.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "wrestlers/Rig/RigConfig.h"

using Chars::Rig::LimbConfig;
using Chars::Rig::RigConfig;
using nlohmann::json;

// The built-in rig is the fallback for a broken file: it must not drift from
// the shipped one.
TEST(RigConfig, ShippedFileMatchesTheBuiltInRig) {
    RigConfig shipped = RigConfig::FromJson(Engine::AssetDatabase::LoadJson("wrestlers/rig.json"), "rig.json");
    RigConfig builtIn;
    // The parts are compared first so that a failure names the one that drifted. The whole-config
    // comparison at the end covers the fields not listed here, such as halfSpacing.
    EXPECT_TRUE(shipped.head == builtIn.head);
    EXPECT_TRUE(shipped.body == builtIn.body);
    EXPECT_TRUE(shipped.arm == builtIn.arm);
    EXPECT_TRUE(shipped.upperLeg == builtIn.upperLeg);
    EXPECT_TRUE(shipped.lowerLeg == builtIn.lowerLeg);
    EXPECT_TRUE(shipped.hip == builtIn.hip && shipped.knee == builtIn.knee);
    EXPECT_TRUE(shipped.neck == builtIn.neck && shipped.shoulder == builtIn.shoulder);
    EXPECT_TRUE(shipped == builtIn);
}

TEST(RigConfig, ReadsOverridesAndPolygons) {
    // The document is deliberately partial, and its "_mass" is a string beside a numeric "mass",
    // so loading it also shows that underscore keys are not read as values.
    json j = json::parse(R"({"halfSpacing": 2, "limbs": {"lowerLeg": {"shape": "polygon",
        "points": [[0, 0], [1, 0], [0, 1]], "mass": 3, "linearDrag": 0.5, "_mass": "a comment"}},
        "joints": {"knee": {"limits": [-10, 20]}}})");
    RigConfig c = RigConfig::FromJson(j, "test");
    EXPECT_EQ(c.halfSpacing, 2.0f);
    EXPECT_EQ(c.lowerLeg.shape, LimbConfig::Shape::Polygon);
    EXPECT_EQ(c.lowerLeg.points.size(), 3u);
    EXPECT_EQ(c.lowerLeg.mass, 3.0f);
    EXPECT_EQ(c.lowerLeg.linearDrag, 0.5f);
    EXPECT_EQ(c.knee.lower, -10.0f);
    EXPECT_EQ(c.knee.upper, 20.0f);
    EXPECT_EQ(c.head, RigConfig().head);  // untouched entries keep the built-in values
}

TEST(RigConfig, BadEntriesAreErrorsNamingFileAndEntry) {
    struct Case {
        const char* text;
        // Text the message must contain besides the file name, mostly the dotted path of the bad
        // entry. The last case repeats the file name, so there nothing more is required.
        const char* fragment;
    } cases[] = {
        {R"([1, 2])", "top level"},
        {R"({"limbs": {"head": {"shape": "star"}}})", "limbs.head.shape"},
        {R"({"limbs": {"body": {"mass": 0}}})", "limbs.body.mass"},
        {R"({"limbs": {"arm": {"position": [1]}}})", "limbs.arm.position"},
        {R"({"limbs": {"lowerLeg": {"shape": "polygon", "points": [[0, 0], [1, 1]]}}})", "limbs.lowerLeg"},
        {R"({"joints": {"hip": {"limits": "wide"}}})", "joints.hip.limits"},
        {R"({"groundLayer": 40})", "groundLayer"},
        {R"({"wrestlerLayer": 9})", "ground layer"},
        {R"({"limbs": {"head": {"mass": "heavy"}}})", "rig.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            RigConfig::FromJson(json::parse(c.text), "rig.json");
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            // Only runtime_error is caught. The JSON library's own exceptions do not derive from
            // it, so a type error that the loader let through unwrapped would fail the test.
            std::string message = e.what();
            EXPECT_NE(message.find("rig.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.fragment), std::string::npos) << message;
        }
    }
}

// How the wrestlers play is tuned in the file: every value there says, in the
// comment beside it (the same key with a leading underscore), what it does.
TEST(RigConfig, EveryShippedTuningValueCarriesItsComment) {
    const json rig = Engine::AssetDatabase::LoadJson("wrestlers/rig.json");
    auto check = [](const json& object, const std::string& where, std::initializer_list<const char*> plain) {
        for (auto& [key, value] : object.items()) {
            // Nested objects are skipped because this looks at one level only; the limbs and
            // joints get their own calls below.
            if (key[0] == '_' || value.is_object()) continue;
            if (std::find_if(plain.begin(), plain.end(), [&](const char* p) { return key == p; }) != plain.end())
                continue;
            EXPECT_TRUE(object.contains("_" + key)) << where << "." << key << " has no \"_" << key << "\" comment";
        }
    };
    check(rig, "rig", {"wrestlerLayer", "groundLayer"});
    for (auto& [name, limb] : rig.at("limbs").items()) check(limb, "limbs." + name, {"shape"});
    for (auto& [name, joint] : rig.at("joints").items()) check(joint, "joints." + name, {});
}

// Each comment ends with "[range A to B ...]": the loader takes both ends and
// refuses a value just past either, naming the key.
TEST(RigConfig, TheRangeInEveryCommentIsTheOneTheLoaderChecks) {
    const json shipped = Engine::AssetDatabase::LoadJson("wrestlers/rig.json");
    // Captures the two numbers as text and leaves the bracket open, so words may follow them:
    // "[range 0.5 to 20 kg]" would give "0.5" and "20".
    const std::regex range(R"(\[range (-?[0-9.]+) to (-?[0-9.]+))");
    int checked = 0;
    auto walk = [&](const json::json_pointer& at) {
        for (auto& [key, value] : shipped[at].items()) {
            if (key[0] == '_' || !(value.is_number() || value.is_array())) continue;
            std::smatch m;
            // A missing comment reads as empty text and fails the match below. That assertion
            // leaves only the current walk; the later walks still run.
            const std::string comment = shipped[at].value("_" + key, "");
            ASSERT_TRUE(std::regex_search(comment, m, range)) << at.to_string() << "/" << key << ": " << comment;
            const double lo = std::stod(m[1]), hi = std::stod(m[2]);
            // A thousandth of the upper end, but at least 0.001: an upper end of 20 gives 0.02, so
            // 20.02 is tried, while 0 gives 0.001.
            const double step = std::max(1e-3, std::abs(hi) * 1e-3);
            // The same number in every coordinate (points and limits included).
            auto with = [&](double v) {
                // Starts from a fresh copy each time, so one entry differs from the shipped file
                // and an error can only come from it.
                json doc = shipped;
                json& slot = doc[at / key];
                if (slot.is_number()) slot = v;
                else for (auto& x : slot) if (x.is_number()) x = v; else for (auto& y : x) y = v;
                return doc;
            };
            SCOPED_TRACE(at.to_string() + "/" + key);
            EXPECT_NO_THROW(RigConfig::FromJson(with(lo), "rig.json"));
            EXPECT_NO_THROW(RigConfig::FromJson(with(hi), "rig.json"));
            for (double outside : {lo - step, hi + step}) {
                try {
                    RigConfig::FromJson(with(outside), "rig.json");
                    ADD_FAILURE() << "accepted " << outside;
                } catch (const Engine::AssetError& e) {
                    EXPECT_NE(std::string(e.what()).find(key), std::string::npos) << e.what();
                    // Compares the captured text, not the parsed numbers, so the loader must print
                    // the limits just as the comment spells them: "20" and "20.0" would not match.
                    EXPECT_NE(std::string(e.what()).find(std::string(m[1]) + " to " + std::string(m[2])), std::string::npos)
                        << e.what();
                }
            }
            ++checked;
        }
    };
    // The empty pointer is the document root. The walk does not descend into objects, so each limb
    // and joint is walked by its own pointer.
    walk(json::json_pointer(""));
    for (auto& [name, limb] : shipped.at("limbs").items()) walk(json::json_pointer("/limbs/" + name));
    for (auto& [name, joint] : shipped.at("joints").items()) walk(json::json_pointer("/joints/" + name));
    // Guards against passing with little or nothing checked, as would happen if the walks found
    // few entries.
    EXPECT_GE(checked, 45);
}
