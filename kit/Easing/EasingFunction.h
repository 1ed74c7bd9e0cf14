// The easing curves in (t, b, c, d) form: elapsed time t, start value b,
// total change c, duration d. At t = 0 a curve gives b, at t = d it gives
// b + c. The OutIn form runs the Out curve over the first half and the In
// curve over the second.
#pragma once
#include "kit/Easing/EasingType.h"

namespace Core::Easing {

using EaseFunction = float (*)(float t, float b, float c, float d);

class EasingFunction {
public:
    // The curve for a type; EaseNone for an unknown value.
    static EaseFunction Get(EasingType type);

    static float EaseNone(float t, float b, float c, float d);

#define GF_EASING_FAMILY(Family)                                        \
    static float EaseIn##Family(float t, float b, float c, float d);    \
    static float EaseOut##Family(float t, float b, float c, float d);   \
    static float EaseInOut##Family(float t, float b, float c, float d); \
    static float EaseOutIn##Family(float t, float b, float c, float d);
    GF_EASING_FAMILY(Quad)
    GF_EASING_FAMILY(Cubic)
    GF_EASING_FAMILY(Quart)
    GF_EASING_FAMILY(Quint)
    GF_EASING_FAMILY(Sine)
    GF_EASING_FAMILY(Expo)
    GF_EASING_FAMILY(Circ)
    GF_EASING_FAMILY(Elastic)
    GF_EASING_FAMILY(Back)
    GF_EASING_FAMILY(Bounce)
#undef GF_EASING_FAMILY
};

}  // namespace Core::Easing
