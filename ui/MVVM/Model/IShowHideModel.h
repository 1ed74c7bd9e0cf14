// The show/hide model of one showable widget: two commands its owner sets once
// and two multicast completion callbacks.
//
// Each property is a get/set pair: the accessor returns the slot itself, so
//   model.ShowCommand() = [this] { ... };      sets the command
//   model.ShowCommand()();                     invokes it
//   model.ShowedCallback() += Engine::Bind(this, &Me::showed);
#pragma once
#include <functional>
#include <memory>

#include "engine/core/Delegate.h"
#include "foundation/Events/ModelReadyChannel.h"

namespace UI::MVVM::Model {

class IShowHideModel {
public:
    using Command = std::function<void()>;
    using Callback = Engine::Delegate<void()>;

    virtual ~IShowHideModel() = default;
    virtual Command& ShowCommand() = 0;
    virtual Command& HideCommand() = 0;
    virtual Callback& ShowedCallback() = 0;
    virtual Callback& HidedCallback() = 0;
};

}  // namespace UI::MVVM::Model

namespace ScriptableObjects::Events {

// Announces a ready IShowHideModel.
class GenericShowHideModelT0GameEventListener
    : public Core::Events::ModelReadyT0GameEventListener<
          std::shared_ptr<UI::MVVM::Model::IShowHideModel>, "GenericShowHideModelT0GameEvent"> {};
class GenericShowHideModelT0GameEvent
    : public Core::Events::ModelReadyT0GameEvent<std::shared_ptr<UI::MVVM::Model::IShowHideModel>,
                                                 GenericShowHideModelT0GameEventListener> {};

}  // namespace ScriptableObjects::Events
