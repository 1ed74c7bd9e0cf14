// The welcome popup with its okay button.
// Commands are bound once by the meta view model; callbacks are multicast and
// subscribed to by the flow states. Each accessor is the property's get and set.
#pragma once
#include "engine/Delegate.h"

namespace UI::MetaMVVM::Model {

class IWelcomePopupModel {
public:
    virtual ~IWelcomePopupModel() = default;
    virtual Engine::Delegate<void()>& ShowPopupCommand() = 0;
    virtual Engine::Delegate<void()>& HidePopupCommand() = 0;
    virtual Engine::Delegate<void()>& PopupShowedCallback() = 0;
    virtual Engine::Delegate<void()>& PopupHidedCallback() = 0;
    virtual Engine::Delegate<void()>& ButtonClickedCallback() = 0;
};

class WelcomePopupModel : public IWelcomePopupModel {
public:
    Engine::Delegate<void()>& ShowPopupCommand() override { return _showPopupCommand; }
    Engine::Delegate<void()>& HidePopupCommand() override { return _hidePopupCommand; }
    Engine::Delegate<void()>& PopupShowedCallback() override { return _popupShowedCallback; }
    Engine::Delegate<void()>& PopupHidedCallback() override { return _popupHidedCallback; }
    Engine::Delegate<void()>& ButtonClickedCallback() override { return _buttonClickedCallback; }

private:
    Engine::Delegate<void()> _showPopupCommand;
    Engine::Delegate<void()> _hidePopupCommand;
    Engine::Delegate<void()> _popupShowedCallback;
    Engine::Delegate<void()> _popupHidedCallback;
    Engine::Delegate<void()> _buttonClickedCallback;
};

}  // namespace UI::MetaMVVM::Model
