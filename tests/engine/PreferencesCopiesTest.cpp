// Several copies of the game on one data folder, started together: each
// start opens the store, finds its last save and saves again.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "tests/engine/PreferencesCopies.h"

namespace {

TEST(PreferencesCopiesTest, CopiesOnOneFolderKeepEverySaveAndMoveNothingAside) {
    const struct {
        const char* name;
        int copies, starts, folders;
    } cases[] = {
        // The first start of each copy races the others on a file not made yet.
        {"two copies on a new folder", 2, 1, 20},
        {"four copies on a new folder", 4, 2, 15},
        {"four copies, fifty starts each, one folder", 4, 50, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::Copies::Result total;
        for (int folder = 0; folder < c.folders; ++folder) {
            char pattern[] = "/tmp/gf-prefs-copies-XXXXXX";
            ASSERT_NE(mkdtemp(pattern), nullptr);
            const auto r = Testing::Copies::Run(std::string(pattern) + "/prefs.sqlite", c.copies, c.starts);
            std::filesystem::remove_all(pattern);
            total += r;
        }
        EXPECT_EQ(total.starts, c.copies * c.starts * c.folders);
        EXPECT_EQ(total.movedAside, 0);
        EXPECT_EQ(total.lostWrites, 0);
        EXPECT_EQ(total.failedOpens, 0);
        EXPECT_EQ(total.failedSaves, 0);
    }
}

}  // namespace
