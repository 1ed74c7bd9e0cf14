// Debug-build assertions. A failed assertion logs where it failed (and the
// message) as an error; with a debugger attached it also breaks into it.
// Without a debugger the program goes on: an assertion must never end a
// player's game.
//
// Whether assertions are active is decided by the translation unit that calls
// them: active when NDEBUG is not defined, compiled away otherwise. The two
// variants live in differently named inline namespaces so a program may mix
// units built both ways without breaking the one-definition rule.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/SourceLocation.h"

namespace ORBA::Core::Debugging {

// The part shared by both build kinds, compiled once into the Kit.
class AssertFailure {
public:
    // Logs "assertion failed @ file (line)", plus "\nmessage: msg" when a
    // message is given, then breaks into an attached debugger.
    static void Report(const std::source_location& where, const std::string* msg);
    // The error text Report logs; a missing file reads "empty" with line -1.
    static std::string Text(const std::source_location& where, const std::string* msg);
    // True when a debugger is tracing this process.
    static bool DebuggerAttached();
};

#ifndef NDEBUG
inline namespace CheckedAsserts {
class Asserts {
public:
    static void Assert(bool value, const std::source_location& where = std::source_location::current()) {
        if (!value) AssertFailure::Report(where, nullptr);
    }
    static void Assert(bool value, const std::string& msg,
                       const std::source_location& where = std::source_location::current()) {
        if (!value) AssertFailure::Report(where, &msg);
    }
};
}  // namespace CheckedAsserts
#else
inline namespace UncheckedAsserts {
class Asserts {
public:
    static void Assert(bool, const std::source_location& = std::source_location::current()) {}
    static void Assert(bool, const std::string&, const std::source_location& = std::source_location::current()) {}
};
}  // namespace UncheckedAsserts
#endif

}  // namespace ORBA::Core::Debugging
