// The fixed-notation float reader the web build uses in place of the missing
// std::from_chars for floats: it must take and refuse exactly what
// std::from_chars(..., chars_format::fixed) does, and stop at the same place.
#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "engine/core/internal/Compat/FromChars.h"

namespace {

struct Case {
    const char* text;
    bool ok;
    size_t consumed;  // where reading stopped (when ok)
    float value;
};

TEST(CompatFromChars, ReadsFixedNotationAsStrictlyAsTheStandardLibrary) {
    // Accepted texts may have trailing characters, and reading stops in front of them: "1e3" gives
    // 1 after one character because fixed notation has no exponent, and "1.2.3" gives 1.2 after
    // three. A digit is needed on at least one side of the dot, and a leading plus or space is
    // refused.
    const Case cases[] = {
        {"0", true, 1, 0.0f},          {"12.5", true, 4, 12.5f},     {"-3.25", true, 5, -3.25f},
        {".5", true, 2, 0.5f},         {"7.", true, 2, 7.0f},         {"-0", true, 2, -0.0f},
        {"640.125", true, 7, 640.125f}, {"1e3", true, 1, 1.0f},       {"2.5x", true, 3, 2.5f},
        {"1.2.3", true, 3, 1.2f},      {"", false, 0, 0},             {".", false, 0, 0},
        {"-", false, 0, 0},            {"+1", false, 0, 0},           {" 1", false, 0, 0},
        {"-.", false, 0, 0},           {"e5", false, 0, 0},           {"--1", false, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        const char* first = text.data();
        const char* last = text.data() + text.size();
        // A value that no row expects, so a write on the refused path would be noticed.
        float fallback = 99.0f;
        const auto read = Engine::Compat::ReadFixedFloat(first, last, fallback);
        EXPECT_EQ(read.ec == std::errc(), c.ok) << '"' << text << '"';
        if (c.ok) {
            EXPECT_EQ(static_cast<size_t>(read.ptr - first), c.consumed) << '"' << text << '"';
            EXPECT_FLOAT_EQ(fallback, c.value) << '"' << text << '"';
        } else {
            // A refusal points back to the start even when some characters looked right, as the
            // minus and dot of "-." do.
            EXPECT_EQ(read.ptr, first) << '"' << text << '"';
            EXPECT_EQ(fallback, 99.0f) << "a refused text leaves the value alone: \"" << text << '"';
        }
        // The standard library agrees wherever it has the float overload.
        float standard = 99.0f;
        const auto expected = std::from_chars(first, last, standard, std::chars_format::fixed);
        // The exact error code is compared, where the check against the table only asks whether
        // there was one.
        EXPECT_EQ(read.ec, expected.ec) << '"' << text << '"';
        EXPECT_EQ(read.ptr, expected.ptr) << '"' << text << '"';
        if (c.ok) EXPECT_FLOAT_EQ(standard, fallback) << '"' << text << '"';
    }
}

TEST(CompatFromChars, RefusesNanInfinityAndOutOfRange) {
    // These words are tested apart from the table because std::from_chars accepts them, so the two
    // readers would not agree here.
    for (const std::string text : {"nan", "inf", "-inf", "infinity"}) {
        float v = 1.0f;
        EXPECT_NE(Engine::Compat::ReadFixedFloat(text.data(), text.data() + text.size(), v).ec, std::errc()) << text;
        EXPECT_EQ(v, 1.0f) << text;
    }
    // 1 followed by 60 zeros is 1e60, well past the largest float of about 3.4e38.
    const std::string huge = "1" + std::string(60, '0');
    float v = 1.0f;
    const auto read = Engine::Compat::ReadFixedFloat(huge.data(), huge.data() + huge.size(), v);
    EXPECT_EQ(read.ec, std::errc::result_out_of_range);
    // Out of range differs from refused text: the digits are well formed, so reading goes to their
    // end, yet the value still stays as it was.
    EXPECT_EQ(read.ptr, huge.data() + huge.size());
    EXPECT_EQ(v, 1.0f);
}

}  // namespace
