/*
 * Encodes a 32-bit pixel buffer as an 8-bit RGB PNG in memory with libpng, and writes a byte
 * vector to a path so that a regular file is replaced in one step. One PngSink carries the output,
 * a row buffer and the error text through libpng's callbacks. A libpng error stores its text there
 * and jumps back into Encode, which returns false so that EncodePng can free the libpng structs.
 * Both public functions return false with a message in `error` when they fail.
 */
#include "engine/render/RenderPng.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <cstring>

namespace Engine {

namespace {

// The row buffer is kept here and not in Encode because a longjmp runs no destructors in the
// frames it leaves.
struct PngSink {
    std::vector<uint8_t>* out;
    std::vector<uint8_t> row;
    std::string error;
};

void WriteBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    // A C++ exception must not unwind through libpng's C frames, so a failed insert becomes a
    // libpng error instead.
    try {
        sink->out->insert(sink->out->end(), data, data + length);
    } catch (const std::exception&) {
        png_error(png, "out of memory for the PNG");
    }
}
void Flush(png_structp) {}
// libpng requires that an error handler does not return, so this ends in the jump to Encode's
// setjmp.
void OnError(png_structp png, png_const_charp message) {
    auto* sink = static_cast<PngSink*>(png_get_error_ptr(png));
    sink->error = message ? message : "PNG encoder failed";
    png_longjmp(png, 1);
}
void OnWarning(png_structp, png_const_charp) {}

// Everything libpng may jump out of lives in the caller's frame.
bool Encode(png_structp png, png_infop info, PngSink& sink, const uint32_t* pixels, int width, int height,
            int pitch) {
    // Returns zero when first reached and non-zero after a jump from OnError. It has to come
    // before the calls below, since they can raise errors.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &sink, WriteBytes, Flush);
    // Level 1 and the Sub filter: flat colour runs still shrink to almost
    // nothing, in a fraction of the default level's time.
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    uint8_t* row = sink.row.data();
    for (int y = 0; y < height; ++y) {
        // The pitch counts pixels, not bytes, and the product is widened first so a large picture
        // does not overflow int.
        const uint32_t* src = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            const uint32_t p = src[x];
            // The alpha byte is dropped: 0xFF336699 is stored as 0x33, 0x66, 0x99.
            row[3 * x] = static_cast<uint8_t>(p >> 16);
            row[3 * x + 1] = static_cast<uint8_t>(p >> 8);
            row[3 * x + 2] = static_cast<uint8_t>(p);
        }
        png_write_row(png, row);
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

bool EncodePng(const uint32_t* pixels, int width, int height, int pitchPixels, std::vector<uint8_t>& out,
               std::string& error) {
    out.clear();
    if (!pixels || width <= 0 || height <= 0) {
        error = "no picture to encode";
        return false;
    }
    PngSink sink{&out, std::vector<uint8_t>(static_cast<size_t>(width) * 3), {}};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        if (png) png_destroy_write_struct(&png, nullptr);
        error = "cannot start the PNG encoder";
        return false;
    }
    const bool ok = Encode(png, info, sink, pixels, width, height, pitchPixels);
    png_destroy_write_struct(&png, &info);
    if (!ok || out.empty()) {
        error = !ok ? sink.error : "the encoder wrote nothing";
        // A failed encode may have appended part of a PNG, which the caller must not receive.
        out.clear();
        return false;
    }
    return true;
}

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    struct stat info {};
    const bool exists = ::stat(path.c_str(), &info) == 0;
    // A device or pipe is written directly, because a rename would replace the node itself.
    const bool direct = exists && !S_ISREG(info.st_mode);
    // A picture is renamed into place, which would replace a file we may not
    // write: one that exists without write permission (for us, or marked
    // read-only for everybody, which even root leaves alone) is refused.
    if (exists && !direct && (::access(path.c_str(), W_OK) != 0 || (info.st_mode & 0222) == 0)) {
        error = "the file exists and is not writable (it is left as it is)";
        return false;
    }
    // The temporary file sits beside the target, so the rename stays within one directory, and the
    // process id keeps two processes from sharing it.
    const std::string target = direct ? path : path + ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    size_t done = 0;
    // A write that returns 0 sets no errno, and the zero stored here lets that case be reported as
    // EIO.
    errno = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    int failure = done == bytes.size() ? 0 : (errno ? errno : EIO);
    // Closing can report a delayed write error, so it is checked before the rename. An earlier
    // failure keeps its own code.
    if (::close(fd) != 0 && !failure) failure = errno;
    if (!failure && !direct && ::rename(target.c_str(), path.c_str()) != 0) failure = errno;
    if (failure) {
        error = std::strerror(failure);
        if (!direct) ::unlink(target.c_str());
        return false;
    }
    return true;
}

}  // namespace Engine
