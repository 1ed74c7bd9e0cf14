// The asset database: errors that name the path, templates built as a unit,
// JSON files that name the file when they fail.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "tests/engine/Probe.h"
#include "tests/support/TestGame.h"

using Engine::AssetDatabase;
using Engine::AssetError;

namespace {
// Starts at 0, so a lookup that built a fresh asset instead of returning the stored one would show
// up in the value.
struct Channel {
    int raised = 0;
};
// Stands for the wrong type: the test asks for it at a path that holds a Channel.
struct OtherKind {};

// Runs f and returns the text of the AssetError it throws, so a check can search the message. When
// nothing is thrown the result is "(no error)", which holds none of the searched fragments and
// makes the check fail with readable output. An exception of another type passes through to gtest.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const AssetError& e) {
        return e.what();
    }
    return "(no error)";
}

// Points the data folder at a temporary directory for one test.
class TempAssets {
public:
    // The process id keeps test processes that run side by side out of each other's folder. Two
    // objects alive in the same process would share one folder, so a test holds one at a time.
    TempAssets() : _dir(std::filesystem::temp_directory_path() / ("gf-assets-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_dir / "data");
        // The last argument overwrites a value that is already set, so the files written here are
        // found whatever the caller's environment says.
        setenv("GRAPPLE_FIESTA_ASSETS", _dir.c_str(), 1);
    }
    // Unsets the variable before the folder goes, so it does not outlive what it points to.
    // remove_all deletes symbolic links themselves without following them, which lets it clear the
    // link loop made below.
    ~TempAssets() {
        unsetenv("GRAPPLE_FIESTA_ASSETS");
        std::filesystem::remove_all(_dir);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call reads it. Folders in rel must exist already; the constructor makes "data".
    void Write(const std::string& rel, const std::string& text) { std::ofstream(_dir / rel) << text; }
    std::string Path(const std::string& rel) const { return (_dir / rel).string(); }

private:
    std::filesystem::path _dir;
};
}  // namespace

TEST(Assets, DataAssetsByPathWithErrorsThatNameIt) {
    auto& db = AssetDatabase::Instance();
    // Tests in one process share this instance. Entries left by an earlier test would change both
    // the lookups and the paths listed in the error text.
    db.Clear();
    auto channel = db.GetOrCreate<Channel>("Channels/Score");
    channel->raised = 3;
    EXPECT_EQ(db.Get<Channel>("Channels/Score")->raised, 3);
    EXPECT_EQ(db.GetOrCreate<Channel>("Channels/Score"), channel);  // the same asset, not a new one

    // The letters are swapped on purpose. "Channels/Scroe" does not contain "Channels/Score", so
    // finding the latter in the message proves that registered paths are listed too.
    const std::string unknown = ErrorOf([&] { db.Get<Channel>("Channels/Scroe"); });
    EXPECT_NE(unknown.find("unknown asset path \"Channels/Scroe\""), std::string::npos) << unknown;
    EXPECT_NE(unknown.find("Channels/Score"), std::string::npos) << "lists what is registered: " << unknown;
    // This path does exist, so the error has to come from the type that was asked for.
    const std::string wrongType = ErrorOf([&] { db.Get<OtherKind>("Channels/Score"); });
    EXPECT_NE(wrongType.find("\"Channels/Score\""), std::string::npos) << wrongType;
    Engine::Scene scratch("Scratch");
    const std::string noTemplate = ErrorOf([&] { db.Instantiate("Prefabs/Nothing", scratch); });
    EXPECT_NE(noTemplate.find("unknown template path \"Prefabs/Nothing\""), std::string::npos) << noTemplate;
    db.Clear();
}

TEST(Assets, InstantiatedTemplatesWakeUpAsAWholeAtTheirPosition) {
    std::vector<std::string> journal;  // outlives the game's teardown hooks
    Testing::TestGame t;
    auto& db = AssetDatabase::Instance();
    db.Clear();
    // Stays 0 if Awake does not run; the hook sets 1 when it finds the child and -1 when it does
    // not.
    int childSeenByRootAwake = 0;
    // The factory captures locals of this test by reference, so it must not run after the test
    // returns.
    db.RegisterTemplate("Prefabs/Pair", [&](Engine::Scene& scene, Engine::SceneObject* parent) {
        auto* root = scene.CreateObject("Pair", parent);
        auto* probe = root->AddComponent<Testing::Probe>();
        probe->journal = &journal;
        // "Head" is created after this probe is added. Finding it from Awake therefore shows that
        // waking was held back until the factory had built the child as well.
        probe->onAwake = [root, &childSeenByRootAwake] { childSeenByRootAwake = root->FindChild("Head") ? 1 : -1; };
        auto* head = scene.CreateObject("Head", root);
        head->transform.localPosition = {0, 1, 0};
        // The journal is attached after AddComponent returns, yet "Head.Awake" is expected in it:
        // a component that woke inside AddComponent would have had no journal to write to.
        head->AddComponent<Testing::Probe>()->journal = &journal;
        return root;
    });
    auto* root = db.Instantiate("Prefabs/Pair", t.scene(), Engine::Vec3{5, 2, 0});
    EXPECT_EQ(childSeenByRootAwake, 1);
    // The root gets both Awake and OnEnable before the child gets either.
    EXPECT_EQ(journal, (std::vector<std::string>{"Pair.Awake", "Pair.OnEnable", "Head.Awake", "Head.OnEnable"}));
    // The position passed to Instantiate lands on the root, and the child's local offset adds to
    // it: (5, 2, 0) + (0, 1, 0) = (5, 3, 0).
    EXPECT_FLOAT_EQ(root->FindChild("Head")->transform.Position().x, 5);
    EXPECT_FLOAT_EQ(root->FindChild("Head")->transform.Position().y, 3);
    db.Clear();
}

TEST(Assets, JsonFilesNameTheFileWhenTheyFail) {
    TempAssets assets;
    assets.Write("data/good.json", R"({"arenas": 24})");
    // The text stops after the comma, so the file opens and reads well but fails in the parser.
    assets.Write("data/broken.json", R"({"arenas": 24,)");
    EXPECT_EQ(AssetDatabase::LoadJson("data/good.json")["arenas"], 24);
    const std::string missing = ErrorOf([] { AssetDatabase::LoadJson("data/absent.json"); });
    EXPECT_NE(missing.find("data/absent.json"), std::string::npos) << missing;
    const std::string broken = ErrorOf([] { AssetDatabase::LoadJson("data/broken.json"); });
    EXPECT_NE(broken.find("data/broken.json"), std::string::npos) << broken;
    EXPECT_NE(broken.find("not valid JSON"), std::string::npos) << broken;
}

// What stands where an asset file should be: each error names the file and
// says what is wrong with it, never "not valid JSON" for what is no file.
TEST(Assets, JsonFilesThatCannotBeReadSayWhy) {
    TempAssets assets;
    std::filesystem::create_directory(assets.Path("data/folder.json"));
    // Link targets need not exist when a link is made, and relative ones resolve from the link's
    // own folder. The two names point at each other, so following either one never reaches a file.
    std::filesystem::create_symlink("loop-b.json", assets.Path("data/loop-a.json"));
    std::filesystem::create_symlink("loop-a.json", assets.Path("data/loop-b.json"));
    // Nobody writes to this FIFO. A plain blocking open for reading would wait for a writer, so a
    // loader that opened it before looking at its kind would hang here.
    ASSERT_EQ(::mkfifo(assets.Path("data/fifo.json").c_str(), 0600), 0);
    // The brackets balance, so depth is the sole reason to refuse this text. A reader that
    // recursed for each bracket could exhaust the stack before it reported anything.
    assets.Write("data/deep.json", std::string(100000, '[') + std::string(100000, ']'));
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"data/folder.json", "not a regular file (a folder)"},
        {"data/loop-a.json", "a loop of symbolic links"},
        {"data/fifo.json", "not a regular file (a FIFO)"},
        {"data/deep.json", "not valid JSON: nested deeper than 64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string error = ErrorOf([&] { AssetDatabase::LoadJson(c.file); });
        // Expects the full path in quotes, where the test above settles for the relative one.
        EXPECT_NE(error.find("\"" + assets.Path(c.file) + "\""), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}
