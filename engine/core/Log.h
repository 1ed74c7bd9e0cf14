// The diagnostic log: one line per entry on stderr, with level and game time.
// Formats are fmt's, so "{0}"-style positional texts work as they stand.
#pragma once
#include <fmt/format.h>
#include <functional>
#include <string>

namespace Engine {

enum class LogLevel { Info = 0, Error = 1, Off = 2 };

class Log {
public:
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // Parses "info", "error" or "off"; returns false for anything else.
    static bool ParseLevel(const std::string& text, LogLevel& out);

    static void Write(LogLevel level, const std::string& message);

    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... args) {
        if (Wanted(LogLevel::Info)) Write(LogLevel::Info, fmt::format(f, std::forward<A>(args)...));
    }
    static void Info(const std::string& message) { Write(LogLevel::Info, message); }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... args) {
        if (Wanted(LogLevel::Error)) Write(LogLevel::Error, fmt::format(f, std::forward<A>(args)...));
    }
    static void Error(const std::string& message) { Write(LogLevel::Error, message); }
    // An error that fails the run (its exit status is not 0): logged as an
    // error, and written to stderr whatever the level, even "off".
    template <class... A>
    static void Fatal(fmt::format_string<A...> f, A&&... args) {
        Fatal(fmt::format(f, std::forward<A>(args)...));
    }
    static void Fatal(const std::string& message);

    // Every entry is also handed to this observer (tests read the log with it),
    // whatever the level filter says. Pass an empty function to remove it.
    using Observer = std::function<void(LogLevel, const std::string&)>;
    static void SetObserver(Observer observer);
    // Whether a line of this level goes anywhere (the filter passes it or an
    // observer listens): a line nobody gets is not even formatted.
    static bool Wanted(LogLevel level);

private:
    static void Emit(LogLevel level, const std::string& message, bool always);
};

}  // namespace Engine
