// The three reference kinds at once.
#pragma once
#include "foundation/Variables/BoolReference.h"
#include "foundation/Variables/FloatReference.h"
#include "foundation/Variables/IntReference.h"
