// The event channel with one payload value of type T, and its listener. Every
// typed channel kind of the game is a named subclass of these two: the core
// kinds (Channels.h) and the model-ready kinds beside their models
// (ModelReadyChannel.h).
//
//   channel->Raise(value, Name());   // listeners hear it newest first
//
// A listener registers with its Event when enabled and unregisters when
// disabled. Kinds that announce models check their Event when enabled and fail
// with their own message (followed by the listener's object name) when it is
// not set; the engine logs that failure and the listener stays unregistered.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "foundation/Events/EventTrace.h"
#include "foundation/Events/ListenerList.h"
#include "foundation/Events/Response.h"

namespace Core::Events {

template <class T>
class GenericT0GameEventListener;

template <class T>
class GenericT0GameEvent : public Engine::NamedAsset {
public:
    using Listener = GenericT0GameEventListener<T>;

    // In order of registration; no listener twice.
    ListenerList<Listener> eventListeners;

    virtual ~GenericT0GameEvent() = default;

    // Calls every registered listener synchronously with `value`, the most
    // recently registered first. `firer` names the raiser; the raise trace
    // shows it.
    void Raise(T value, const std::string& firer) {
        if (EventTrace::Enabled()) EventTrace::Raised(firer, LogName(), eventListeners);
        eventListeners.RaiseNewestFirst([&value](Listener* l) { l->OnEventRaised(value); });
    }
    void RegisterListener(Listener* listener) { eventListeners.Add(listener); }
    void UnregisterListener(Listener* listener) { eventListeners.Remove(listener); }
};

template <class T>
class GenericT0GameEventListener : public Engine::Component {
public:
    std::shared_ptr<GenericT0GameEvent<T>> Event;
    Core::Events::Response<T> Response;

    GenericT0GameEventListener() = default;
    ~GenericT0GameEventListener() override {
        if (_registeredWith) _registeredWith->UnregisterListener(this);
    }

    void OnEnable() override {
        if (!Event) {
            if (_missingChannelMessage) throw std::runtime_error(_missingChannelMessage + Name());
            throw Engine::NullReferenceError("event listener on \"" + Name() +
                                             "\" has no Event: set its channel in the scene");
        }
        if (_registeredWith && _registeredWith != Event) _registeredWith->UnregisterListener(this);
        Event->RegisterListener(this);
        _registeredWith = Event;
    }
    void OnDisable() override {
        if (_registeredWith) _registeredWith->UnregisterListener(this);
        _registeredWith.reset();
    }
    virtual void OnEventRaised(T value) { Response.Invoke(std::move(value)); }

protected:
    // Kinds that check their channel pass the text their failure starts with.
    explicit GenericT0GameEventListener(const char* missingChannelMessage)
        : _missingChannelMessage(missingChannelMessage) {}

private:
    const char* _missingChannelMessage = nullptr;
    // The channel registered with, so a disable unregisters from that one even
    // if Event was pointed elsewhere meanwhile.
    std::shared_ptr<GenericT0GameEvent<T>> _registeredWith;
};

}  // namespace Core::Events
