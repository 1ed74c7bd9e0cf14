/*
 * Forwards registration and raises to the ListenerList, which ignores duplicates and lets
 * callbacks register or unregister listeners during a raise.
 */
#include "foundation/Events/GameEvent.h"

#include "foundation/Events/EventTrace.h"
#include "foundation/Events/GameEventListener.h"
#include "foundation/Events/ListenerList.h"

namespace Core::Events {

void GameEvent::Raise(const std::string& firer) {
    // Traced before the listeners run, so raises they make in turn are logged after this one.
    if (EventTrace::Enabled()) EventTrace::Raised(firer, LogName(), eventListeners);
    eventListeners.RaiseNewestFirst([](GameEventListener* l) { l->OnEventRaised(); });
}

void GameEvent::RegisterListener(GameEventListener* listener) {
    eventListeners.Add(listener);
}

void GameEvent::UnregisterListener(GameEventListener* listener) {
    eventListeners.Remove(listener);
}

}  // namespace Core::Events
