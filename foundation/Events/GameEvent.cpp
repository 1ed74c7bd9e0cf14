#include "foundation/Events/GameEvent.h"

#include "foundation/Events/GameEventListener.h"
#include "foundation/Events/ListenerList.h"

namespace Core::Events {

void GameEvent::Raise(const std::string& /*firer*/) {
    ListenerList<GameEventListener>::RaiseNewestFirst(eventListeners,
                                                      [](GameEventListener* l) { l->OnEventRaised(); });
}

void GameEvent::RegisterListener(GameEventListener* listener) {
    ListenerList<GameEventListener>::Add(eventListeners, listener);
}

void GameEvent::UnregisterListener(GameEventListener* listener) {
    ListenerList<GameEventListener>::Remove(eventListeners, listener);
}

}  // namespace Core::Events
