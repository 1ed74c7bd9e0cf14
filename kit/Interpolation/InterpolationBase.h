// Linear range-to-range interpolation: x in [xMin, xMax] maps onto
// [yMin, yMax] (or, inverted, yMax - y). x is not clamped. A range whose
// minimum is not below its maximum is reported by a debug assertion; the
// object is built anyway.
//
// Defined in the header so the assertion follows the build kind of the code
// that creates the interpolation.
#pragma once
#include <fmt/format.h>

#include <utility>

#include "kit/Debugging/Asserts.h"
#include "kit/Easing/Ease.h"
#include "kit/Easing/EasingFunction.h"
#include "kit/Interpolation/IInterpolation.h"

namespace Core::Interpolation {

class InterpolationBase : public IInterpolation {
public:
    // The easing object is not kept: the mapping is linear.
    InterpolationBase(std::pair<float, float> xAxisLimits, std::pair<float, float> yAxisLimits,
                      const Easing::IEasing& /*easing*/, bool inverse = false)
        : _xAxisLimits(xAxisLimits), _yAxisLimits(yAxisLimits), _inverse(inverse) {
        using ORBA::Core::Debugging::Asserts;
        _xLimitsIsCorrect = xAxisLimits.first < xAxisLimits.second;
        Asserts::Assert(_xLimitsIsCorrect, std::string("There is no x range between item1 and item2!\t") +
                                               fmt::format("xMin:{0} xMax:{1}", xAxisLimits.first, xAxisLimits.second));
        _yLimitsIsCorrect = yAxisLimits.first < yAxisLimits.second;
        Asserts::Assert(_yLimitsIsCorrect, std::string("There is no y range between item1 and item2!\t") +
                                               fmt::format("yMin:{0} yMax:{1}", yAxisLimits.first, yAxisLimits.second));
    }

    std::pair<float, float> XAxisLimits() const override { return _xAxisLimits; }
    std::pair<float, float> YAxisLimits() const override { return _yAxisLimits; }

    float CalculateYValue(float xValue) override {
        auto [x1, x2] = _xAxisLimits;
        auto [y1, y2] = _yAxisLimits;
        _timer = xValue - x1;
        _startValue = y1;
        _changeNeeded = y2 - y1;
        _duration = x2 - x1;
        float y = Easing::EasingFunction::EaseNone(_timer, _startValue, _changeNeeded, _duration);
        if (_inverse) y = y2 - y;
        _calcYValue = y;
        return y;
    }

    bool XLimitsIsCorrect() const { return _xLimitsIsCorrect; }
    bool YLimitsIsCorrect() const { return _yLimitsIsCorrect; }
    // Holds nothing that needs releasing.
    void Dispose() {}

protected:
    std::pair<float, float> _xAxisLimits;
    std::pair<float, float> _yAxisLimits;
    bool _xLimitsIsCorrect = false;
    bool _yLimitsIsCorrect = false;
    bool _inverse = false;
    float _timer = 0, _startValue = 0, _changeNeeded = 0, _duration = 0, _calcYValue = 0;
};

class EasingInterpolation : public InterpolationBase {
public:
    EasingInterpolation(std::pair<float, float> xAxisLimits, std::pair<float, float> yAxisLimits,
                        const Easing::IEasing& easing)
        : InterpolationBase(xAxisLimits, yAxisLimits, easing) {}
    EasingInterpolation(std::pair<float, float> xAxisLimits, std::pair<float, float> yAxisLimits,
                        const Easing::IEasing& easing, bool inverse)
        : InterpolationBase(xAxisLimits, yAxisLimits, easing, inverse) {}
};

}  // namespace Core::Interpolation
