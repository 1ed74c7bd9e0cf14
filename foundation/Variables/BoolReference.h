// A flag field that holds its own constant or points at a shared BoolVariable.
#pragma once

#include "foundation/Variables/BoolVariable.h"
#include "foundation/Variables/VariableReference.h"

namespace Core::Variables {

class BoolReference : public VariableReference<bool, BoolVariable> {
public:
    using VariableReference::VariableReference;
};

}  // namespace Core::Variables
