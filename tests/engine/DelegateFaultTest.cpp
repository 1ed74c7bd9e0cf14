// A delegate handler that throws: the handlers after it still hear the call,
// the caller gets the first exception, and a later one is logged.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Delegate.h"
#include "tests/support/TestGame.h"

TEST(DelegateFaults, EveryHandlerRunsAndTheFirstErrorReachesTheCaller) {
    Testing::LogRecorder log;
    std::vector<std::string> heard;
    Engine::Delegate<void(int)> d;
    d += [&](int) {
        heard.push_back("first");
        throw std::runtime_error("first broke");
    };
    d += [&](int) { heard.push_back("second"); };
    d += [&](int) {
        heard.push_back("third");
        throw std::runtime_error("third broke");
    };
    try {
        d(1);
        ADD_FAILURE() << "nothing reached the caller";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first broke");
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "third"}));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("third broke"), std::string::npos) << log.errors[0];
}
