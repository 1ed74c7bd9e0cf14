// Screenshot files: an ARGB8888 frame encoded as an RGB PNG straight from its
// rows (no copy of the frame), at zlib's fastest level, into memory; then
// written with every write and the close checked.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Appends the PNG to `out` (cleared first); false with `error` set on failure.
bool EncodePng(const uint32_t* pixels, int width, int height, int pitchPixels, std::vector<uint8_t>& out,
               std::string& error);

// A regular file (or a new one) is written beside its final name and renamed
// into place, so a failed write leaves no partial file and an old picture
// stays whole; anything else (a device) is written directly.
bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

}  // namespace Engine
