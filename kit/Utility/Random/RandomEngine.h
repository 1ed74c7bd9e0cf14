// Random bytes. Each call seeds a fresh generator with one of 256 seeds drawn
// from the Kit's process-wide generator, so for a given length there are only
// 256 possible byte sequences: fine for shuffling a handful of things, not
// for anything that must be unpredictable.
#pragma once
#include <cstdint>
#include <vector>

namespace ORBA::Core::Utility::Random {

class IRandomEngine {
public:
    virtual ~IRandomEngine() = default;
    virtual std::vector<uint8_t>& NextBytes(std::vector<uint8_t>& array) = 0;
};

class RandomEngine : public IRandomEngine {
public:
    // Fills the array and returns it.
    std::vector<uint8_t>& NextBytes(std::vector<uint8_t>& array) override;
    // Seeds the process-wide generator (reproducible runs and tests).
    static void SetGlobalSeed(uint32_t seed);
};

}  // namespace ORBA::Core::Utility::Random
