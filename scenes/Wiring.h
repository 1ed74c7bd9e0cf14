// Scene wiring as a table: which listener hears which channel and which
// component method its response calls.
//
//   Wire(viewModel->_releaseGE).To(metaView, &CharsMetaView::ReleaseCallback);
//   Wire(viewModel->_spawnGE).To(metaView, &CharsMetaView::SpawnCallback);   // bool payload
//
// Each To() adds one listener component to the target's own object, so the
// subscription lives and dies with the target. The listener kind follows from
// the channel kind (ListenerOf below); a channel kind not listed there names
// its listener explicitly: Wire<SomeListener>(channel).To(...).
#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Scene.h"
#include "foundation/Events/Channels.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/Events/GameEventListener.h"

namespace Scenes {

template <class Channel>
struct ListenerOf;
template <> struct ListenerOf<Core::Events::GameEvent> { using type = Core::Events::GameEventListener; };
template <> struct ListenerOf<Core::Events::GenericBoolT0GameEvent> { using type = Core::Events::GenericBoolT0GameEventListener; };
template <> struct ListenerOf<Core::Events::GenericIntT0GameEvent> { using type = Core::Events::GenericIntT0GameEventListener; };
template <> struct ListenerOf<Core::Events::GenericStringT0GameEvent> { using type = Core::Events::GenericStringT0GameEventListener; };
template <> struct ListenerOf<Core::Events::SceneObjectGameEvent> { using type = Core::Events::SceneObjectGameEventListener; };
template <> struct ListenerOf<Core::Events::TransformGameEvent> { using type = Core::Events::TransformGameEventListener; };
template <> struct ListenerOf<ScriptableObjects::Events::GenericMapDataT0GameEvent> { using type = ScriptableObjects::Events::GenericMapDataT0GameEventListener; };
template <> struct ListenerOf<ScriptableObjects::Events::GenericMapModelT0GameEvent> { using type = ScriptableObjects::Events::GenericMapModelT0GameEventListener; };
template <> struct ListenerOf<ScriptableObjects::Events::GenericMapMetaModelT0GameEvent> { using type = ScriptableObjects::Events::GenericMapMetaModelT0GameEventListener; };
template <> struct ListenerOf<ScriptableObjects::Events::GenericCharsModelT0GameEvent> { using type = ScriptableObjects::Events::GenericCharsModelT0GameEventListener; };
template <> struct ListenerOf<ScriptableObjects::Events::GenericCharsMetaModelT0GameEvent> { using type = ScriptableObjects::Events::GenericCharsMetaModelT0GameEventListener; };
template <> struct ListenerOf<ScriptableObjects::Events::GenericCharModelT0GameEvent> { using type = ScriptableObjects::Events::GenericCharModelT0GameEventListener; };

template <class Listener, class Channel>
class Wiring {
public:
    explicit Wiring(std::shared_ptr<Channel> channel) : _channel(std::move(channel)) {}

    // A listener on the target's object whose response calls target->method(payload...).
    template <class C, class... P>
    Wiring& To(C* target, void (C::*method)(P...)) {
        auto* listener = target->Object().template AddComponent<Listener>();
        listener->Event = _channel;
        listener->Response.Add([target, method](auto&&... payload) { (target->*method)(payload...); });
        return *this;
    }
    // A listener on `holder` whose response calls `fn` (for responses that are no single method).
    template <class F>
    Wiring& To(Engine::SceneObject* holder, F fn) {
        auto* listener = holder->AddComponent<Listener>();
        listener->Event = _channel;
        listener->Response.Add(std::move(fn));
        return *this;
    }

private:
    std::shared_ptr<Channel> _channel;
};

template <class Channel>
Wiring<typename ListenerOf<Channel>::type, Channel> Wire(std::shared_ptr<Channel> channel) {
    return Wiring<typename ListenerOf<Channel>::type, Channel>(std::move(channel));
}

template <class Listener, class Channel>
Wiring<Listener, Channel> Wire(std::shared_ptr<Channel> channel) {
    return Wiring<Listener, Channel>(std::move(channel));
}

}  // namespace Scenes
