// Scene wiring that reads as a table: which listener hears which channel and
// which component method its response calls.
//
//   Wire(viewModel->_showGE).To(metaView, &MainMetaView::ShowViewCallback);
//   Wire(viewModel->_spawnGE).To(metaView, &CharsMetaView::SpawnCallback);   // bool payload
//   Wire(channel).To(holder, [](int v) { ... });                              // any callable
//
// Each To() adds one listener component to the target's own object (or to the
// holder), so the subscription lives, and is switched on and off, with the
// component it calls. The listener is the channel kind's own (its
// KindListener, so the model-ready kinds keep their missing-channel checks); a
// kind without one gets the generic one, and Wire<SomeListener>(channel) picks
// one explicitly.
#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "foundation/Events/Channels.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/Events/GameEventListener.h"
#include "foundation/Events/GenericT0GameEvent.h"

namespace Core::Events {

namespace detail {
// T of the GenericT0GameEvent<T> a named channel kind derives from.
template <class T>
T PayloadOf(const GenericT0GameEvent<T>*);
}  // namespace detail

// A channel kind names its listener (KindListener); any other typed channel
// gets the generic listener of its payload.
template <class Channel>
struct ListenerOf {
    using type = GenericT0GameEventListener<decltype(detail::PayloadOf(static_cast<const Channel*>(nullptr)))>;
};
template <class Channel>
    requires requires { typename Channel::KindListener; }
struct ListenerOf<Channel> {
    using type = typename Channel::KindListener;
};

template <class Listener, class Channel>
class Wiring {
public:
    explicit Wiring(std::shared_ptr<Channel> channel) : _channel(std::move(channel)) {}

    // A listener on the target's object whose response calls target->method(payload...).
    template <class C, class B, class... P>
        requires std::is_base_of_v<B, C>
    Wiring& To(C* target, void (B::*method)(P...)) {
        // C and B are deduced apart because a pointer to an inherited method names the base that
        // declares it: for a Show() declared in B, &C::Show is a void (B::*)(). The upcast gives
        // the pointer such a method is called on.
        B* callee = target;
        // The generic lambda takes no argument from a GameEvent and one from a typed channel.
        // Response hands each callback its own copy of a by-value payload, so forwarding may move
        // it into the method without emptying it for later callbacks. callee is a bare pointer
        // that does not keep the target alive; it relies on the listener sitting on the target's
        // own object.
        AddListener(target->Object()).Response.Add([callee, method](auto&&... payload) {
            (callee->*method)(std::forward<decltype(payload)>(payload)...);
        });
        return *this;
    }
    // A listener on `holder` whose response calls `fn` (for responses that are no single method).
    template <class F>
    Wiring& To(Engine::SceneObject* holder, F fn) {
        // fn ends up in a std::function, so it must be copyable and accept the channel's payload.
        // Whatever it captures by pointer or reference has to outlast the listener.
        AddListener(*holder).Response.Add(std::move(fn));
        return *this;
    }

private:
    Listener& AddListener(Engine::SceneObject& holder) {
        if (!_channel)
            throw Engine::NullReferenceError("wiring a channel that was never created to \"" + holder.name +
                                             "\": get the channel from the asset database (GetOrCreate) or make "
                                             "it before wiring it");
        auto* listener = holder.AddComponent<Listener>();
        listener->Event = _channel;
        return *listener;
    }
    std::shared_ptr<Channel> _channel;
};

// Channel comes from the static type of the pointer, not from the object behind it: a
// shared_ptr<GameEvent> yields Wiring<GameEventListener, GameEvent>, and a derived channel held
// through a base pointer gets the base's listener.
template <class Channel>
Wiring<typename ListenerOf<Channel>::type, Channel> Wire(std::shared_ptr<Channel> channel) {
    return Wiring<typename ListenerOf<Channel>::type, Channel>(std::move(channel));
}

template <class Listener, class Channel>
Wiring<Listener, Channel> Wire(std::shared_ptr<Channel> channel) {
    return Wiring<Listener, Channel>(std::move(channel));
}

}  // namespace Core::Events
