// Reading a decimal float in fixed notation, as strictly as
// std::from_chars(first, last, value, std::chars_format::fixed): an optional
// '-', digits with an optional '.' and fraction, at least one digit; no '+',
// no exponent, no leading spaces, no "inf" or "nan". Returns where reading
// stopped, like from_chars. The web build's libc++ has no floating-point
// from_chars, so there the hand-written reader serves; it is built and
// tested on the desktop as well.
#pragma once
#include <charconv>

namespace Engine::Compat {

std::from_chars_result ReadFixedFloat(const char* first, const char* last, float& value);

inline std::from_chars_result FromCharsFixed(const char* first, const char* last, float& value) {
#ifdef __cpp_lib_to_chars
    return std::from_chars(first, last, value, std::chars_format::fixed);
#else
    return ReadFixedFloat(first, last, value);
#endif
}

}  // namespace Engine::Compat
