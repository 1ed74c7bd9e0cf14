// A number field that holds its own constant or points at a shared FloatVariable.
#pragma once

#include "foundation/Variables/FloatVariable.h"
#include "foundation/Variables/VariableReference.h"

namespace Core::Variables {

class FloatReference : public VariableReference<float, FloatVariable> {
public:
    using VariableReference::VariableReference;
};

}  // namespace Core::Variables
