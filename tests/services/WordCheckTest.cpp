// The text checks: blocked words are exact, case-sensitive substrings; the
// three patterns must match the whole text.
#include <gtest/gtest.h>

#include <string>

#include "services/TextChecks/WordCheck.h"

namespace {

using Services::WordCheck;

// Comparing whole vectors also fixes the size and order of the list, so adding, removing or moving
// a word fails here.
TEST(WordCheck, TheTwelveBlockedWordsInOrder) {
    EXPECT_EQ(WordCheck::BadKeyWords(),
              (std::vector<std::string>{"fuck", "seks", "sex", "god", "allah", "alah", "bitch", "sikim", "serefsiz",
                                        "hirsiz", "annen", "orospu"}));
}

// The four checks share one signature, so a single table can drive them through a function
// pointer. True means the text is acceptable: for WordsCheck that is a text with no blocked word
// in it.
TEST(WordCheck, EdgeCases) {
    using Check = bool (*)(const std::string&);
    // Rows sit on both sides of a rule. "sussex" fails because its last three letters are "sex",
    // while "Allah" passes because the capital differs from the listed word. For passwords, six
    // characters (abc123) and fifteen pass, five (abc12) and sixteen fail, and letters alone or
    // digits alone are refused.
    struct Case {
        // Only labels the failure message; fn decides which check runs.
        const char* check;
        Check fn;
        std::string text;
        bool passes;
    } cases[] = {
        {"words", WordCheck::WordsCheck, "Sex", true},  // case-sensitive
        {"words", WordCheck::WordsCheck, "sussex", false},
        {"words", WordCheck::WordsCheck, "Allah", true},
        {"words", WordCheck::WordsCheck, "godzilla", false},
        {"words", WordCheck::WordsCheck, "", true},
        {"words", WordCheck::WordsCheck, "wrestler", true},

        {"email", WordCheck::EmailCheck, "player@example.com", true},
        {"email", WordCheck::EmailCheck, "first.last+tag@mail.example.org", true},
        {"email", WordCheck::EmailCheck, "us`er{1}@example.info", true},  // the classes hold ` { | } ~
        {"email", WordCheck::EmailCheck, "user@192.168.0.1", true},
        {"email", WordCheck::EmailCheck, "a@b.c", false},               // two to four letters at the end
        {"email", WordCheck::EmailCheck, "user@example.museum", false},
        {"email", WordCheck::EmailCheck, ".user@example.com", false},
        {"email", WordCheck::EmailCheck, "user.@example.com", false},
        {"email", WordCheck::EmailCheck, "user@@example.com", false},
        {"email", WordCheck::EmailCheck, "user@example.com\n", false},  // $ is the end of the text

        {"user name", WordCheck::UsernameCheck, "john_doe", true},
        {"user name", WordCheck::UsernameCheck, "j0hn", true},
        {"user name", WordCheck::UsernameCheck, "user!", true},  // any last character but a space
        {"user name", WordCheck::UsernameCheck, "1", true},      // one character of any kind
        {"user name", WordCheck::UsernameCheck, "9lives", false},
        {"user name", WordCheck::UsernameCheck, "john doe", false},
        {"user name", WordCheck::UsernameCheck, "", false},

        {"password", WordCheck::PasswordCheck, "abc123", true},
        {"password", WordCheck::PasswordCheck, "abcdefghij12345", true},  // fifteen
        {"password", WordCheck::PasswordCheck, "abcdef", false},
        {"password", WordCheck::PasswordCheck, "123456", false},
        {"password", WordCheck::PasswordCheck, "abc12", false},
        {"password", WordCheck::PasswordCheck, "abcdefghij123456", false},  // sixteen
        {"password", WordCheck::PasswordCheck, "abc_123", false},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the quotes make
    // an empty text or a trailing newline visible.
    for (const Case& c : cases) EXPECT_EQ(c.fn(c.text), c.passes) << c.check << " \"" << c.text << "\"";
}

}  // namespace
