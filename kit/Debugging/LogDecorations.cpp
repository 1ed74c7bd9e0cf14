/*
 * Adds emoji, colour and style tags to the text of a log segment. Each step returns its text
 * unchanged when nothing applies, so the steps can be chained; CDebug runs them in that order,
 * which puts the colour tag inside the style tag. Colour and style scan the same groups from the
 * front, and the first word they know decides.
 */
#include "kit/Debugging/LogDecorations.h"

#include <array>
#include <map>
#include <utility>

namespace ORBA::Core::Debugging {

namespace {

bool IsSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v'; }

std::string Trim(const std::string& s) {
    size_t first = 0, last = s.size();
    while (first < last && IsSpace(s[first])) ++first;
    while (last > first && IsSpace(s[last - 1])) --last;
    return s.substr(first, last - first);
}

const std::map<std::string, std::string>& EmojiTable() {
    static const std::map<std::string, std::string> table{
        {"love", "\u2764"},
        {"sniper", "(\u3000-_\uff65) \ufe3b\u30c7\u2550\u4e00 \u25b8"},
        {"bug", "\u00af\\_(\u30c4)_/\u00af"},
    };
    return table;
}

const std::map<std::string, std::string>& ColorTable() {
    static const std::map<std::string, std::string> table{
        {"red", "FF0000"},       {"yellow", "FFEB04"},   {"green", "00FF00"},    {"blue", "0000FF"},
        {"cyan", "00FFFF"},      {"magenta", "FF00FF"},  {"orange", "FFA500"},   {"olive", "808000"},
        {"purple", "800080"},    {"darkred", "8B0000"},  {"darkgreen", "006400"}, {"darkorange", "FF8C00"},
        {"gold", "FFD700"},      {"aurora0", "BF616A"},  {"aurora1", "D08770"},  {"aurora2", "EBCB8B"},
        {"aurora3", "A3BE8C"},   {"aurora4", "B48EAD"},
    };
    return table;
}

// red, orange, yellow, green, lightblue, violet
constexpr std::array<const char*, 6> kRainbow = {"FF0000", "FFA500", "FFEB04", "00FF00", "0000FF", "8B00FF"};

std::string Wrap(const std::string& text, const std::string& hex) {
    return "<color=#" + hex + ">" + text + "</color>";
}

// Length of the UTF-8 sequence starting with this byte (1 for stray bytes).
size_t SequenceLength(unsigned char lead) {
    // Tested from the highest range down: 0xE2, which starts U+2764, fails the first test and
    // passes the second, giving 3. Continuation bytes, 0x80 to 0xBF, fall through to 1.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

// For a known name the text is replaced, but its whitespace is kept and moved in front: " love "
// becomes two spaces and then the emoji.
std::string Emoji::GetEmoji(const std::string& text, const std::string& emoji) {
    auto it = EmojiTable().find(Trim(emoji));
    if (it == EmojiTable().end()) return text;
    std::string out;
    for (char ch : text)
        if (IsSpace(ch)) out += ch;
    return out + it->second;
}

// Matches exactly, with no trimming or change of case, so "Red" is not found. An empty result
// means the word is no colour.
std::string FontColor::HexOf(const std::string& name) {
    auto it = ColorTable().find(name);
    return it == ColorTable().end() ? std::string() : it->second;
}

// The groups include the text field itself, so "red;" comes out as a red "red". In
// "ab:red:rainbow;" the word red comes first and wins.
std::string FontColor::GetColorfulText(const std::string& text, const std::vector<std::string>& groups) {
    for (const std::string& word : groups) {
        if (word == "rainbow") {
            std::string out;
            size_t colour = 0;
            for (size_t i = 0; i < text.size();) {
                // Cuts at whole UTF-8 sequences, since a tag between the bytes of one character
                // would break it. A sequence cut short by the end of the text is taken as far as
                // it goes.
                size_t n = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
                out += Wrap(text.substr(i, n), kRainbow[colour]);
                // The seventh character is red again; spaces use up a colour too.
                colour = (colour + 1) % kRainbow.size();
                i += n;
            }
            return out;
        }
        std::string hex = HexOf(word);
        if (!hex.empty()) return Wrap(text, hex);
    }
    return text;
}

// Applies one style at most: "x:b:i;" gives only the bold tag.
std::string FontStyle::GetStyledText(const std::string& text, const std::vector<std::string>& groups) {
    for (const std::string& word : groups)
        if (word == "b" || word == "i") return "<" + word + ">" + text + "</" + word + ">";
    return text;
}

}  // namespace ORBA::Core::Debugging
