#include "kit/Debugging/CDebug.h"

#include <vector>

#include "engine/core/Log.h"
#include "kit/Debugging/LogDecorations.h"

namespace ORBA::Core::Debugging {

namespace {

// The next segment at or after `from`: up to four ":"-separated fields closed
// by ";", starting as early as it can. A run with more than three colons
// before its ";" begins after the fourth colon from the end. Returns false
// when no ";" is left. A single scan, so that a long line costs its length.
bool NextSegment(const std::string& input, size_t from, size_t& begin, size_t& end) {
    const size_t close = input.find(';', from);
    if (close == std::string::npos) return false;
    begin = from;
    std::vector<size_t> colons;
    for (size_t i = from; i < close; ++i)
        if (input[i] == ':') colons.push_back(i);
    if (colons.size() > 3) begin = colons[colons.size() - 4] + 1;
    end = close + 1;
    return true;
}

}  // namespace

std::string CDebug::Format(const std::string& input) {
    std::string line;
    size_t begin = 0, end = 0;
    for (size_t from = 0; NextSegment(input, from, begin, end); from = end) {
        // The whole segment, then its four fields (missing ones empty).
        std::vector<std::string> groups{input.substr(begin, end - begin)};
        size_t field = begin;
        for (int i = 0; i < 4; ++i) {
            if (field >= end - 1) {
                groups.emplace_back();
                continue;
            }
            size_t stop = input.find(':', field);
            if (stop == std::string::npos || stop > end - 1) stop = end - 1;
            groups.push_back(input.substr(field, stop - field));
            field = stop == end - 1 ? end - 1 : stop + 1;
        }
        std::string text = Emoji::GetEmoji(groups[1], groups[1]);
        text = FontColor::GetColorfulText(text, groups);
        text = FontStyle::GetStyledText(text, groups);
        line += text;
    }
    return line;
}

void CDebug::Log(const std::string& input) { Engine::Log::Info(Format(input)); }

}  // namespace ORBA::Core::Debugging
