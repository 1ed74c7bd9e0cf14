// A shared flag: a data asset several components read and write.
#pragma once

namespace Core::Variables {

class BoolVariable {
public:
    bool Value = false;

    void SetValue(bool value) { Value = value; }
    void SetValue(const BoolVariable& other) { Value = other.Value; }
    operator bool() const { return Value; }
};

}  // namespace Core::Variables
