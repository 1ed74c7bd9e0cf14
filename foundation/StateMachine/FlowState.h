// What every state of the three flow machines adds to the state host:
// - a visit counter, bumped by every entry and every exit: an entry's async
//   work that resumes after the state was left (or left and entered again)
//   has been overtaken and stops (`StillIn`), so it never subscribes to a
//   model or fires a trigger on behalf of a visit that is over. A state that
//   never asks keeps going as before;
// - raising a scene-set channel with the state's object as firer, writing a
//   shared variable, reaching an announced model, firing a trigger and
//   invoking a model command, each failing with a message naming the state
//   and the unset field instead of crashing;
// - `Guarded`, a handler that logs a flow error it throws instead of letting
//   it unwind into the screen or wrestler code that invoked the model
//   callback (a show/hide step must never be left half done).
// A state subscribes to its models through `_subscriptions` (see MonoState);
// leaving the state removes them, and so does destroying it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/DelegateFunction.h"
#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/StateMachine/MonoState.h"

namespace StateMachine::Mono {

class FlowState : public MonoState {
public:
    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;
    void OnStateExit(bool clearStatus, bool deactivateMVVMs) override;

protected:
    uint64_t Visit() const { return _visit; }
    bool StillIn(uint64_t visit) const { return visit == _visit; }

    // Raises a payload-free channel, or one with a payload.
    void Raise(const std::shared_ptr<Core::Events::GameEvent>& channel, const char* field) const;
    template <class Channel, class T>
    void Raise(const std::shared_ptr<Channel>& channel, T value, const char* field) const {
        if (!channel) throw Engine::NullReferenceError(missing(field, "is not set in the scene"));
        channel->Raise(std::move(value), Name());
    }
    // Writes through a shared-variable reference; one without a variable is
    // a scene error (a constant cannot be shared).
    template <class Reference, class V>
    void Write(Reference& reference, V value, const char* field) const {
        if (!reference.Variable) throw Engine::NullReferenceError(missing(field, "has no shared variable to write to"));
        reference.Variable->Value = value;
    }
    // The model in `field`, or an error saying that none was announced.
    template <class Model>
    Model& Require(const std::shared_ptr<Model>& model, const char* field) const {
        if (!model) throw Engine::NullReferenceError(missing(field, "has not been announced"));
        return *model;
    }
    void Fire(std::string_view trigger) const;
    void Invoke(const Engine::DelegateFunction<void()>& command, const char* what) const;

    // Like Engine::Bind (same identity, so removal matches), but an exception
    // leaving the handler is logged as "<name> on \"<object>\" failed: <message>".
    // The wrapper holds only the object, the member and the name, so it fits
    // the handler's inline room and binding it allocates nothing.
    template <class T, class R, class... P>
    auto Guarded(R (T::*member)(P...), const char* name) {
        T* self = static_cast<T*>(this);
        auto handler = Engine::Bind(self, member);
        handler.fn = [self, member, name](P... args) {
            Engine::SafeCall(name, self, [&] { (self->*member)(args...); });
        };
        return handler;
    }

private:
    std::string missing(const char* field, const char* what) const;

    uint64_t _visit = 0;
};

// Creates a machine's states, each a component on a child object of the
// machine named after the state's class (the log shows "GPSM: MapState"), on
// the shared UI channels, and sets the machine's field for it.
class FlowStates {
public:
    using Channel = std::shared_ptr<Core::Events::GameEvent>;
    FlowStates(Engine::SceneObject* machine, Channel uiIsClickable, Channel uiIsNotClickable)
        : _machine(machine), _uiIsClickable(std::move(uiIsClickable)), _uiIsNotClickable(std::move(uiIsNotClickable)) {}

    template <class State>
    State* operator()(State*& field, const char* name) const {
        field = _machine->GetScene().CreateObject(name, _machine)->template AddComponent<State>();
        field->_uiIsClickable = _uiIsClickable;
        field->_uiIsNotClickable = _uiIsNotClickable;
        return field;
    }

private:
    Engine::SceneObject* _machine;
    Channel _uiIsClickable, _uiIsNotClickable;
};

}  // namespace StateMachine::Mono
