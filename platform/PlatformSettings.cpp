/*
 * Turns a JSON settings text into a checked PlatformSettings value and holds the one copy in force
 * for the process. Load reads the file and passes its text to Parse, which starts from the
 * defaults and overwrites only the fields present. The first problem found ends the parse with a
 * PlatformSettingsError, so a partly filled value is never returned. Neither of them touches the
 * current settings; that takes a separate call to Set.
 */
#include "platform/PlatformSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <sstream>

#include "engine/core/FileReader.h"

namespace Platform {

namespace {

using nlohmann::json;

PlatformSettings g_current;

// Being noreturn lets Text end in a call to it without a return value.
[[noreturn]] void Fail(const std::string& file, const std::string& field, const std::string& why) {
    throw PlatformSettingsError(file + ": " + field + ": " + why);
}

// Quotes and joins the values for an error message: load and fail become "load", "fail".
std::string Choices(std::initializer_list<const char*> allowed) {
    std::string out;
    for (const char* a : allowed) out += (out.empty() ? "" : ", ") + std::string("\"") + a + "\"";
    return out;
}

// "pending:N": the prompt stays pending for N frames (N a positive integer).
bool IsPending(const std::string& value) {
    constexpr std::string_view prefix = "pending:";
    if (!value.starts_with(prefix)) return false;
    const char* first = value.data() + prefix.size();
    const char* last = value.data() + value.size();
    // The empty check is needed because all_of accepts an empty range. The digit check refuses a
    // minus sign, as in "pending:-5".
    if (first == last || !std::all_of(first, last, [](char c) { return c >= '0' && c <= '9'; })) return false;
    int frames = 0;
    auto [end, error] = std::from_chars(first, last, frames);
    // "pending:0" fails the last test, and a count too large for int fails through the error code.
    return error == std::errc() && end == last && frames > 0;
}

std::string Text(const std::string& file, const std::string& field, const json& value,
                 std::initializer_list<const char*> allowed, bool pendingAllowed = false) {
    if (!value.is_string()) Fail(file, field, "must be a text, got " + Engine::ValueExcerpt(value));
    std::string text = value.get<std::string>();
    for (const char* a : allowed)
        if (text == a) return text;
    if (pendingAllowed && IsPending(text)) return text;
    std::string expected = Choices(allowed);
    if (pendingAllowed) expected += ", \"pending:N\" (N a positive whole number of frames)";
    Fail(file, field, "\"" + Engine::Excerpt(text) + "\" is not one of " + expected);
}

}  // namespace

PlatformSettings PlatformSettings::Parse(const std::string& text, const std::string& fileName) {
    json root;
    try {
        root = Engine::ParseJson(text);
    } catch (const Engine::JsonError& e) {  // a syntax error, a number too large to hold, or too deep
        throw PlatformSettingsError(fileName + ": not valid JSON: " + e.what());
    }
    if (!root.is_object()) throw PlatformSettingsError(fileName + ": must be a JSON object, got " + Engine::ValueExcerpt(root));

    PlatformSettings s;
    for (const auto& [field, value] : root.items()) {
        if (field == "sdkLevel") {
            // A number written with a fraction part, even 33.0, is a float to the JSON library and
            // is refused here.
            if (!value.is_number_integer()) Fail(fileName, field, "must be a whole number, got " + Engine::ValueExcerpt(value));
            const auto level = value.get<int64_t>();
            // The range is checked in 64 bits before the cast to int. An unsigned value above the
            // int64_t maximum turns negative in the conversion above and so fails the lower bound.
            if (level < 1 || level > INT32_MAX) Fail(fileName, field, std::to_string(level) + " is not an SDK level (a positive whole number)");
            s.sdkLevel = static_cast<int>(level);
        } else if (field == "permission") {
            s.permission = Text(fileName, field, value,
                                {"ask", "allow", "deny", "deny-forever", "blocked", "not-requested"}, true);
        } else if (field == "consent") {
            s.consent = Text(fileName, field, value, {"ask", "agree", "decline", "update-error", "form-error"});
        } else if (field == "interstitial") {
            s.interstitial = Text(fileName, field, value, {"load", "fail"});
        } else if (field == "review") {
            s.review = Text(fileName, field, value, {"ok", "request-error", "launch-error"});
        } else {
            Fail(fileName, Engine::Excerpt(field), "unknown field (known: sdkLevel, permission, consent, interstitial, review)");
        }
    }
    return s;
}

PlatformSettings PlatformSettings::Load(const std::string& path) {
    std::string text;
    try {
        text = Engine::ReadFile(path, kMaxFileBytes, "platform settings");
    } catch (const Engine::FileReadError& e) {
        // Rethrown as the error type Parse uses, so callers catch one type for both unreadable and
        // invalid files.
        throw PlatformSettingsError(path + ": cannot be read: " + e.Reason());
    }
    return Parse(text, path);
}

// Read and set on the main thread only, like every other stand-in.
const PlatformSettings& PlatformSettings::Current() { return g_current; }

// Assigns into the same object, so a reference obtained earlier from Current() sees the new
// values.
void PlatformSettings::Set(const PlatformSettings& settings) { g_current = settings; }

}  // namespace Platform
