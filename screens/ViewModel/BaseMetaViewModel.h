// Helpers shared by the meta view models: the scene components that create a
// screen model once its meta view is ready, bind the model's commands to
// channels the meta view hears, announce the model, and forward the meta
// view's events into the model's callbacks.
//
// Commands capture the channel itself, not the component: a flow state may
// hold a model longer than the scene object that made it. Each view model
// builds a command's action the first time it announces and keeps it; every
// model it announces later gets a command sharing that kept action, so a new
// model's commands take no heap block. A kept action is built again only when
// the channel fields it raises have been set to other channels since.
#pragma once
#include <memory>
#include <string>

#include "engine/core/DelegateFunction.h"
#include "engine/core/Scene.h"
#include "engine/core/Task.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/Types/CharType.h"
#include "foundation/Types/PlayerButtonType.h"

namespace UI::MetaMVVM::ViewModel {

using GameEventPtr = std::shared_ptr<Core::Events::GameEvent>;

class BaseMetaViewModel : public Engine::Component {
protected:
    using Command = Engine::DelegateFunction<void()>;
    using PlayerCommand = Engine::DelegateFunction<void(PlayerButtonType)>;
    using ColourCommand = Engine::DelegateFunction<void(CharType)>;

    // A channel field as the scene set it, with the field's name.
    struct ChannelField {
        const GameEventPtr& channel;
        const char* fieldName;
    };

    // Raises `channel` with `sender` as the sender. An unset channel fails
    // when the action runs, naming the field.
    struct RaiseAction {
        GameEventPtr channel;
        const char* fieldName;
        std::string sender;

        void operator()() const;
        bool Raises(const ChannelField& field, const std::string& name) const {
            return channel == field.channel && fieldName == field.fieldName && sender == name;
        }
    };

    // A kept action raising one channel field with this object's name.
    class KeptCommand {
    public:
        Command Get(const BaseMetaViewModel& owner, ChannelField field);

    private:
        std::shared_ptr<const RaiseAction> _action;
    };

    // A kept command taking the player and raising that player's channel; any
    // other value is the out-of-range error with `message`.
    class KeptPlayerCommand {
    public:
        PlayerCommand Get(const BaseMetaViewModel& owner, ChannelField blue, ChannelField red, const char* message);

    private:
        struct Action {
            RaiseAction blue, red;
            const char* message;
            void operator()(PlayerButtonType type) const;
        };
        std::shared_ptr<const Action> _action;
    };

    // The same by colour.
    class KeptColourCommand {
    public:
        ColourCommand Get(const BaseMetaViewModel& owner, ChannelField black, ChannelField blue, ChannelField red,
                          const char* message);

    private:
        struct Action {
            RaiseAction black, blue, red;
            const char* message;
            void operator()(CharType type) const;
        };
        std::shared_ptr<const Action> _action;
    };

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

private:
    [[noreturn]] void failMissing(const char* fieldName) const;
};

}  // namespace UI::MetaMVVM::ViewModel
