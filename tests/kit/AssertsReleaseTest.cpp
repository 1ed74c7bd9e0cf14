// Built with NDEBUG (see CMakeLists.txt): the release build kind.
#include <gtest/gtest.h>

#include "kit/Debugging/Asserts.h"
#include "tests/support/TestGame.h"

using ORBA::Core::Debugging::Asserts;

namespace {

TEST(AssertsReleaseTest, FailedAssertionsProduceNothing) {
    Testing::LogRecorder log;
    Asserts::Assert(false);
    Asserts::Assert(false, "never shown");
    EXPECT_TRUE(log.errors.empty());
    EXPECT_TRUE(log.infos.empty());
}

}  // namespace
