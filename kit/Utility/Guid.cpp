/*
 * Builds a UUID by drawing 16 random bytes, overwriting the version and variant bits, and writing
 * the bytes as hex.
 */
#include "kit/Utility/Guid.h"

#include <array>
#include <cstdint>
#include <random>

namespace ORBA::Core::Utility {

std::string Guid::NewGuid() {
    // Seeded once, on the first call; later calls continue the same sequence.
    static std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    std::array<uint8_t, 16> bytes;
    for (size_t i = 0; i < bytes.size(); i += 8) {
        uint64_t word = generator();
        for (size_t k = 0; k < 8; ++k) bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    // Keeps the low six bits, so the fourth group starts with 8, 9, a or b: 0xF3 becomes 0xB3.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Splits the digits 8-4-4-4-12.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace ORBA::Core::Utility
