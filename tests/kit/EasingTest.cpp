/*
 * Checks the easing curves as plain functions of time, start, change and duration. One test fixes
 * the enum numbering that the lookup table depends on, others compare both ends and chosen inner
 * points of the curves, and the last checks the midpoint of the two-part forms. The same start,
 * change and duration serve nearly every check, so expected values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kit/Easing/Ease.h"
#include "kit/Easing/EasingFunction.h"

using Core::Easing::Ease;
using Core::Easing::EaseFunction;
using Core::Easing::EasingFunction;
using Core::Easing::EasingType;

namespace {

// With these values a curve runs from 2 to 12 while t goes from 0 to 4. A start other than 0 and a
// change other than 1 expose a formula that forgets to add or scale.
constexpr float b = 2, c = 10, d = 4;

// Ten families of four forms follow None, so the number is 1 + 4 * family + form, both counted
// from 0: InExpo is 1 + 4 * 5 = 21. Reordering the enum would select other curves. The value 41
// lies just past the end and falls back to EaseNone.
TEST(EasingTest, TableFollowsTheFamilyAndFormOrder) {
    EXPECT_EQ(static_cast<int>(EasingType::InQuad), 1);
    EXPECT_EQ(static_cast<int>(EasingType::OutInQuad), 4);
    EXPECT_EQ(static_cast<int>(EasingType::InCubic), 5);
    EXPECT_EQ(static_cast<int>(EasingType::InExpo), 21);
    EXPECT_EQ(static_cast<int>(EasingType::OutInBounce), 40);
    EXPECT_EQ(EasingFunction::Get(EasingType::None), &EasingFunction::EaseNone);
    EXPECT_EQ(EasingFunction::Get(EasingType::InOutCirc), &EasingFunction::EaseInOutCirc);
    EXPECT_EQ(EasingFunction::Get(EasingType::OutInBounce), &EasingFunction::EaseOutInBounce);
    EXPECT_EQ(EasingFunction::Get(static_cast<EasingType>(41)), &EasingFunction::EaseNone);
    EXPECT_FLOAT_EQ(EasingFunction::EaseNone(1, b, c, d), 4.5f);
    EXPECT_FLOAT_EQ(Ease(EasingType::InQuad).Evaluate(2, 0, 1, 4), 0.25f);
}

// Every curve starts at b and ends at b + c, except where the Expo offsets
// keep it just short.
TEST(EasingTest, EndPointsOfEveryCurve) {
    for (int i = 0; i <= 40; ++i) {
        auto type = static_cast<EasingType>(i);
        EaseFunction f = EasingFunction::Get(type);
        float start = b, end = b + c;
        // InExpo stops at 11.99 instead of 12. OutInExpo applies the same shortfall to its second
        // half only, so it loses half as much and stops at 11.995.
        if (type == EasingType::InExpo) end = b + 0.999f * c;
        if (type == EasingType::OutInExpo) end = b + 0.9995f * c;
        EXPECT_NEAR(f(0, b, c, d), start, 1e-4f) << "curve " << i;
        EXPECT_NEAR(f(d, b, c, d), end, 1e-4f) << "curve " << i;
    }
    // The pinned ends are exact.
    EXPECT_EQ(EasingFunction::EaseInExpo(0, b, c, d), b);
    EXPECT_EQ(EasingFunction::EaseOutExpo(d, b, c, d), b + c);
    EXPECT_EQ(EasingFunction::EaseInOutExpo(0, b, c, d), b);
    EXPECT_EQ(EasingFunction::EaseInOutExpo(d, b, c, d), b + c);
    EXPECT_EQ(EasingFunction::EaseInElastic(d, b, c, d), b + c);
    EXPECT_EQ(EasingFunction::EaseOutElastic(0, b, c, d), b);
    EXPECT_EQ(EasingFunction::EaseInOutElastic(d, b, c, d), b + c);
}

// Expected values worked out separately from the textbook curve formulas.
TEST(EasingTest, MidCurveValues) {
    struct Case {
        EaseFunction f;
        const char* name;
        float t, expected;
    };
    // InQuad at t=1 is 2 + 10 * (1/4)^2 = 2.625. OutInQuad at t=3 is halfway through its second
    // half, which starts at 7 and adds 5: 7 + 5 * 0.25 = 8.25. The Back rows fall below the start
    // value of 2 because those curves pull back first.
    const Case cases[] = {
        {&EasingFunction::EaseInQuad, "InQuad", 1, 2.625f},
        {&EasingFunction::EaseOutCubic, "OutCubic", 1, 7.78125f},
        {&EasingFunction::EaseInOutQuart, "InOutQuart", 3, 11.6875f},
        {&EasingFunction::EaseOutQuint, "OutQuint", 1, 9.626953f},
        {&EasingFunction::EaseInSine, "InSine", 1, 2.761205f},
        {&EasingFunction::EaseInOutSine, "InOutSine", 1, 3.464466f},
        {&EasingFunction::EaseInExpo, "InExpo", 1, 2.045243f},
        {&EasingFunction::EaseOutExpo, "OutExpo", 1, 10.24047f},
        {&EasingFunction::EaseInOutExpo, "InOutExpo", 3, 11.84867f},
        {&EasingFunction::EaseInOutCirc, "InOutCirc", 3, 11.33013f},
        {&EasingFunction::EaseOutElastic, "OutElastic", 1, 11.11612f},
        {&EasingFunction::EaseInElastic, "InElastic", 3, 2.883883f},
        {&EasingFunction::EaseInOutElastic, "InOutElastic", 1, 2.119694f},
        {&EasingFunction::EaseInBack, "InBack", 1, 1.358634f},
        {&EasingFunction::EaseInOutBack, "InOutBack", 1, 1.003182f},
        {&EasingFunction::EaseOutBounce, "OutBounce", 3.5f, 11.61914f},
        {&EasingFunction::EaseOutBounce, "OutBounce", 2, 9.65625f},
        {&EasingFunction::EaseInBounce, "InBounce", 1, 2.273438f},
        {&EasingFunction::EaseOutInQuad, "OutInQuad", 3, 8.25f},
        {&EasingFunction::EaseOutInCubic, "OutInCubic", 1, 6.375f},
    };
    for (const Case& k : cases) EXPECT_NEAR(k.f(k.t, b, c, d), k.expected, 2e-4f) << k.name << " at t=" << k.t;
}

TEST(EasingTest, OutInMeetsInTheMiddle) {
    for (int family = 0; family < 10; ++family) {
        // The numbers 4, 8, up to 40 are the OutIn form of each family. Its two halves join at
        // t=2, where the value must be 7.
        auto f = EasingFunction::Get(static_cast<EasingType>(4 + family * 4));
        EXPECT_NEAR(f(d / 2, b, c, d), b + c / 2, 1e-4f) << "family " << family;
    }
}

}  // namespace
