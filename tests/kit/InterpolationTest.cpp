// Built with assertions active (see CMakeLists.txt), so the range checks
// show in the log.
#include <gtest/gtest.h>

#include "kit/Easing/Ease.h"
#include "kit/Interpolation/InterpolationBase.h"
#include "tests/support/TestGame.h"

using Core::Easing::Ease;
using Core::Interpolation::EasingInterpolation;

namespace {

TEST(InterpolationTest, MapsRangesLinearlyAndInverts) {
    Ease ease;
    EasingInterpolation plain({1, 5}, {10, 30}, ease);
    EasingInterpolation inverse({1, 5}, {10, 30}, ease, true);
    struct Case {
        float x, y, inverted;
    };
    // At x=2 a quarter of the x range is covered, so plain gives 10 + 20 / 4 = 15. The inverted
    // form counts down from the length of the y range to 0, not from 30 to 10: at x=2 it gives 20
    // * 3 / 4 = 15. The rows at 7 and 0 lie outside the x range and show that results are
    // extended, not clamped.
    const Case cases[] = {{1, 10, 20}, {5, 30, 0}, {2, 15, 15}, {3, 20, 10}, {7, 40, -10}, {0, 5, 25}};
    for (const Case& k : cases) {
        EXPECT_FLOAT_EQ(plain.CalculateYValue(k.x), k.y) << "x=" << k.x;
        EXPECT_FLOAT_EQ(inverse.CalculateYValue(k.x), k.inverted) << "x=" << k.x;
    }
    EXPECT_EQ(plain.XAxisLimits(), (std::pair<float, float>{1, 5}));
    EXPECT_EQ(plain.YAxisLimits(), (std::pair<float, float>{10, 30}));
}

TEST(InterpolationTest, EmptyRangesAreReportedAndTheObjectIsStillBuilt) {
    Testing::LogRecorder log;
    Ease ease;
    EasingInterpolation good({0, 1}, {0, 1}, ease);
    EXPECT_TRUE(log.errors.empty());

    EasingInterpolation flatX({1, 1}, {0, 2}, ease);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("assertion failed @ "), std::string::npos);
    EXPECT_NE(log.errors[0].find("\nmessage: There is no x range between item1 and item2!\txMin:1 xMax:1"),
              std::string::npos)
        << log.errors[0];
    EXPECT_FALSE(flatX.XLimitsIsCorrect());
    EXPECT_TRUE(flatX.YLimitsIsCorrect());

    // Emptying the log makes entry 0 below the message of the next object.
    log.Clear();
    EasingInterpolation backwardsY({0, 1}, {3, 2.5f}, ease, true);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("There is no y range between item1 and item2!\tyMin:3 yMax:2.5"), std::string::npos);
    // Inverted at the start of x, the result is the whole y length, here 2.5 - 3, so a reversed
    // range gives a negative value.
    EXPECT_FLOAT_EQ(backwardsY.CalculateYValue(0), -0.5f);  // y2 - y1
}

}  // namespace
