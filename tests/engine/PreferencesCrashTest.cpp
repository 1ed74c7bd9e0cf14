// The store killed at random moments of a stream of saves: a few hundred
// kills here (bench/StoreCrashHarness runs ten thousand).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "tests/engine/PreferencesSaveLoop.h"

namespace {

TEST(PreferencesCrashTest, EveryKillLeavesTheLastReportedSaveOrTheOneInFlight) {
    char pattern[] = "/tmp/gf-prefs-crash-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const auto result = Testing::SaveLoop::Run(dir + "/prefs.sqlite", 300, 2025);
    std::filesystem::remove_all(dir);

    EXPECT_EQ(result.kills, 300);
    EXPECT_EQ(result.failedOpens, 0);
    EXPECT_EQ(result.badStates, 0);
    EXPECT_EQ(result.reportedLost, 0);
    for (const auto& failure : result.failures) ADD_FAILURE() << failure;
    EXPECT_GT(result.lastSave, 0);
}

}  // namespace
