// A count field that holds its own constant or points at a shared IntVariable.
#pragma once
#include <cstdint>

#include "foundation/Variables/IntVariable.h"
#include "foundation/Variables/VariableReference.h"

namespace Core::Variables {

class IntReference : public VariableReference<int32_t, IntVariable> {
public:
    using VariableReference::VariableReference;
};

}  // namespace Core::Variables
