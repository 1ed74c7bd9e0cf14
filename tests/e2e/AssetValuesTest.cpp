// Asset files as a careless author or a damaged copy leaves them: the game is
// run on a copy of the shipped assets with one value changed. A value outside
// its range is an error naming the file, the key, the value and the range;
// the game then does what a bad file of that kind does (the built-in rig, or
// a clear stop at start), never a physics assertion.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Assets.h"
#include "tests/e2e/RunGame.h"

using nlohmann::json;
using Testing::GameProcess;

namespace {

// A copy of the shipped assets in the run's folder, with `file` changed by `edit`.
std::string AssetsWith(const GameProcess& p, const std::string& file, const std::function<void(json&)>& edit) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(p.Dir()) / "assets";
    fs::remove_all(dir);
    fs::copy(Engine::AssetDatabase::Directory(), dir, fs::copy_options::recursive);
    json doc = json::parse(std::ifstream(dir / file));
    edit(doc);
    std::ofstream(dir / file) << doc.dump();
    return "GRAPPLE_FIESTA_ASSETS=" + dir.string();
}

std::function<void(json&)> Set(const std::string& pointer, json value) {
    return [pointer, value](json& doc) { doc[json::json_pointer(pointer)] = value; };
}

const std::vector<std::string> kSandbox{"--headless", "--sandbox", "0", "--seconds", "3"};
const std::vector<std::string> kStart{"--headless", "--seconds", "4"};

}  // namespace

TEST(AssetValues, OutOfRangeValuesAreErrorsNamingFileKeyValueAndRange) {
    const struct {
        const char* file;
        std::function<void(json&)> edit;
        std::vector<std::string> args;
        int exitCode;
        std::string says;
    } cases[] = {
        // A bad rig is logged and the built-in one plays.
        {"wrestlers/rig.json", Set("/limbs/head/linearDrag", -1), kSandbox, 0,
         "wrestlers/rig.json: \"limbs.head.linearDrag\" is -1, must be 0 to 100; using the built-in rig"},
        {"wrestlers/rig.json", Set("/halfSpacing", 1e39), kSandbox, 0, "\"halfSpacing\" is 1e+39, must be 0.1 to 5"},
        {"wrestlers/rig.json", Set("/limbs/head/radius", -1), kSandbox, 0, "\"limbs.head.radius\" is -1, must be 0.02 to 5"},
        {"wrestlers/rig.json", Set("/limbs/body/size", {0, 0}), kSandbox, 0, "\"limbs.body.size[0]\" is 0, must be 0.02 to 5"},
        {"wrestlers/rig.json", Set("/limbs/arm/mass", 1e-44), kSandbox, 0, "\"limbs.arm.mass\" is 1e-44, must be 0.01 to 1000"},
        // A bad arena, sound or animator file stops the game at start.
        {"arenas/arenas.json", Set("/arenas/0/floors/0/box/size", {3e38, 3}), kSandbox, 1,
         "arenas/arenas.json: arena 0 (Flat Ring): \"box.size[0]\" is 3e+38, must be 0.01 to 200"},
        {"arenas/arenas.json", Set("/frame/wallWidth", 3e38), kSandbox, 1, "frame: \"wallWidth\" is 3e+38, must be 0.05 to 10"},
        // A huge text is quoted as a short excerpt.
        {"arenas/arenas.json", Set("/arenas/0/look/floor", std::string(100000, 'C')), kSandbox, 1,
         "\"look.floor\" must be a colour \"#RRGGBB\" or \"#RRGGBBAA\", not \"" + std::string(40, 'C') + "... (100000 bytes)\""},
        {"audio/sounds.json", Set("/events/GenericShowHideBegin/partials", json(20000, {2.0, 0.1})), kStart, 1,
         "sounds.json event \"GenericShowHideBegin\": \"partials\" has 20000 entries, must have 0 to 16"},
        {"audio/sounds.json",
         [](json& doc) {
             for (int i = 0; doc["events"].size() < 65; ++i) doc["events"]["Extra" + std::to_string(i)] = json::object();
         },
         kStart, 1, "audio/sounds.json: \"events\" has 65 entries, must have 0 to 64"},
        {"ui/animators/ShowHidePop.json", Set("/states/0/pose/alpha", 5), kStart, 1,
         "ShowHidePop.json: \"state \"Startup\" pose.alpha\" is 5, must be 0 to 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        GameProcess p;
        auto run = p.Run(c.args, {AssetsWith(p, c.file, c.edit)});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

TEST(AssetValues, TheArenaCountComesFromTheCatalogue) {
    auto keep = [](size_t n) { return [n](json& doc) { doc["arenas"].erase(doc["arenas"].begin() + n, doc["arenas"].end()); }; };
    auto grow = [](json& doc) {
        for (int i = 0; doc["arenas"].size() < 65; ++i) {
            json copy = doc["arenas"][0];
            copy["address"] = "Prefabs/Arenas/Copy" + std::to_string(i);
            doc["arenas"].push_back(copy);
        }
    };
    const std::vector<std::string> match{"--headless", "--autoplay", "--matches", "1", "--seed", "3"};
    const struct {
        std::function<void(json&)> edit;
        std::vector<std::string> args;
        int exitCode;
        const char* says;
    } cases[] = {
        // Fewer arenas than shipped: every round draws one of them.
        {keep(1), match, 0, "Match won by"},
        {keep(3), match, 0, "Match won by"},
        {keep(3), {"--headless", "--sandbox", "2", "--seconds", "2"}, 0, "Sandbox: arena 2"},
        {keep(3), {"--headless", "--sandbox", "3", "--seconds", "2"}, 2, "grapple-fiesta: --sandbox 3: "},
        {keep(0), match, 1, "arenas/arenas.json: top level: \"arenas\" has 0 entries, must have 1 to 64"},
        {grow, match, 1, "arenas/arenas.json: top level: \"arenas\" has 65 entries, must have 1 to 64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        GameProcess p;
        const std::string env = AssetsWith(p, "arenas/arenas.json", c.edit);
        auto run = p.Run(c.args, {env});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        if (c.exitCode == 2)
            EXPECT_NE(run.err.find("/arenas/arenas.json holds 3 arenas (0 to 2)"), std::string::npos) << run.err;
    }
}
