// A log call with a small markup for coloured and styled console text.
//
//   CDebug::Log("Hello:red:b;");   logs "<b><color=#FF0000>Hello</color></b>"
//   CDebug::Log("ab:rainbow;");    each character in the next rainbow colour
//   CDebug::Log("love;");          an emoji by name
//
// The input is a run of segments, each up to four ":"-separated fields closed
// by ";"; the first field is the text, the others pick colour and style. Text
// outside segments is dropped. The whole line goes to the log as information,
// with the markup written out as tags.
#pragma once
#include <string>

namespace ORBA::Core::Debugging {

class CDebug {
public:
    static void Log(const std::string& input);
    // The line Log writes.
    static std::string Format(const std::string& input);
};

}  // namespace ORBA::Core::Debugging
