// The arena definitions: the shipped file and the errors a malformed one gives.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>

#include "arenas/Authoring/ArenaCatalog.h"
#include "engine/core/Assets.h"
#include "engine/core/Errors.h"

namespace {

using Map::ArenaCatalog;

TEST(ArenaCatalogTest, TheShippedFileHoldsTwentyFourDistinctArenas) {
    ArenaCatalog catalog = ArenaCatalog::Load();
    ASSERT_EQ(catalog.arenas.size(), 24u);
    // A set drops repeats, so 24 entries at the end mean that no two arenas share an address or a
    // name.
    std::set<std::string> addresses, names;
    for (const auto& a : catalog.arenas) {
        addresses.insert(a.address);
        names.insert(a.name);
        EXPECT_FALSE(a.floors.empty()) << a.name;
        // The pair starts between the walls, on or just above its floor.
        EXPECT_LT(std::abs(a.charsPosition.x), catalog.frame.wallInnerX - 3) << a.name;
    }
    EXPECT_EQ(addresses.size(), 24u);
    EXPECT_EQ(names.size(), 24u);
}

// The ground's grip is tuned per arena in the file, each with its comment.
TEST(ArenaCatalogTest, EveryArenaStatesItsGripAndTheWallsTheirs) {
    // The raw document is kept beside the catalogue made from it: looking for keys in the raw one
    // finds a missing key even if reading were to fill in a default.
    const nlohmann::json doc = Engine::AssetDatabase::LoadJson("arenas/arenas.json");
    ArenaCatalog catalog = ArenaCatalog::FromJson(doc, "arenas.json");
    EXPECT_EQ(catalog.frame.wallFriction, doc["frame"]["wallFriction"].get<float>());
    // JSON has no comments, so the note on a value stands beside it under the same key with an
    // underscore in front.
    EXPECT_TRUE(doc["frame"].contains("_wallFriction"));
    // Entries are paired by index, which needs FromJson to keep the order of the file.
    for (size_t i = 0; i < catalog.arenas.size(); ++i) {
        const nlohmann::json& a = doc["arenas"][i];
        // Stops the test before a["friction"] is read below: reading a missing key from a const
        // json is undefined behaviour in nlohmann.
        ASSERT_TRUE(a.contains("friction")) << catalog.arenas[i].name;
        EXPECT_TRUE(a.contains("_friction")) << catalog.arenas[i].name;
        EXPECT_EQ(catalog.arenas[i].friction, a["friction"].get<float>()) << catalog.arenas[i].name;
    }
}

TEST(ArenaCatalogTest, MalformedEntriesNameTheArenaAndTheField) {
    // The arena that each case spoils in one place; it has to load by itself, or the errors below
    // would prove nothing about the patches.
    const nlohmann::json good = nlohmann::json::parse(R"({"arenas": [{
        "name": "Flat", "address": "Prefabs/Arenas/Flat", "charsPosition": [0, 0],
        "floors": [{"box": {"center": [0, -1], "size": [10, 2]}}],
        "look": {"skyTop": "#000000", "skyBottom": "#FFFFFF", "floor": "#808080", "edge": "#A0A0A0"}}]})");
    ASSERT_NO_THROW(ArenaCatalog::FromJson(good, "test.json"));

    struct Case {
        const char* patch;  // JSON merge patch on the first arena
        const char* expected;
    };
    const Case cases[] = {
        {R"({"address": null})", "\"address\" is missing"},
        {R"({"address": ""})", "\"address\" must be a non-empty asset path"},
        {R"({"charsPosition": [1]})", "\"charsPosition\" must be [x, y]"},
        {R"({"floors": []})", "\"floors\" must list at least one floor shape"},
        {R"({"floors": [{"disc": {}}]})", "must be a \"box\", a \"polygon\" or a \"chain\""},
        {R"({"floors": [{"box": {"center": [0, 0], "size": [0, 1]}}]})", "\"box.size[0]\" is 0, must be 0.01 to 200"},
        {R"({"floors": [{"chain": [[1, 0], [0, 0]]}]})", "\"chain\" must run left to right"},
        {R"({"floors": [{"polygon": [[0, 0], [1, 0]]}]})", "\"polygon\" has 2 entries, must have 3 to 8"},
        {R"({"look": {"floor": "grey"}})", "\"look.floor\" must be a colour"},
        {R"({"friction": -1})", "\"friction\" is -1, must be 0 to 10"},
    };
    for (const Case& c : cases) {
        nlohmann::json doc = good;
        // A merge patch deletes a key given as null, merges objects and replaces arrays whole:
        // {"look": {"floor": "grey"}} changes one colour and keeps the other three.
        doc["arenas"][0].merge_patch(nlohmann::json::parse(c.patch));
        try {
            ArenaCatalog::FromJson(doc, "test.json");
            // Reached when nothing was thrown; unlike FAIL it lets the remaining cases run.
            ADD_FAILURE() << "no error for " << c.patch;
        } catch (const Engine::AssetError& e) {
            std::string what = e.what();
            // None of the patches touches the name, so the same prefix fits all cases.
            EXPECT_NE(what.find("test.json: arena 0 (Flat)"), std::string::npos) << what;
            EXPECT_NE(what.find(c.expected), std::string::npos) << what;
        }
    }

    // Both entries are valid on their own, so the error must come from the repetition.
    nlohmann::json twice = good;
    twice["arenas"].push_back(good["arenas"][0]);
    EXPECT_THROW(ArenaCatalog::FromJson(twice, "test.json"), Engine::AssetError) << "repeated address";
    EXPECT_THROW(ArenaCatalog::FromJson(nlohmann::json::object(), "test.json"), Engine::AssetError);
}

}  // namespace
