// A component field that either holds its own constant or points at a shared
// variable. It reads as its value. Writers change Variable->Value directly,
// so a reference that is written to must point at a variable.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Errors.h"

namespace Core::Variables {

template <class T, class TVariable>
class VariableReference {
public:
    bool UseConstant = true;
    T ConstantValue{};
    std::shared_ptr<TVariable> Variable;

    VariableReference() = default;
    VariableReference(T value) : ConstantValue(value) {}

    T Value() const {
        if (UseConstant) return ConstantValue;
        if (!Variable)
            throw Engine::NullReferenceError(
                "a reference set to read its variable has no Variable: point it at a shared variable in the scene");
        return Variable->Value;
    }
    operator T() const { return Value(); }
};

}  // namespace Core::Variables
