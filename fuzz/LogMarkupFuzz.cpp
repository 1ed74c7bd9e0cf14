// The Kit's log markup: any text formats to a line, and the tags it writes
// come in pairs.
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "kit/Debugging/CDebug.h"
#include "kit/Debugging/LogDecorations.h"

namespace {
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}
// The markup's grammar as a regular expression: the reference the scanner in
// CDebug::Format must agree with. It backtracks badly on long lines, so it
// only checks short inputs.
std::string FormatByRegex(const std::string& input) {
    using namespace ORBA::Core::Debugging;
    static const std::regex segment(R"(([^;:]*)\:?([^;:]*)\:?([^;:]*)\:?([^;:]*)\;)");
    std::string line;
    for (auto it = std::sregex_iterator(input.begin(), input.end(), segment); it != std::sregex_iterator(); ++it) {
        std::vector<std::string> groups;
        for (size_t i = 0; i < it->size(); ++i) groups.push_back((*it)[i].str());
        std::string text = Emoji::GetEmoji(groups[1], groups[1]);
        text = FontColor::GetColorfulText(text, groups);
        line += FontStyle::GetStyledText(text, groups);
    }
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string line = ORBA::Core::Debugging::CDebug::Format(input);
    if (input.size() <= 16) Fuzz::Check(line == FormatByRegex(input), "differs from the grammar: " + line);
    // Markup in the input's own text can add tags; only an input without
    // any "<" must come out balanced.
    if (input.find('<') == std::string::npos) {
        Fuzz::Check(Count(line, "<color=") == Count(line, "</color>"), "unbalanced colour tags: " + line);
        Fuzz::Check(Count(line, "<b>") == Count(line, "</b>"), "unbalanced bold tags: " + line);
        Fuzz::Check(Count(line, "<i>") == Count(line, "</i>"), "unbalanced italic tags: " + line);
    }
    return 0;
}
