// Reads the files the game is given (assets, fonts, settings, scripts, its
// own reminders) whole, and parses JSON with a bound on nesting.
//
// - Only a regular file is read. It is opened without blocking and checked
//   after opening, so a FIFO with no writer, a device such as /dev/zero or a
//   folder is refused before a byte is read (and before anything can hang).
// - Each caller states how large its kind of file may be; a larger file is
//   refused, also one that grows while it is read.
// - Symbolic links are followed by the kernel on open and what was opened is
//   checked; a loop reads as a loop and a link to nothing as a dangling link,
//   never as a missing file.
// - Every error names the file and the reason.
#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class FileReadError : public std::runtime_error {
public:
    FileReadError(std::string path, std::string reason, std::string_view kind, bool missing);
    const std::string& Path() const { return _path; }
    const std::string& Reason() const { return _reason; }
    // Nothing at all is at the path (not even a dangling link).
    bool Missing() const { return _missing; }

private:
    std::string _path, _reason;
    bool _missing;
};

// The whole of `path`, at most `maxBytes` long. Throws FileReadError
// ("cannot read <kind> \"<path>\": <reason>").
std::string ReadFile(const std::string& path, size_t maxBytes, std::string_view kind = "file");

// Nesting deeper than this is refused: no game file needs more than a few
// levels, and a deep value would exhaust the stack of whatever walks it.
inline constexpr int kMaxJsonDepth = 64;

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses `text`; syntax errors and nesting beyond `maxDepth` arrays and
// objects throw JsonError, whose message quotes the input only as an excerpt.
nlohmann::json ParseJson(std::string_view text, int maxDepth = kMaxJsonDepth);

// At most `maxChars` bytes of `text` for a message: control bytes and broken
// UTF-8 are escaped as \xNN, and a cut is marked with "...".
std::string Excerpt(std::string_view text, size_t maxChars = 60);
// The name a damaged file is kept aside under: PATH.corrupt-<UTC time>, such
// as prefs.sqlite.corrupt-20270102T224501Z (a caller adds -2, -3, ... when
// that name is taken).
std::string CorruptCopyName(const std::string& path);
// A JSON value as an excerpt of its text.
std::string ValueExcerpt(const nlohmann::json& value, size_t maxChars = 60);

}  // namespace Engine
