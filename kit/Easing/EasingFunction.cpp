/*
 * Computes the easing curves as stateless functions that scale t by d, shape it, then stretch the
 * result by c and offset it by b. Get turns an EasingType into a pointer to one of them, which
 * Ease stores and calls, while InterpolationBase calls EaseNone directly. The OutIn forms come
 * from one macro that hands each half to the Out or In curve of the same family. No curve clamps
 * t, and d is a divisor that must not be zero.
 */
#include "kit/Easing/EasingFunction.h"

#include <array>
#include <cmath>

namespace Core::Easing {

namespace {
constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = 2.5949094f;  // kBack x 1.525
}  // namespace

// A t outside 0 to d extends the line, which InterpolationBase relies on for unclamped x: t = 6, b
// = 10, c = 20, d = 4 gives 40.
float EasingFunction::EaseNone(float t, float b, float c, float d) { return t * c / d + b; }

// The OutIn form of a family from its Out and In curves.
#define GF_EASING_OUT_IN(Family)                                                   \
    float EasingFunction::EaseOutIn##Family(float t, float b, float c, float d) {  \
        if (t < d / 2) return EaseOut##Family(t * 2, b, c / 2, d);                 \
        return EaseIn##Family(t * 2 - d, b + c / 2, c / 2, d);                     \
    }

// Quad
float EasingFunction::EaseInQuad(float t, float b, float c, float d) {
    t /= d;
    return c * t * t + b;
}
float EasingFunction::EaseOutQuad(float t, float b, float c, float d) {
    t /= d;
    return -c * t * (t - 2) + b;
}
float EasingFunction::EaseInOutQuad(float t, float b, float c, float d) {
    // Dividing by half of d makes t run from 0 to 2, so the branches change at 1, where both give
    // b + c / 2.
    t /= d / 2;
    if (t < 1) return c / 2 * t * t + b;
    t -= 1;
    return -c / 2 * (t * (t - 2) - 1) + b;
}
// At exactly d / 2 the In curve takes over with t = 0. With b = 0, c = 8, d = 4, a t of 1 becomes
// EaseOutQuad(2, 0, 4, 4) = 3.
GF_EASING_OUT_IN(Quad)

// Cubic
float EasingFunction::EaseInCubic(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * t + b;
}
float EasingFunction::EaseOutCubic(float t, float b, float c, float d) {
    // Runs from -1 to 0, so the cube flattens out at the end; half way, -0.125 + 1 gives b + 0.875
    // c.
    t = t / d - 1;
    return c * (t * t * t + 1) + b;
}
float EasingFunction::EaseInOutCubic(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t + b;
    // Measures the second half from its end, from -1 to 0, where the Quad form measures from the
    // middle.
    t -= 2;
    return c / 2 * (t * t * t + 2) + b;
}
GF_EASING_OUT_IN(Cubic)

// Quart
float EasingFunction::EaseInQuart(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * t * t + b;
}
float EasingFunction::EaseOutQuart(float t, float b, float c, float d) {
    t = t / d - 1;
    // An even power loses the sign of t, hence -c and - 1 where Cubic has c and + 1: half way,
    // 0.0625 - 1 gives b + 0.9375 c.
    return -c * (t * t * t * t - 1) + b;
}
float EasingFunction::EaseInOutQuart(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t * t + b;
    t -= 2;
    return -c / 2 * (t * t * t * t - 2) + b;
}
GF_EASING_OUT_IN(Quart)

// Quint
float EasingFunction::EaseInQuint(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * t * t * t + b;
}
float EasingFunction::EaseOutQuint(float t, float b, float c, float d) {
    t = t / d - 1;
    return c * (t * t * t * t * t + 1) + b;
}
float EasingFunction::EaseInOutQuint(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t * t * t + 2) + b;
}
GF_EASING_OUT_IN(Quint)

// Sine
float EasingFunction::EaseInSine(float t, float b, float c, float d) {
    // The cosine falls from 1 to 0 over a quarter turn, so the added c makes the curve start at b.
    return -c * std::cos(t / d * kHalfPi) + c + b;
}
float EasingFunction::EaseOutSine(float t, float b, float c, float d) { return c * std::sin(t / d * kHalfPi) + b; }
float EasingFunction::EaseInOutSine(float t, float b, float c, float d) {
    return -c / 2 * (std::cos(kPi * t / d) - 1) + b;
}
GF_EASING_OUT_IN(Sine)

// Expo: the curve never quite reaches its ends, so they are pinned, and the
// 0.001 terms make the two halves meet.
float EasingFunction::EaseInExpo(float t, float b, float c, float d) {
    // Without this the start would miss b slightly: 2 to the power -10 is about 0.00098, and 0.001
    // is taken off.
    if (t == 0) return b;
    return c * std::pow(2.0f, 10 * (t / d - 1)) + b - c * 0.001f;
}
float EasingFunction::EaseOutExpo(float t, float b, float c, float d) {
    // Pins only an exact t == d; the formula itself would give about b + 1.00002 c there.
    if (t == d) return b + c;
    return c * 1.001f * (-std::pow(2.0f, -10 * t / d) + 1) + b;
}
float EasingFunction::EaseInOutExpo(float t, float b, float c, float d) {
    if (t == 0) return b;
    if (t == d) return b + c;
    t /= d / 2;
    if (t < 1) return c / 2 * std::pow(2.0f, 10 * (t - 1)) + b - c * 0.0005f;
    return c / 2 * 1.0005f * (-std::pow(2.0f, -10 * (t - 1)) + 2) + b;
}
GF_EASING_OUT_IN(Expo)

// Circ
float EasingFunction::EaseInCirc(float t, float b, float c, float d) {
    t /= d;
    // A t beyond d makes the root's argument negative and the result NaN. At 0.6 d the root is
    // 0.8, giving b + 0.2 c.
    return -c * (std::sqrt(1 - t * t) - 1) + b;
}
float EasingFunction::EaseOutCirc(float t, float b, float c, float d) {
    t = t / d - 1;
    return c * std::sqrt(1 - t * t) + b;
}
float EasingFunction::EaseInOutCirc(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
    t -= 2;
    return c / 2 * (std::sqrt(1 - t * t) + 1) + b;
}
GF_EASING_OUT_IN(Circ)

// Elastic: amplitude c, period 0.3 d (0.45 d for InOut), phase a quarter period.
float EasingFunction::EaseInElastic(float t, float b, float c, float d) {
    if (t == 0) return b;
    t /= d;
    if (t == 1) return b + c;
    float p = d * 0.3f;
    // The quarter-period shift puts the sine at -1 when the shifted t reaches 0, so the swing
    // meets b + c at its end.
    float s = p / 4;
    t -= 1;
    return -(c * std::pow(2.0f, 10 * t) * std::sin((t * d - s) * (2 * kPi) / p)) + b;
}
float EasingFunction::EaseOutElastic(float t, float b, float c, float d) {
    if (t == 0) return b;
    t /= d;
    if (t == 1) return b + c;
    float p = d * 0.3f;
    float s = p / 4;
    return c * std::pow(2.0f, -10 * t) * std::sin((t * d - s) * (2 * kPi) / p) + c + b;
}
float EasingFunction::EaseInOutElastic(float t, float b, float c, float d) {
    if (t == 0) return b;
    t /= d / 2;
    if (t == 2) return b + c;
    float p = d * (0.3f * 1.5f);
    float s = p / 4;
    // Now from -1 to 1: the swing grows while t is negative and decays after, and both formulas
    // give b + c / 2 at 0.
    t -= 1;
    if (t < 0) return -0.5f * (c * std::pow(2.0f, 10 * t) * std::sin((t * d - s) * (2 * kPi) / p)) + b;
    return c * std::pow(2.0f, -10 * t) * std::sin((t * d - s) * (2 * kPi) / p) * 0.5f + c + b;
}
GF_EASING_OUT_IN(Elastic)

// Back: overshoots by kBack (kBackInOut for InOut).
float EasingFunction::EaseInBack(float t, float b, float c, float d) {
    t /= d;
    // Negative until t passes kBack / (kBack + 1), about 0.63; the lowest point, near t = 0.42, is
    // about 0.1 c before b.
    return c * t * t * ((kBack + 1) * t - kBack) + b;
}
float EasingFunction::EaseOutBack(float t, float b, float c, float d) {
    t = t / d - 1;
    return c * (t * t * ((kBack + 1) * t + kBack) + 1) + b;
}
float EasingFunction::EaseInOutBack(float t, float b, float c, float d) {
    t /= d / 2;
    // Each half covers only c / 2, so the larger constant keeps the dip at about 0.1 c.
    if (t < 1) return c / 2 * (t * t * ((kBackInOut + 1) * t - kBackInOut)) + b;
    t -= 2;
    return c / 2 * (t * t * ((kBackInOut + 1) * t + kBackInOut) + 2) + b;
}
GF_EASING_OUT_IN(Back)

// Bounce
float EasingFunction::EaseOutBounce(float t, float b, float c, float d) {
    t /= d;
    // 7.5625 is 2.75 squared, so this arc reaches c at t = 1 / 2.75. The later arcs are the same
    // parabola moved to their own low points, and their constants make them meet at c: the second
    // gives 0.25 + 0.75 at its edges.
    if (t < 1 / 2.75f) return c * (7.5625f * t * t) + b;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return c * (7.5625f * t * t + 0.75f) + b;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return c * (7.5625f * t * t + 0.9375f) + b;
    }
    t -= 2.625f / 2.75f;
    return c * (7.5625f * t * t + 0.984375f) + b;
}
// Plays the Out bounce backwards and subtracts it from c; it passes 0 as the start so that b is
// added once.
float EasingFunction::EaseInBounce(float t, float b, float c, float d) { return c - EaseOutBounce(d - t, 0, c, d) + b; }
float EasingFunction::EaseInOutBounce(float t, float b, float c, float d) {
    if (t < d / 2) return EaseInBounce(t * 2, 0, c, d) * 0.5f + b;
    return EaseOutBounce(t * 2 - d, 0, c, d) * 0.5f + c * 0.5f + b;
}
GF_EASING_OUT_IN(Bounce)

#undef GF_EASING_OUT_IN

EaseFunction EasingFunction::Get(EasingType type) {
// The order within a row, and of the rows below, must match EasingType, because Get indexes by
// number: InCubic is 1 + 4 = 5.
#define GF_EASING_ROW(Family) &EaseIn##Family, &EaseOut##Family, &EaseInOut##Family, &EaseOutIn##Family,
    static constexpr std::array<EaseFunction, 41> kTable = {
        &EaseNone, GF_EASING_ROW(Quad) GF_EASING_ROW(Cubic) GF_EASING_ROW(Quart) GF_EASING_ROW(Quint)
            GF_EASING_ROW(Sine) GF_EASING_ROW(Expo) GF_EASING_ROW(Circ) GF_EASING_ROW(Elastic)
                GF_EASING_ROW(Back) GF_EASING_ROW(Bounce)};
#undef GF_EASING_ROW
    // A negative type becomes a huge index here, so the one bound check covers both ends.
    auto index = static_cast<size_t>(type);
    return index < kTable.size() ? kTable[index] : &EaseNone;
}

}  // namespace Core::Easing
