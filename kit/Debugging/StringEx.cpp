/*
 * Turns hex colour text into four float channels: it drops a leading '#', packs the digits into
 * one 32-bit value and slices that into bytes.
 */
#include "kit/Debugging/StringEx.h"

#include <cstdint>
#include <stdexcept>

namespace ORBA::Core::Debugging {

ColorRGBA StringEx::ToColor(const std::string& color) {
    std::string hex = !color.empty() && color[0] == '#' ? color.substr(1) : color;
    // Six digits carry no alpha, so FF makes them opaque: "#FF8000" becomes FF8000FF, giving r 1,
    // g 128/255, b 0, a 1.
    if (hex.size() == 6) hex += "FF";
    // Eight digits fill the 32 bits of value; a ninth would shift the first one out.
    if (hex.empty() || hex.size() > 8)
        throw std::invalid_argument("\"" + color + "\" is not a colour: use RRGGBB or RRGGBBAA in hex");
    uint32_t value = 0;
    for (char ch : hex) {
        int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                    : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                    : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                             : -1;
        if (digit < 0)
            throw std::invalid_argument("\"" + color + "\" is not a colour: '" + std::string(1, ch) +
                                        "' is not a hex digit");
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace ORBA::Core::Debugging
