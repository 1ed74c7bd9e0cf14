// Runs a shell command for the install tests and captures what it printed.
#pragma once
#include <filesystem>
#include <string>

namespace Testing {

struct ShellRun {
    int exitCode = -1;
    std::string out, err;
};

// `command` runs under /bin/sh in `cwd`; stdout and stderr are kept apart.
ShellRun Shell(const std::string& command, const std::filesystem::path& cwd = std::filesystem::current_path());
// `s` quoted for the shell.
std::string Quoted(const std::string& s);
// True when `tool` is on PATH.
bool HaveTool(const std::string& tool);

// A fresh temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Testing
