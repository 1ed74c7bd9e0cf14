#include "engine/core/internal/Compat/FromChars.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace Engine::Compat {

std::from_chars_result ReadFixedFloat(const char* first, const char* last, float& value) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    const char* digits = p;
    while (p != last && *p >= '0' && *p <= '9') ++p;
    size_t count = static_cast<size_t>(p - digits);
    if (p != last && *p == '.') {
        const char* fraction = ++p;
        while (p != last && *p >= '0' && *p <= '9') ++p;
        count += static_cast<size_t>(p - fraction);
    }
    if (count == 0) return {first, std::errc::invalid_argument};
    // The checked text holds only what strtof reads the same in any locale
    // but the decimal point, and the game never changes the C locale.
    const std::string text(first, p);
    errno = 0;
    const float read = std::strtof(text.c_str(), nullptr);
    if (errno == ERANGE && (std::isinf(read) || read == 0.0f)) return {p, std::errc::result_out_of_range};
    value = read;
    return {p, std::errc()};
}

}  // namespace Engine::Compat
