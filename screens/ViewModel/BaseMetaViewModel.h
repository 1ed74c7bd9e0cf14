// Helpers shared by the meta view models: the scene components that create a
// screen model once its meta view is ready, bind the model's commands to
// channels the meta view hears, announce the model, and forward the meta
// view's events into the model's callbacks.
//
// Commands capture the channel itself, not the component: a flow state may
// hold a model longer than the scene object that made it.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Scene.h"
#include "engine/Task.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/Types/CharType.h"
#include "foundation/Types/PlayerButtonType.h"

namespace UI::MetaMVVM::ViewModel {

using GameEventPtr = std::shared_ptr<Core::Events::GameEvent>;

class BaseMetaViewModel : public Engine::Component {
protected:
    // An action raising `channel` with this object's name as the sender. An
    // unset channel fails when the action runs, naming the field.
    std::function<void()> Raiser(const GameEventPtr& channel, const char* fieldName) const;

    // Announces `model` on a model-ready channel; an unset channel is an
    // authoring fault that names the field.
    template <class Channel, class Model>
    void Announce(const std::shared_ptr<Channel>& channel, const char* fieldName, std::shared_ptr<Model> model) const {
        if (!channel) failMissing(fieldName);
        channel->Raise(std::move(model), Name());
    }

    // Waits (tested once per frame update) until this component is enabled.
    Engine::Task WaitUntilEnabled();

    // The out-of-range error of a player or colour outside its enumeration.
    [[noreturn]] static void ThrowTypeOutOfRange(int value, const char* message);

    // A command taking the player and running that player's action; any
    // other value is the out-of-range error with `message`.
    static std::function<void(PlayerButtonType)> ByPlayer(std::function<void()> blue, std::function<void()> red,
                                                          const char* message);
    // The same by colour.
    static std::function<void(CharType)> ByColour(std::function<void()> black, std::function<void()> blue,
                                                  std::function<void()> red, const char* message);

private:
    [[noreturn]] void failMissing(const char* fieldName) const;
};

}  // namespace UI::MetaMVVM::ViewModel
