// Text helpers of the debugging tools.
#pragma once
#include <string>

namespace ORBA::Core::Debugging {

// A colour with channels from 0 to 1.
struct ColorRGBA {
    float r = 0, g = 0, b = 0, a = 0;
    bool operator==(const ColorRGBA&) const = default;
};

class StringEx {
public:
    // "#RRGGBB", "RRGGBB" (opaque) or "RRGGBBAA". Anything that is not one to
    // eight hex digits throws std::invalid_argument naming the text.
    static ColorRGBA ToColor(const std::string& color);
};

}  // namespace ORBA::Core::Debugging
