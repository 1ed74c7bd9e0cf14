// Scene wiring that reads as a table:
//
//   Wire(metaView->_viewReadyGE).To(metaViewModel, &MainViewModel::MetaViewReadyCallback);
//   Wire(viewModel->_panelModelGE).To(metaView, &MainMetaView::PanelShowHideModelInitializedCallback);
//
// Each line adds a listener component to the target's own object, so the
// listener lives, and is switched on and off, with the component it calls.
#pragma once
#include <memory>
#include <type_traits>

#include "engine/Errors.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/Events/GameEventListener.h"
#include "foundation/Events/GenericT0GameEvent.h"

namespace UI::MetaMVVM::Authoring {

// A payload-free channel about to be wired.
class GameEventWire {
public:
    explicit GameEventWire(std::shared_ptr<Core::Events::GameEvent> channel) : _channel(std::move(channel)) {}

    template <class C, class B>
        requires std::is_base_of_v<B, C>
    Core::Events::GameEventListener* To(C* target, void (B::*method)()) const {
        if (!_channel) throw Engine::NullReferenceError("wiring a channel that was never created");
        auto* listener = target->Object().template AddComponent<Core::Events::GameEventListener>();
        listener->Event = _channel;
        B* callee = target;
        listener->Response.Add([callee, method] { (callee->*method)(); });
        return listener;
    }

private:
    std::shared_ptr<Core::Events::GameEvent> _channel;
};

// A typed channel (any named kind of GenericT0GameEvent<T>) about to be wired.
template <class T>
class TypedEventWire {
public:
    explicit TypedEventWire(std::shared_ptr<Core::Events::GenericT0GameEvent<T>> channel)
        : _channel(std::move(channel)) {}

    template <class C, class B, class Arg>
        requires std::is_base_of_v<B, C> && std::is_convertible_v<T, Arg>
    Core::Events::GenericT0GameEventListener<T>* To(C* target, void (B::*method)(Arg)) const {
        if (!_channel) throw Engine::NullReferenceError("wiring a channel that was never created");
        auto* listener = target->Object().template AddComponent<Core::Events::GenericT0GameEventListener<T>>();
        listener->Event = _channel;
        B* callee = target;
        listener->Response.Add([callee, method](T value) { (callee->*method)(std::move(value)); });
        return listener;
    }

private:
    std::shared_ptr<Core::Events::GenericT0GameEvent<T>> _channel;
};

inline GameEventWire Wire(std::shared_ptr<Core::Events::GameEvent> channel) { return GameEventWire(std::move(channel)); }

namespace detail {
// Finds T of the GenericT0GameEvent<T> a named channel kind derives from.
template <class T>
T PayloadOf(const Core::Events::GenericT0GameEvent<T>*);
}  // namespace detail

template <class Channel>
    requires(!std::is_base_of_v<Core::Events::GameEvent, Channel>)
auto Wire(const std::shared_ptr<Channel>& channel) {
    using T = decltype(detail::PayloadOf(static_cast<const Channel*>(nullptr)));
    return TypedEventWire<T>(channel);
}

}  // namespace UI::MetaMVVM::Authoring
