#include "engine/core/FileReader.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>

namespace Engine {

namespace {

std::string SizeText(size_t bytes) {
    constexpr size_t kMiB = 1024 * 1024, kKiB = 1024;
    if (bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    if (bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + " bytes";
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "not a regular file (a folder)";
    if (S_ISFIFO(mode)) return "not a regular file (a FIFO)";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "not a regular file (a device)";
    if (S_ISSOCK(mode)) return "not a regular file (a socket)";
    return "not a regular file";
}

// Why open() failed, told apart where the plain errno text misleads.
std::string OpenFailure(const std::string& path, int error, bool& missing) {
    missing = false;
    if (error == ELOOP) return "a loop of symbolic links";
    if (error == ENOENT) {
        struct stat link {};
        if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            char target[PATH_MAX];
            const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
            return "a symbolic link to a missing file" +
                   (n > 0 ? " (" + Excerpt(std::string_view(target, static_cast<size_t>(n)), 200) + ")" : std::string());
        }
        missing = true;
    }
    return std::strerror(error);
}

}  // namespace

FileReadError::FileReadError(std::string path, std::string reason, std::string_view kind, bool missing)
    : std::runtime_error(fmt::format("cannot read {} \"{}\": {}", kind, path, reason)),
      _path(std::move(path)),
      _reason(std::move(reason)),
      _missing(missing) {}

std::string ReadFile(const std::string& path, size_t maxBytes, std::string_view kind) {
    auto refuse = [&](const std::string& why, bool missing = false) { throw FileReadError(path, why, kind, missing); };
    if (path.empty()) refuse("no file name given");
    // Non-blocking: opening a FIFO that has no writer would otherwise wait for
    // ever; O_NOCTTY keeps a terminal device from becoming ours.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        bool missing = false;
        const std::string why = OpenFailure(path, error, missing);
        refuse(why, missing);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) refuse(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) refuse(KindOf(info.st_mode));
    const std::string tooLarge = "larger than " + SizeText(maxBytes);
    if (static_cast<uint64_t>(info.st_size) > maxBytes) refuse(tooLarge);
    // Room for one byte past the limit, in case the file grew since fstat.
    std::string text(static_cast<size_t>(info.st_size) + 1, '\0');
    size_t used = 0;
    for (;;) {
        if (used == text.size()) {
            if (text.size() > maxBytes) refuse(tooLarge);
            text.resize(std::min(text.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(fd, text.data() + used, text.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) refuse(std::strerror(errno));
        if (n == 0) break;
        used += static_cast<size_t>(n);
    }
    if (used > maxBytes) refuse(tooLarge);
    text.resize(used);
    return text;
}

nlohmann::json ParseJson(std::string_view text, int maxDepth) {
    // The callback sees each array and object as it opens, with the number of
    // enclosing ones: the parser itself keeps its stack on the heap, so the
    // bound protects what walks the value afterwards (dump, copies, readers).
    const auto bounded = [maxDepth](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if ((event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start) &&
            depth >= maxDepth)
            throw JsonError(fmt::format("nested deeper than {} arrays and objects", maxDepth));
        return true;
    };
    try {
        return nlohmann::json::parse(text.begin(), text.end(), bounded);
    } catch (const nlohmann::json::exception& e) {
        // Its text quotes the last token read, which may be long or binary.
        throw JsonError(Excerpt(std::string_view(e.what()), 200));
    }
}

std::string CorruptCopyName(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
    return path + ".corrupt-" + text;
}

std::string Excerpt(std::string_view text, size_t maxChars) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
        bool whole = length > 0 && i + length <= text.size();
        for (size_t k = 1; whole && k < length; ++k) whole = (static_cast<unsigned char>(text[i + k]) >> 6) == 0x2;
        const bool escaped = c < 0x20 || c == 0x7f || !whole;
        if (out.size() + (escaped ? 4 : length) > maxChars) break;
        if (escaped) out += fmt::format("\\x{:02x}", c);
        else out.append(text.substr(i, length));
        i += escaped ? 1 : length;
    }
    if (i < text.size()) out += "...";
    return out;
}

std::string ValueExcerpt(const nlohmann::json& value, size_t maxChars) {
    // Depth is bounded by ParseJson, so dump() cannot run out of stack here;
    // invalid UTF-8 in a text is replaced rather than thrown on.
    return Excerpt(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), maxChars);
}

}  // namespace Engine
