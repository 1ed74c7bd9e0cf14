// The three decoration steps of CDebug.Log, applied to each segment's text in
// this order. `groups` are the segment's match groups: the whole segment,
// then its up to four fields.
//
//   Emoji      a text that is an emoji name becomes that emoji
//   FontColor  a colour name (or "rainbow") among the groups wraps the text in
//              "<color=#RRGGBB>" ... "</color>" (per character for rainbow)
//   FontStyle  "b" or "i" among the groups wraps it in "<b>" or "<i>"
#pragma once
#include <string>
#include <vector>

namespace ORBA::Core::Debugging {

class Emoji {
public:
    // Drops every non-space character of `text` and appends the emoji when
    // `emoji` (trimmed) names one: "love", "sniper", "bug".
    static std::string GetEmoji(const std::string& text, const std::string& emoji);
};

class FontColor {
public:
    static std::string GetColorfulText(const std::string& text, const std::vector<std::string>& groups);
    // "RRGGBB" of a colour name, empty when the name is not in the table.
    static std::string HexOf(const std::string& name);
};

class FontStyle {
public:
    static std::string GetStyledText(const std::string& text, const std::vector<std::string>& groups);
};

}  // namespace ORBA::Core::Debugging
