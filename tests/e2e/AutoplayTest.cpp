// The whole game played by --autoplay in the real executable, headless, from
// a fresh data folder: it ends by itself, and one seed gives one game.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/e2e/RunGame.h"

namespace {

using Testing::GameProcess;

// The log with the run's own data folder written as DIR.
std::string Normalised(std::string log, const std::string& dir) {
    for (size_t at = log.find(dir); at != std::string::npos; at = log.find(dir, at)) log.replace(at, dir.size(), "DIR");
    return log;
}

int Count(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

TEST(Autoplay, ThreeMatchesEndByThemselvesAndTheSameSeedGivesTheSameLog) {
    const std::vector<std::string> args = {"--headless", "--autoplay", "--matches", "3", "--seed", "1"};
    GameProcess first, second;
    const auto a = first.Run(args);
    ASSERT_EQ(a.exitCode, 0) << a.err.substr(a.err.size() > 4000 ? a.err.size() - 4000 : 0);
    EXPECT_EQ(Count(a.err, "Match won by "), 3);
    EXPECT_EQ(Count(a.err, "Terms of service accepted"), 1);
    EXPECT_NE(a.err.find("Autoplay: 3 matches over, back at the main menu"), std::string::npos);
    EXPECT_EQ(Count(a.err, "[error]"), 0) << a.err;
    // The dialogs were answered and an advert showed after each match (two
    // replays and the way back to the menu) and was closed.
    EXPECT_EQ(Count(a.err, "Running on Android version 13 or above."), 1);
    EXPECT_EQ(Count(a.err, "Showing interstitial ad."), 3);
    EXPECT_EQ(Count(a.err, "Interstitial Ad full screen content closed."), 3);

    const auto b = second.Run(args);
    ASSERT_EQ(b.exitCode, 0);
    EXPECT_TRUE(Normalised(a.err, first.Dir()) == Normalised(b.err, second.Dir())) << "two runs with seed 1 differ";

    // A later start in the same data folder skips the terms.
    const auto again = first.Run({"--headless", "--autoplay", "--two-players", "--seed", "2"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_NE(again.err.find("Terms of service already accepted"), std::string::npos);
    EXPECT_EQ(Count(again.err, "Score: Black"), 0);
    EXPECT_GE(Count(again.err, "Score: "), 5);
}

// --platform chooses how the stand-ins answer; a bad file is refused by name.
TEST(Autoplay, PlatformSettingsChooseTheAnswersAndABadFileIsRefused) {
    GameProcess p;
    const std::string bad = p.Dir() + "/bad.json", refusing = p.Dir() + "/refusing.json";
    std::ofstream(bad) << R"({"permission": "maybe"})";
    std::ofstream(refusing) << R"({"permission": "deny", "consent": "decline", "interstitial": "fail"})";

    const auto refused = p.Run({"--headless", "--frames", "1", "--platform", bad});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find(bad + ": permission"), std::string::npos) << refused.err;

    const auto run = p.Run({"--headless", "--autoplay", "--seed", "3", "--platform", refusing});
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(run.err.size() > 3000 ? run.err.size() - 3000 : 0);
    EXPECT_EQ(Count(run.err, "Match won by "), 1);
    EXPECT_EQ(Count(run.err, "Showing interstitial ad."), 0) << "no advert loads";
}

}  // namespace
