// The one-argument event a pooled component raises with itself (created,
// handed out, taken back, destroyed). Copies of a template carry the
// template's handlers.
#pragma once
#include "kit/Collection/Event/HandlerSlot.h"

namespace ORBA::Core::Collection::Event {

template <class T>
class IntrusivePoolMonoItemEvent : public HandlerSlot<T*> {};

}  // namespace ORBA::Core::Collection::Event
