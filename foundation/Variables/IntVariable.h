// A shared 32-bit count: a data asset several components read and write.
#pragma once
#include <cstdint>

namespace Core::Variables {

class IntVariable {
public:
    int32_t Value = 0;

    void SetValue(int32_t value) { Value = value; }
    void SetValue(const IntVariable& other) { Value = other.Value; }
    // Adds; wraps around on overflow instead of being undefined.
    void ApplyChange(int32_t amount) {
        Value = static_cast<int32_t>(static_cast<uint32_t>(Value) + static_cast<uint32_t>(amount));
    }
    void ApplyChange(const IntVariable& amount) { ApplyChange(amount.Value); }
};

}  // namespace Core::Variables
