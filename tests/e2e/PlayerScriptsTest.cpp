// Scripted players timed like people (reaction times, a pause mid-hold) in
// the real executable, headless: the log shows the round resumed and Blue's
// legs closed. The scripts are in tests/e2e/scripts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/RunGame.h"

namespace {

using Testing::GameProcess;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

bool Has(const std::string& line, const char* fragment) { return line.find(fragment) != std::string::npos; }

TEST(PlayerScripts, APauseMidHoldOrAnEarlyEscapeEndsWithTheRoundBackAndTheLegsClosedOnceLetGo) {
    for (const char* script : {"stuck-hold.txt", "held-through-pause.txt", "lost-escape.txt"}) {
        SCOPED_TRACE(script);
        GameProcess p;
        const std::string dir = GF_E2E_SCRIPTS;
        const auto run = p.Run({"--headless", "--seed", "1", "--seconds", "20", "--prefs", p.Dir() + "/prefs.sqlite",
                                "--platform", dir + "/answered-platform.json", "--input-script", dir + "/" + script});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto lines = Lines(run.err);
        // The pause, then play again after it.
        size_t paused = lines.size(), resumed = lines.size();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (Has(lines[i], "GPSM: PauseState")) paused = i;
            if (paused < lines.size() && i > paused && Has(lines[i], "GPSM: IdleState")) resumed = i;
        }
        ASSERT_LT(paused, lines.size()) << run.err;
        ASSERT_LT(resumed, lines.size()) << "the round never came back from the pause\n" << run.err;
        // Blue's legs after the resume and the release: closed or closing. Each
        // leg's status line is followed by its side's joint line (Blue is Right).
        int blueLegs = 0;
        for (size_t i = resumed; i + 1 < lines.size(); ++i) {
            if (!Has(lines[i], "Status, _done?") || !Has(lines[i + 1], "RightChar")) continue;
            ++blueLegs;
            EXPECT_TRUE(Has(lines[i], "_opening?:false")) << lines[i];
        }
        EXPECT_EQ(blueLegs, 2) << run.err;
        for (const auto& line : lines) EXPECT_FALSE(Has(line, "[error]")) << line;
    }
}

}  // namespace
