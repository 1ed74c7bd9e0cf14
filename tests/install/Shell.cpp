/*
 * Runs shell commands for the install tests, collecting output and errors through files in a
 * temporary folder that is removed when the call ends.
 */
#include "tests/install/Shell.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Testing {
namespace {
std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

std::string Quoted(const std::string& s) {
    std::string q = "'";
    // A single quote cannot stand inside single quotes, so each one closes the string, adds an
    // escaped quote and reopens it: a'b becomes 'a'\''b'.
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

ShellRun Shell(const std::string& command, const std::filesystem::path& cwd) {
    TempFolder capture;
    const auto out = capture.Path() / "out", err = capture.Path() / "err";
    // The braces make the redirections cover the whole command, even several joined by semicolons.
    std::string line = "cd " + Quoted(cwd.string()) + " && { " + command + "; } </dev/null >" + Quoted(out.string()) +
                       " 2>" + Quoted(err.string());
    ShellRun run;
    int status = std::system(line.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Slurp(out);
    run.err = Slurp(err);
    return run;
}

bool HaveTool(const std::string& tool) {
    return std::system(("command -v " + Quoted(tool) + " >/dev/null 2>&1").c_str()) == 0;
}

TempFolder::TempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "gf-install-XXXXXX").string();
    // mkdtemp writes the final name into tmpl; on failure _path stays empty and the destructor
    // removes nothing.
    if (mkdtemp(tmpl.data())) _path = tmpl;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    if (!_path.empty()) std::filesystem::remove_all(_path, ec);
}

}  // namespace Testing
