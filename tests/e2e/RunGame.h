// Runs the built grapple-fiesta in a child process with its own data folder
// and captures its exit status and output.
#pragma once
#include <string>
#include <vector>

namespace Testing {

struct GameRun {
    int exitCode = -1;
    std::string out, err;
};

class GameProcess {
public:
    GameProcess();   // a fresh temporary folder for prefs and files
    ~GameProcess();  // removes it
    const std::string& Dir() const { return _dir; }
    // `env` adds NAME=value settings for this run.
    GameRun Run(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) const;

private:
    std::string _dir;
};

}  // namespace Testing
