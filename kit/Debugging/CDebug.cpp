#include "kit/Debugging/CDebug.h"

#include <regex>
#include <vector>

#include "engine/Log.h"
#include "kit/Debugging/LogDecorations.h"

namespace ORBA::Core::Debugging {

std::string CDebug::Format(const std::string& input) {
    static const std::regex segment(R"(([^;:]*)\:?([^;:]*)\:?([^;:]*)\:?([^;:]*)\;)",
                                    std::regex::ECMAScript | std::regex::multiline);
    std::string line;
    for (auto it = std::sregex_iterator(input.begin(), input.end(), segment); it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        std::vector<std::string> groups;
        for (size_t i = 0; i < match.size(); ++i) groups.push_back(match[i].str());
        std::string text = Emoji::GetEmoji(groups[1], groups[1]);
        text = FontColor::GetColorfulText(text, groups);
        text = FontStyle::GetStyledText(text, groups);
        line += text;
    }
    return line;
}

void CDebug::Log(const std::string& input) { Engine::Log::Info(Format(input)); }

}  // namespace ORBA::Core::Debugging
