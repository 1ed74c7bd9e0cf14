/*
 * Checks texts by substring search over a fixed word list and by three regular expressions. The
 * list and the patterns are function-local statics: each is built at its first use and shared by
 * later calls, so no check compiles its pattern again.
 */
#include "services/TextChecks/WordCheck.h"

#include <regex>

namespace Services {

namespace {

const std::regex& emailPattern() {
    // After the @ come either dotted labels, the last of 2 to 4 letters ("info" fits, "museum"
    // does not), or four dotted groups of 1 to 3 digits.
    static const std::regex pattern(
        R"(^[\w!#$%&'*+\-/=?\^_`{|}~]+(\.[\w!#$%&'*+\-/=?\^_`{|}~]+)*@((([\-\w]+\.)+[a-zA-Z]{2,4})|(([0-9]{1,3}\.){3}[0-9]{1,3}))$)");
    return pattern;
}

const std::regex& usernamePattern() {
    // In all three branches the last character may be anything but white space: "a!" passes, and
    // so does a lone "7" by the third branch, while "a b" fails.
    static const std::regex pattern(
        R"(^([a-zA-Z])[a-zA-Z_-]*[\w_-]*[\S]$|^([a-zA-Z])[0-9_-]*[\S]$|^[a-zA-Z]*[\S]$)");
    return pattern;
}

const std::regex& passwordPattern() {
    // The two lookaheads turn down 123456 and abcdef before length and alphabet are matched;
    // abc123 gets through.
    static const std::regex pattern(R"((?!^[0-9]*$)(?!^[a-zA-Z]*$)^([a-zA-Z0-9]{6,15})$)");
    return pattern;
}

}  // namespace

const std::vector<std::string>& WordCheck::BadKeyWords() {
    static const std::vector<std::string> words{"fuck",  "seks",     "sex",    "god",   "allah", "alah",
                                                "bitch", "sikim",    "serefsiz", "hirsiz", "annen", "orospu"};
    return words;
}

bool WordCheck::WordsCheck(const std::string& str) {
    // A hit inside a longer word counts, so "goddess" fails on "god"; an empty text contains no
    // word and passes.
    for (const std::string& word : BadKeyWords())
        if (str.find(word) != std::string::npos) return false;
    return true;
}

bool WordCheck::EmailCheck(const std::string& email) { return std::regex_search(email, emailPattern()); }

bool WordCheck::UsernameCheck(const std::string& username) { return std::regex_search(username, usernamePattern()); }

bool WordCheck::PasswordCheck(const std::string& pass) { return std::regex_search(pass, passwordPattern()); }

}  // namespace Services
