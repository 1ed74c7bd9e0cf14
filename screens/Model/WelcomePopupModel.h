// The welcome popup with its okay button.
// Commands are set once by the meta view model; callbacks are multicast and
// subscribed to by the flow states. Each accessor is the property's get and
// set: `model->ShowCommand()()` invokes, `model->ShowedCallback() += ...` subscribes.
#pragma once
#include <memory>

#include "engine/core/DelegateFunction.h"

#include "engine/core/Delegate.h"
#include "foundation/Events/ModelReadyChannel.h"

namespace UI::MetaMVVM::Model {

class IWelcomePopupModel {
public:
    virtual ~IWelcomePopupModel() = default;
    virtual Engine::DelegateFunction<void()>& ShowPopupCommand() = 0;
    virtual Engine::DelegateFunction<void()>& HidePopupCommand() = 0;
    virtual Engine::Delegate<void()>& PopupShowedCallback() = 0;
    virtual Engine::Delegate<void()>& PopupHidedCallback() = 0;
    virtual Engine::Delegate<void()>& ButtonClickedCallback() = 0;
};

class WelcomePopupModel : public IWelcomePopupModel {
public:
    Engine::DelegateFunction<void()>& ShowPopupCommand() override { return _showPopupCommand; }
    Engine::DelegateFunction<void()>& HidePopupCommand() override { return _hidePopupCommand; }
    Engine::Delegate<void()>& PopupShowedCallback() override { return _popupShowedCallback; }
    Engine::Delegate<void()>& PopupHidedCallback() override { return _popupHidedCallback; }
    Engine::Delegate<void()>& ButtonClickedCallback() override { return _buttonClickedCallback; }

private:
    Engine::DelegateFunction<void()> _showPopupCommand;
    Engine::DelegateFunction<void()> _hidePopupCommand;
    Engine::Delegate<void()> _popupShowedCallback;
    Engine::Delegate<void()> _popupHidedCallback;
    Engine::Delegate<void()> _buttonClickedCallback;
};

}  // namespace UI::MetaMVVM::Model

namespace ScriptableObjects::Events {

// Announces a ready IWelcomePopupModel.
class GenericWelcomePopupMetaModelT0GameEventListener
    : public Core::Events::ModelReadyT0GameEventListener<
          std::shared_ptr<UI::MetaMVVM::Model::IWelcomePopupModel>, "GenericWelcomePopupMetaModelT0GameEvent"> {};
class GenericWelcomePopupMetaModelT0GameEvent
    : public Core::Events::ModelReadyT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IWelcomePopupModel>,
                                                 GenericWelcomePopupMetaModelT0GameEventListener> {};

}  // namespace ScriptableObjects::Events
