/*
 * Ties a channel registration to the component's enabled state and turns each raise into a
 * Response call.
 */
#include "foundation/Events/GameEventListener.h"

#include "engine/core/Errors.h"

namespace Core::Events {

// The channel holds a raw pointer, so a listener destroyed while still registered has to take
// itself off the list.
GameEventListener::~GameEventListener() {
    if (_registeredWith) _registeredWith->UnregisterListener(this);
}

void GameEventListener::OnEnable() {
    if (!Event)
        throw Engine::NullReferenceError("GameEventListener on \"" + Name() +
                                         "\" has no Event: set its channel in the scene");
    if (_registeredWith && _registeredWith != Event) _registeredWith->UnregisterListener(this);
    // Enabling twice on one channel keeps the listener's place in the order, since Add ignores one
    // already listed.
    Event->RegisterListener(this);
    _registeredWith = Event;
}

void GameEventListener::OnDisable() {
    if (_registeredWith) _registeredWith->UnregisterListener(this);
    _registeredWith.reset();
}

void GameEventListener::OnEventRaised() { Response.Invoke(); }

}  // namespace Core::Events
