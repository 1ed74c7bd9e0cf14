#include "kit/Debugging/Asserts.h"

#include <csignal>
#include <fstream>

#include "engine/core/Log.h"

namespace ORBA::Core::Debugging {

std::string AssertFailure::Text(const std::source_location& where, const std::string* msg) {
    const char* file = where.file_name();
    bool known = file && *file;
    std::string text = "assertion failed @ " + std::string(known ? file : "empty") + " (" +
                       std::to_string(known ? static_cast<long>(where.line()) : -1L) + ")";
    if (msg) text += "\nmessage: " + *msg;
    return text;
}

void AssertFailure::Report(const std::source_location& where, const std::string* msg) {
    Engine::Log::Error(Text(where, msg));
    // Without a debugger SIGTRAP would kill the process, so only break when
    // someone is there to catch it.
    if (DebuggerAttached()) std::raise(SIGTRAP);
}

bool AssertFailure::DebuggerAttached() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("TracerPid:", 0) == 0) {
            // The label fills the first ten characters; the tracer's process id follows, 0 when
            // there is none, so the first digit is enough.
            size_t digit = line.find_first_not_of(" \t", 10);
            return digit != std::string::npos && line[digit] != '0';
        }
    }
    // Also reached when the file cannot be opened, and then no break is raised.
    return false;
}

}  // namespace ORBA::Core::Debugging
