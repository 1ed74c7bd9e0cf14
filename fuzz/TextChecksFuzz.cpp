// The checks on player-entered texts: any text gets an answer from each, in
// time (no runaway backtracking), and a password that passes is one.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "services/TextChecks/WordCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    using Services::WordCheck;
    (void)WordCheck::WordsCheck(text);
    (void)WordCheck::UsernameCheck(text);
    if (WordCheck::EmailCheck(text)) Fuzz::Check(text.find('@') != std::string::npos, "an address without @");
    if (WordCheck::PasswordCheck(text)) {
        auto is = [&](int (*test)(int)) {
            return std::all_of(text.begin(), text.end(), [&](char c) { return test(static_cast<unsigned char>(c)) != 0; });
        };
        Fuzz::Check(text.size() >= 6 && text.size() <= 15, "a password of the wrong length");
        Fuzz::Check(is(std::isalnum), "a password with other characters");
        Fuzz::Check(!is(std::isdigit) && !is(std::isalpha), "a password of digits only or letters only");
    }
    return 0;
}
