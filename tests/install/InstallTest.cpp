// The installed game: cmake --install's tree, the installed binary run from
// elsewhere (also after the prefix is moved), --version, and the Debian
// package's control fields, contents and unpacked binary.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "tests/install/Shell.h"

namespace fs = std::filesystem;
using Testing::Quoted;
using Testing::Shell;
using Testing::ShellRun;
using Testing::TempFolder;

namespace {
const std::string kId = GF_APP_ID;

std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Installs the build into `prefix`.
void Install(const fs::path& prefix) {
    ShellRun run = Shell(Quoted(GF_CMAKE) + " --install " + Quoted(GF_BUILD_DIR) + " --prefix " + Quoted(prefix.string()));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
}

// Runs the game at `exe` from `cwd` with no display, a preferences folder of
// its own below `cwd` and no asset override (unless `env` sets one), so it
// has to find its data itself.
ShellRun RunGame(const fs::path& exe, const std::string& args, const fs::path& cwd, const std::string& env = "") {
    return Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u GRAPPLE_FIESTA_ASSETS SDL_VIDEODRIVER=offscreen "
                 "SDL_AUDIODRIVER=dummy XDG_DATA_HOME=" +
                     Quoted((cwd / "data").string()) + " " + (env.empty() ? "" : Quoted(env) + " ") +
                     Quoted(exe.string()) + " " + args,
                 cwd);
}

// Every file below `dir`, as paths relative to it, with its contents.
std::map<std::string, std::string> FilesBelow(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) files[fs::relative(e.path(), dir).string()] = Slurp(e.path());
    return files;
}

// The Key=value lines of a desktop entry.
std::map<std::string, std::string> DesktopKeys(const fs::path& file) {
    std::map<std::string, std::string> keys;
    std::istringstream in(Slurp(file));
    for (std::string line; std::getline(in, line);)
        if (auto eq = line.find('='); eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
    return keys;
}

// The installed layout below `prefix` (usr/ for the package).
void ExpectInstalledTree(const fs::path& prefix) {
    const fs::path exe = prefix / "bin" / kId;
    ASSERT_TRUE(fs::is_regular_file(exe)) << exe;
    EXPECT_EQ(access(exe.c_str(), X_OK), 0) << exe << " is not executable";
    // The whole data tree, byte for byte.
    EXPECT_EQ(FilesBelow(prefix / "share" / kId / "assets"), FilesBelow(fs::path(GF_SOURCE_DIR) / "assets"));

    const fs::path desktop = prefix / "share/applications" / (kId + ".desktop");
    ASSERT_TRUE(fs::is_regular_file(desktop)) << desktop;
    auto keys = DesktopKeys(desktop);
    EXPECT_EQ(keys["Type"], "Application");
    EXPECT_EQ(keys["Name"], "Grapple Fiesta");
    EXPECT_EQ(keys["Exec"], kId);  // the binary's name in bin/
    EXPECT_EQ(keys["Icon"], kId);  // the icon's name in the theme
    EXPECT_NE(keys["Categories"].find("Game;"), std::string::npos) << keys["Categories"];
    const fs::path icon = prefix / "share/icons/hicolor/scalable/apps" / (kId + ".svg");
    ASSERT_TRUE(fs::is_regular_file(icon)) << icon;
    EXPECT_NE(Slurp(icon).find("<svg"), std::string::npos);

    if (Testing::HaveTool("desktop-file-validate")) {
        ShellRun v = Shell("desktop-file-validate " + Quoted(desktop.string()));
        EXPECT_EQ(v.exitCode, 0) << v.out << v.err;
    }

    // What software centres read, and the manual page.
    const fs::path metainfo = prefix / "share/metainfo" / (std::string(GF_METAINFO_ID) + ".metainfo.xml");
    ASSERT_TRUE(fs::is_regular_file(metainfo)) << metainfo;
    EXPECT_NE(Slurp(metainfo).find("<launchable type=\"desktop-id\">" + kId + ".desktop</launchable>"),
              std::string::npos);
    EXPECT_NE(Slurp(metainfo).find("<release version=\"" GF_PROJECT_VERSION "\""), std::string::npos)
        << "the metainfo's newest release is not the project's version";
    if (Testing::HaveTool("appstreamcli")) {
        ShellRun v = Shell("appstreamcli validate --no-net " + Quoted(metainfo.string()));
        EXPECT_EQ(v.exitCode, 0) << v.out << v.err;
    }
    const fs::path man = prefix / "share/man/man6" / (kId + ".6.gz");
    ASSERT_TRUE(fs::is_regular_file(man)) << man;
    if (Testing::HaveTool("man")) {
        ShellRun page = Shell("MANWIDTH=80 man --warnings -l " + Quoted(man.string()));
        EXPECT_EQ(page.exitCode, 0) << page.err;
        EXPECT_EQ(page.err, "") << "the manual page has formatting warnings";
        EXPECT_NE(page.out.find("--list-reminders"), std::string::npos) << page.out;
    }
}
}  // namespace

TEST(Install, TreeHoldsTheGameItsDataAMenuEntryAndAnIcon) {
    TempFolder tmp;
    Install(tmp.Path() / "prefix");
    ExpectInstalledTree(tmp.Path() / "prefix");
}

TEST(Install, InstalledGameRunsFromAnywhereAndFollowsAMovedPrefix) {
    TempFolder tmp;
    Install(tmp.Path() / "first");
    fs::rename(tmp.Path() / "first", tmp.Path() / "moved");
    const fs::path exe = tmp.Path() / "moved/bin" / kId;
    fs::create_directories(tmp.Path() / "elsewhere");

    // The title screen, then a round in an arena (which reads the arena list
    // and the wrestlers' rig from the data folder).
    for (const std::string args : {"--headless --frames 30", "--headless --sandbox 0 --frames 30"}) {
        ShellRun run = RunGame(exe, args, tmp.Path() / "elsewhere");
        EXPECT_EQ(run.exitCode, 0) << args << "\n" << run.err;
    }

    // The data it reads is the moved install's own: spoil that copy and the
    // log names it (the source tree's copy is still fine).
    const fs::path rig = tmp.Path() / "moved/share" / kId / "assets/wrestlers/rig.json";
    std::ofstream(rig) << "{";
    ShellRun spoiled = RunGame(exe, "--headless --sandbox 0 --frames 30", tmp.Path() / "elsewhere");
    EXPECT_NE(spoiled.err.find(rig.string()), std::string::npos) << spoiled.err;

    // A data folder named that is not there stops the game at start, before
    // the title screen.
    const std::string gone = (tmp.Path() / "no-such-folder").string();
    ShellRun wrong = RunGame(exe, "--headless --frames 30", tmp.Path() / "elsewhere", "GRAPPLE_FIESTA_ASSETS=" + gone);
    EXPECT_EQ(wrong.exitCode, 1) << wrong.err;
    EXPECT_NE(wrong.err.find("GRAPPLE_FIESTA_ASSETS is \"" + gone + "\", which is not a folder"), std::string::npos)
        << wrong.err;
    EXPECT_EQ(wrong.err.find("Loaded scene"), std::string::npos) << wrong.err;
}

TEST(Install, VersionIsTheProjectVersion) {
    TempFolder tmp;
    Install(tmp.Path());
    ShellRun run = RunGame(tmp.Path() / "bin" / kId, "--version", tmp.Path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, std::string("grapple-fiesta ") + GF_PROJECT_VERSION + "\n");
}

TEST(Package, DebNamesItsLibrariesAndFontsAndUnpacksToAWorkingGame) {
    if (!Testing::HaveTool("dpkg-deb") || !Testing::HaveTool("dpkg-shlibdeps")) GTEST_SKIP() << "no dpkg-deb here";
    TempFolder tmp;
    // cpack first brings the build up to date (nothing to do after a full
    // build), then installs it into its own staging folder.
    ShellRun built = Shell(Quoted(GF_CPACK) + " -G DEB --config " + Quoted(std::string(GF_BUILD_DIR) + "/CPackConfig.cmake") +
                           " -B " + Quoted(tmp.Path().string()));
    ASSERT_EQ(built.exitCode, 0) << built.out << built.err;
    ShellRun arch = Shell("dpkg --print-architecture");
    const fs::path deb = tmp.Path() / (kId + "_" + GF_PROJECT_VERSION + "_" + arch.out.substr(0, arch.out.find('\n')) + ".deb");
    ASSERT_TRUE(fs::is_regular_file(deb)) << built.out;

    auto field = [&](const std::string& name) {
        std::string v = Shell("dpkg-deb -f " + Quoted(deb.string()) + " " + name).out;
        return v.substr(0, v.find_last_not_of('\n') + 1);
    };
    EXPECT_EQ(field("Package"), kId);
    EXPECT_EQ(field("Version"), GF_PROJECT_VERSION);
    EXPECT_EQ(field("Section"), "games");
    EXPECT_FALSE(field("Maintainer").empty());
    EXPECT_FALSE(field("Description").empty());
    const std::string depends = field("Depends");
    for (const char* needed : {"fonts-dejavu-core", "libsdl2-2.0-0", "libsdl2-ttf-2.0-0", "libc6"})
        EXPECT_NE(depends.find(needed), std::string::npos) << needed << " missing from Depends: " << depends;

    const std::string contents = Shell("dpkg-deb -c " + Quoted(deb.string())).out;
    for (const std::string& path : {"./usr/bin/" + kId, "./usr/share/" + kId + "/assets/arenas/arenas.json",
                                   "./usr/share/applications/" + kId + ".desktop",
                                   "./usr/share/icons/hicolor/scalable/apps/" + kId + ".svg",
                                   "./usr/share/metainfo/" + std::string(GF_METAINFO_ID) + ".metainfo.xml",
                                   "./usr/share/man/man6/" + kId + ".6.gz"})
        EXPECT_NE(contents.find(" " + path + "\n"), std::string::npos) << path << " missing from\n" << contents;
    EXPECT_EQ(contents.find("./usr/include"), std::string::npos) << contents;

    // Unpacked into a temporary root, the packaged game is the installed tree
    // and starts headless.
    ShellRun unpacked = Shell("dpkg-deb -x " + Quoted(deb.string()) + " " + Quoted((tmp.Path() / "root").string()));
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.err;
    ExpectInstalledTree(tmp.Path() / "root/usr");
    ShellRun run = RunGame(tmp.Path() / "root/usr/bin" / kId, "--headless --sandbox 0 --frames 30", tmp.Path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
}
