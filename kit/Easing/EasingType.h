// The easing curves by number: None, then In, Out, InOut, OutIn of each
// family in the order Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Elastic,
// Back, Bounce.
#pragma once

namespace Core::Easing {

enum class EasingType {
    None = 0,
    InQuad, OutQuad, InOutQuad, OutInQuad,
    InCubic, OutCubic, InOutCubic, OutInCubic,
    InQuart, OutQuart, InOutQuart, OutInQuart,
    InQuint, OutQuint, InOutQuint, OutInQuint,
    InSine, OutSine, InOutSine, OutInSine,
    InExpo, OutExpo, InOutExpo, OutInExpo,
    InCirc, OutCirc, InOutCirc, OutInCirc,
    InElastic, OutElastic, InOutElastic, OutInElastic,
    InBack, OutBack, InOutBack, OutInBack,
    InBounce, OutBounce, InOutBounce, OutInBounce,
};

}  // namespace Core::Easing
