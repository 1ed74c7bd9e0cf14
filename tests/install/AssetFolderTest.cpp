// Where the game looks for its data: an override, the installed copy beside
// the executable, the source tree; and the error when none is there.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Assets.h"
#include "tests/install/Shell.h"

namespace fs = std::filesystem;
using Engine::AssetDatabase;
using Engine::AssetError;

namespace {
// Taken relative to the executable's folder: prefix/bin/grapple-fiesta leads to
// prefix/share/grapple-fiesta/assets. The tests expect the resolved path, without the "..".
constexpr const char* kFromExe = "../share/grapple-fiesta/assets";

// An installed tree (prefix/bin + prefix/share/.../assets), a bare prefix
// without data, a source tree's assets/ and an override folder.
class Places : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the bin folders are made, not an executable in them, because the lookup works from
        // the path text alone.
        for (auto* d : {"prefix/bin", "prefix/share/grapple-fiesta/assets", "bare/bin", "src/assets", "mine"})
            fs::create_directories(Root() / d);
        // Exists but is no folder, so a check for mere existence would wrongly accept it as an
        // override.
        std::ofstream(Root() / "plain-file") << "not a folder";
    }
    fs::path Root() const { return _tmp.Path(); }
    std::string At(const std::string& rel) const { return (Root() / rel).string(); }

private:
    Testing::TempFolder _tmp;
};
}  // namespace

TEST_F(Places, FirstPlaceThatIsAFolderWins) {
    struct Case {
        const char* what;
        std::string override, executable, builtIn, expected;
        // False passes a null pointer, as for a variable that is not set; true with an empty text
        // stands for a variable set to nothing. Both must fall through to the next place.
        bool overrideSet = true;
    };
    const std::string installed = At("prefix/share/grapple-fiesta/assets");
    const Case cases[] = {
        {"override wins over an install", At("mine"), At("prefix/bin/grapple-fiesta"), At("src/assets"), At("mine")},
        {"empty override is no override", "", At("prefix/bin/grapple-fiesta"), At("src/assets"), installed},
        {"install wins over the source tree", "", At("prefix/bin/grapple-fiesta"), At("src/assets"), installed, false},
        {"a prefix without data falls to the source tree", "", At("bare/bin/grapple-fiesta"), At("src/assets"),
         At("src/assets"), false},
        {"unknown executable path", "", "", At("src/assets"), At("src/assets"), false},
    };
    // The rows go down the order of preference: override, install, source tree. In the first row
    // all three folders exist, so only the order decides.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AssetDatabase::FindDirectory(c.overrideSet ? c.override.c_str() : nullptr, c.executable, kFromExe,
                                               c.builtIn),
                  c.expected);
    }
}

TEST_F(Places, NoFolderIsOneErrorNamingEveryPlaceLooked) {
    auto errorOf = [](const std::function<void()>& f) -> std::string {
        try {
            f();
        } catch (const AssetError& e) {
            return e.what();
        }
        // Returned when nothing was thrown. It contains none of the texts searched for, so a
        // missing error fails the checks below. Exceptions of other types pass through and fail
        // the test.
        return "(no error)";
    };
    const std::string none =
        errorOf([&] { AssetDatabase::FindDirectory(nullptr, At("bare/bin/grapple-fiesta"), kFromExe, At("gone")); });
    // The message must give the resolved install path, not the executable's path joined with the
    // relative part.
    EXPECT_NE(none.find(At("bare/share/grapple-fiesta/assets")), std::string::npos) << none;
    EXPECT_NE(none.find(At("gone")), std::string::npos) << none;
    EXPECT_NE(none.find("GRAPPLE_FIESTA_ASSETS"), std::string::npos) << none;

    // A wrong override is reported as such, even though an install is there.
    for (const std::string& bad : {At("missing"), At("plain-file")}) {
        // The install and the source tree are both valid here, so falling back to either would
        // give "(no error)".
        const std::string e = errorOf(
            [&] { AssetDatabase::FindDirectory(bad.c_str(), At("prefix/bin/grapple-fiesta"), kFromExe, At("src/assets")); });
        EXPECT_NE(e.find("GRAPPLE_FIESTA_ASSETS is \"" + bad + "\", which is not a folder"), std::string::npos) << e;
    }
}
