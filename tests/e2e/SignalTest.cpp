// The signals that end a game from outside (Ctrl+C, a kill, the terminal
// closing) all end it the way closing its window does: the run finishes,
// writes what it was asked to and exits 0.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/e2e/RunGame.h"

namespace {

// Starts the game, waits until it logs its first scene, sends `signal`, and
// returns the wait status.
int RunUntilSignalled(const std::string& dir, int signal) {
    const std::string log = dir + "/stderr";
    const pid_t child = fork();
    if (child == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("XDG_DATA_HOME", dir.c_str(), 1);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        freopen(log.c_str(), "w", stderr);
        freopen("/dev/null", "w", stdout);
        const std::string shot = dir + "/shot.png";
        execl(GF_GAME_EXE, GF_GAME_EXE, "--headless", "--seconds", "10000000", "--screenshot", shot.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    for (int i = 0; i < 300; ++i) {
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        if (text.str().find("Loaded scene \"Startup\"") != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(child, signal);
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST(GameSignals, EverySignalThatEndsTheGameLetsItFinishItsRun) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        Testing::GameProcess p;
        const int status = RunUntilSignalled(p.Dir(), signal);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_TRUE(std::filesystem::exists(p.Dir() + "/shot.png"));
    }
}

}  // namespace
