// Text checks for player-entered texts: blocked words, e-mail address, user
// name, password. Each returns true when the text passes.
//
// The patterns are searched for (std::regex, ECMAScript grammar) and anchor
// themselves with ^ and $; $ is the end of the text, so a text with a
// trailing line break does not pass.
#pragma once
#include <string>
#include <vector>

namespace Services {

class WordCheck {
public:
    // In the order they are looked for; compared exactly (case-sensitive), as substrings.
    static const std::vector<std::string>& BadKeyWords();

    static bool WordsCheck(const std::string& str);
    static bool EmailCheck(const std::string& email);
    static bool UsernameCheck(const std::string& username);
    // 6 to 15 letters and digits, neither all digits nor all letters.
    static bool PasswordCheck(const std::string& pass);
};

}  // namespace Services
