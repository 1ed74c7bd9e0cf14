// Built with assertions active (see CMakeLists.txt).
#include <gtest/gtest.h>

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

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

// A child process traced by this one: its failed assertion stops it with
// SIGTRAP (a debugger's breakpoint); once continued it goes on normally.
TEST(AssertsTest, BreaksOnlyWhenADebuggerIsAttached) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(77);
        if (!AssertFailure::DebuggerAttached()) _exit(3);
        Asserts::Assert(false, "stop here");
        _exit(0);
    }
    int status = 0;
    int traps = 0;
    while (waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
        if (WSTOPSIG(status) == SIGTRAP) ++traps;
        ptrace(PTRACE_CONT, child, nullptr, nullptr);  // swallow the trap
    }
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "tracing is not permitted here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(traps, 1);
}

}  // namespace
