/*
 * Supplies factory users with heap-allocated, unnamed items, a new one per Build call.
 */
#include "kit/Collection/IntrusivePool/Generic/IntrusiveListObject.h"

namespace ORBA::Core::Collection::IntrusivePool::Generic {

IIntrusiveListObject* ItemFactory::Build() { return new IntrusiveListObject(); }

}  // namespace ORBA::Core::Collection::IntrusivePool::Generic
