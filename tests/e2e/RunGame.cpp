/*
 * Runs the game through the shell with its output redirected into files of a temporary folder,
 * then reads those files back. The constructor's folder serves as data home and capture place
 * alike, so a second run on one object overwrites the first run's output.
 */
#include "tests/e2e/RunGame.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Testing {
namespace {
// A single quote cannot be escaped inside single quotes, so it closes the string, adds an escaped
// quote and reopens: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}
std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

GameProcess::GameProcess() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "gf-e2e-XXXXXX").string();
    _dir = mkdtemp(tmpl.data()) ? tmpl : std::string();
}

GameProcess::~GameProcess() {
    if (!_dir.empty()) std::filesystem::remove_all(_dir);
}

GameRun GameProcess::Run(const std::vector<std::string>& args, const std::vector<std::string>& env) const {
    // No display, no sound card, and the per-user data folder inside Dir().
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME=" +
                      Quote(_dir);
    for (auto& e : env) cmd += " " + Quote(e);
    cmd += " " + Quote(GF_GAME_EXE);
    for (auto& a : args) cmd += " " + Quote(a);
    cmd += " >" + Quote(_dir + "/stdout") + " 2>" + Quote(_dir + "/stderr");
    GameRun run;
    int status = std::system(cmd.c_str());
    // -1 marks an abnormal end, since real exit statuses are 0 to 255.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Slurp(_dir + "/stdout");
    run.err = Slurp(_dir + "/stderr");
    return run;
}

}  // namespace Testing
