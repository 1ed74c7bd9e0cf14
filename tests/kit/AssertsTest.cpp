// Built with assertions active (see CMakeLists.txt).
#include <gtest/gtest.h>

#include "kit/Debugging/Asserts.h"
#include "tests/support/TestGame.h"

using ORBA::Core::Debugging::AssertFailure;
using ORBA::Core::Debugging::Asserts;

namespace {

TEST(AssertsTest, FailureLogsTheCallersFileAndLine) {
    Testing::LogRecorder log;
    Asserts::Assert(true);
    Asserts::Assert(true, "fine");
    EXPECT_TRUE(log.errors.empty());

    int line = __LINE__ + 1;
    Asserts::Assert(false);
    Asserts::Assert(1 + 1 == 3, "arithmetic is broken");
    ASSERT_EQ(log.errors.size(), 2u);
    std::string where = std::string("assertion failed @ ") + __FILE__ + " (";
    EXPECT_EQ(log.errors[0], where + std::to_string(line) + ")");
    EXPECT_EQ(log.errors[1], where + std::to_string(line + 1) + ")\nmessage: arithmetic is broken");
    EXPECT_FALSE(AssertFailure::DebuggerAttached());  // and so the test goes on
}

TEST(AssertsTest, MissingFileReadsEmpty) {
    EXPECT_EQ(AssertFailure::Text(std::source_location(), nullptr), "assertion failed @ empty (-1)");
}

}  // namespace
