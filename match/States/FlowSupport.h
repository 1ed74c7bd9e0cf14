// Small helpers every match state uses: raising a channel the scene must
// have set, writing a shared variable, reaching a model that must have been
// announced, and binding a handler so that a flow error it throws is logged
// here instead of unwinding into the screen or wrestler code that invoked
// the model callback (a show/hide machine must never be left mid-step).
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/Events/GenericT0GameEvent.h"

namespace Logic::StateMachine::GamePlay {

class FlowSupport {
public:
    // Raises a payload-free channel with the component's object name as firer.
    static void Raise(const Engine::Component& raiser, const std::shared_ptr<Core::Events::GameEvent>& channel,
                      const char* field) {
        if (!channel) throw Engine::NullReferenceError(missing(raiser, field, "is not set in the scene"));
        channel->Raise(raiser.Name());
    }
    template <class Channel, class T>
    static void Raise(const Engine::Component& raiser, const std::shared_ptr<Channel>& channel, T value,
                      const char* field) {
        if (!channel) throw Engine::NullReferenceError(missing(raiser, field, "is not set in the scene"));
        channel->Raise(std::move(value), raiser.Name());
    }

    // Writes through a shared-variable reference; one without a variable is
    // a scene error (a constant cannot be shared).
    template <class Reference, class V>
    static void Write(const Engine::Component& writer, Reference& reference, V value, const char* field) {
        if (!reference.Variable)
            throw Engine::NullReferenceError(missing(writer, field, "has no shared variable to write to"));
        reference.Variable->Value = value;
    }

    // The model a state was handed, or an error naming the state and field.
    template <class Model>
    static Model& Need(const Engine::Component& user, const std::shared_ptr<Model>& model, const char* field) {
        if (!model) throw Engine::NullReferenceError(missing(user, field, "has not been announced"));
        return *model;
    }

    // Like Engine::Bind (same identity, so removal matches), but an exception
    // leaving the handler is logged as "<name> on \"<object>\" failed: <message>".
    // The wrapper holds only the object, the member and the name, so it fits
    // the handler's inline room and binding it allocates nothing.
    template <class O, class T, class R, class... P>
    static auto Guarded(O* self, R (T::*member)(P...), const char* name) {
        auto handler = Engine::Bind(self, member);
        handler.fn = [self, member, name](P... args) {
            Engine::SafeCall(name, self, [&] { (static_cast<T*>(self)->*member)(args...); });
        };
        return handler;
    }

private:
    static std::string missing(const Engine::Component& c, const char* field, const char* what) {
        return c.Name() + ": " + field + " " + what;
    }
};

}  // namespace Logic::StateMachine::GamePlay
