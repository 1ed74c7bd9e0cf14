// The per-colour result popup; every member takes the colour.
// Commands are set once by the meta view model; callbacks are multicast and
// subscribed to by the flow states. Each accessor is the property's get and
// set: `model->ShowCommand()()` invokes, `model->ShowedCallback() += ...` subscribes.
#pragma once
#include <functional>

#include "engine/Delegate.h"
#include "foundation/Types/CharType.h"

namespace UI::MetaMVVM::Model {

class IWonPopupModel {
public:
    virtual ~IWonPopupModel() = default;
    virtual std::function<void(CharType)>& ShowPopupCommand() = 0;
    virtual std::function<void(CharType)>& HidePopupCommand() = 0;
    virtual Engine::Delegate<void(CharType)>& PopupShowedCallback() = 0;
    virtual Engine::Delegate<void(CharType)>& PopupHidedCallback() = 0;
};

class WonPopupModel : public IWonPopupModel {
public:
    std::function<void(CharType)>& ShowPopupCommand() override { return _showPopupCommand; }
    std::function<void(CharType)>& HidePopupCommand() override { return _hidePopupCommand; }
    Engine::Delegate<void(CharType)>& PopupShowedCallback() override { return _popupShowedCallback; }
    Engine::Delegate<void(CharType)>& PopupHidedCallback() override { return _popupHidedCallback; }

private:
    std::function<void(CharType)> _showPopupCommand;
    std::function<void(CharType)> _hidePopupCommand;
    Engine::Delegate<void(CharType)> _popupShowedCallback;
    Engine::Delegate<void(CharType)> _popupHidedCallback;
};

}  // namespace UI::MetaMVVM::Model
