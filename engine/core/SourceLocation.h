// <source_location> where the standard library has it; otherwise (the web
// build's older libc++) a std::source_location of the same shape filled by the
// compiler's builtins, which give the caller's place as a default argument.
#pragma once
#if __has_include(<source_location>)
#include <source_location>
#else
#include <cstdint>
namespace std {
struct source_location {
    static constexpr source_location current(const char* file = __builtin_FILE(),
                                             const char* function = __builtin_FUNCTION(),
                                             std::uint_least32_t line = __builtin_LINE()) noexcept {
        source_location here;
        here._file = file;
        here._function = function;
        here._line = line;
        return here;
    }
    constexpr const char* file_name() const noexcept { return _file; }
    constexpr const char* function_name() const noexcept { return _function; }
    constexpr std::uint_least32_t line() const noexcept { return _line; }
    constexpr std::uint_least32_t column() const noexcept { return 0; }

private:
    const char* _file = "";
    const char* _function = "";
    std::uint_least32_t _line = 0;
};
}  // namespace std
#endif
