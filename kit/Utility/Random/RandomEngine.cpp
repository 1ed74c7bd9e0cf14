/*
 * Fills byte arrays from a short-lived generator seeded by a shared one, which SetGlobalSeed can
 * restart.
 */
#include "kit/Utility/Random/RandomEngine.h"

#include <random>

namespace ORBA::Core::Utility::Random {

namespace {
std::mt19937& GlobalGenerator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
}  // namespace

std::vector<uint8_t>& RandomEngine::NextBytes(std::vector<uint8_t>& array) {
    std::uniform_int_distribution<int> seedRange(0, 255);
    // An empty array still uses up a seed, which moves the shared generator on.
    std::mt19937 bytes(static_cast<uint32_t>(seedRange(GlobalGenerator())));
    for (auto& b : array) b = static_cast<uint8_t>(bytes() >> 24);
    return array;
}

void RandomEngine::SetGlobalSeed(uint32_t seed) { GlobalGenerator().seed(seed); }

}  // namespace ORBA::Core::Utility::Random
