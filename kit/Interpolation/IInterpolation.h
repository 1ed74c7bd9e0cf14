// Maps a value of one range onto another.
#pragma once
#include <utility>

namespace Core::Interpolation {

class IInterpolation {
public:
    virtual ~IInterpolation() = default;
    // (minimum, maximum) of each axis.
    virtual std::pair<float, float> XAxisLimits() const = 0;
    virtual std::pair<float, float> YAxisLimits() const = 0;
    virtual float CalculateYValue(float xValue) = 0;
};

}  // namespace Core::Interpolation
