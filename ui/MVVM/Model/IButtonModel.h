// The model of one on-screen button: what the finger did (pressed, released,
// clicked), when its effect is back to normal, and an enable/disable pair.
// Properties are get/set pairs like those of IShowHideModel.
#pragma once
#include <functional>
#include <memory>

#include "engine/core/Delegate.h"
#include "foundation/Events/GenericT0GameEvent.h"

namespace UI::MVVM::Model {

class IButtonModel {
public:
    using Command = std::function<void()>;
    using Callback = Engine::Delegate<void()>;

    virtual ~IButtonModel() = default;
    virtual Command& EnableButtonCommand() = 0;
    virtual Command& DisableButtonCommand() = 0;
    virtual Callback& PressedCallback() = 0;
    virtual Callback& ReleasedCallback() = 0;
    virtual Callback& IdleStateCallback() = 0;
    virtual Callback& ClickedCallback() = 0;
    virtual Callback& EnabledCallback() = 0;
    virtual Callback& DisabledCallback() = 0;
};

}  // namespace UI::MVVM::Model

namespace ScriptableObjects::Events {

// Announces a ready IButtonModel. Its listener does not check its channel when enabled.
class GenericClickableModelT0GameEventListener
    : public Core::Events::GenericT0GameEventListener<std::shared_ptr<UI::MVVM::Model::IButtonModel>> {};
class GenericClickableModelT0GameEvent
    : public Core::Events::GenericT0GameEvent<std::shared_ptr<UI::MVVM::Model::IButtonModel>> {
public:
    using KindListener = GenericClickableModelT0GameEventListener;
};

}  // namespace ScriptableObjects::Events
