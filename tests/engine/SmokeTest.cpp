/*
 * Checks that three steps of a test game count three frames.
 */
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "tests/support/TestGame.h"

TEST(Smoke, GameSteps) {
    Testing::TestGame t;
    t.Step(3);
    EXPECT_EQ(Engine::Time::FrameCount(), 3);
}
