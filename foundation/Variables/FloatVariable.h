// A shared number: a data asset several components read and write.
#pragma once

namespace Core::Variables {

class FloatVariable {
public:
    float Value = 0.0f;

    void SetValue(float value) { Value = value; }
    void SetValue(const FloatVariable& other) { Value = other.Value; }
    void ApplyChange(float amount) { Value += amount; }
    void ApplyChange(const FloatVariable& amount) { Value += amount.Value; }
};

}  // namespace Core::Variables
