// The screens' models come from the recycled model blocks.
#pragma once
#include "foundation/Memory/ModelBlocks.h"

namespace UI::MetaMVVM::ViewModel {

using Core::ModelBlockAllocator;
using Core::NewModel;

}  // namespace UI::MetaMVVM::ViewModel
