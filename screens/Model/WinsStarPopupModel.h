// The per-colour match-win star and label; every member takes the colour.
// Commands are bound once by the meta view model; callbacks are multicast and
// subscribed to by the flow states. Each accessor is the property's get and set.
#pragma once
#include "engine/Delegate.h"
#include "foundation/Types/CharType.h"

namespace UI::MetaMVVM::Model {

class IWinsStarPopupModel {
public:
    virtual ~IWinsStarPopupModel() = default;
    virtual Engine::Delegate<void(CharType)>& ShowPopupCommand() = 0;
    virtual Engine::Delegate<void(CharType)>& HidePopupCommand() = 0;
    virtual Engine::Delegate<void(CharType)>& PopupShowedCallback() = 0;
    virtual Engine::Delegate<void(CharType)>& PopupHidedCallback() = 0;
};

class WinsStarPopupModel : public IWinsStarPopupModel {
public:
    Engine::Delegate<void(CharType)>& ShowPopupCommand() override { return _showPopupCommand; }
    Engine::Delegate<void(CharType)>& HidePopupCommand() override { return _hidePopupCommand; }
    Engine::Delegate<void(CharType)>& PopupShowedCallback() override { return _popupShowedCallback; }
    Engine::Delegate<void(CharType)>& PopupHidedCallback() override { return _popupHidedCallback; }

private:
    Engine::Delegate<void(CharType)> _showPopupCommand;
    Engine::Delegate<void(CharType)> _hidePopupCommand;
    Engine::Delegate<void(CharType)> _popupShowedCallback;
    Engine::Delegate<void(CharType)> _popupHidedCallback;
};

}  // namespace UI::MetaMVVM::Model
