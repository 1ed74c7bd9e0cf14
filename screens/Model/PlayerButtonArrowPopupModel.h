// The arrows pointing at the players' buttons, with their success tick; every member takes the player.
// Commands are bound once by the meta view model; callbacks are multicast and
// subscribed to by the flow states. Each accessor is the property's get and set.
#pragma once
#include "engine/Delegate.h"
#include "foundation/Types/PlayerButtonType.h"

namespace UI::MetaMVVM::Model {

class IPlayerButtonArrowPopupModel {
public:
    virtual ~IPlayerButtonArrowPopupModel() = default;
    virtual Engine::Delegate<void(PlayerButtonType)>& ShowCommand() = 0;
    virtual Engine::Delegate<void(PlayerButtonType)>& HideCommand() = 0;
    virtual Engine::Delegate<void(PlayerButtonType)>& ShowOkayCommand() = 0;
    virtual Engine::Delegate<void(PlayerButtonType)>& ShowedCallback() = 0;
    virtual Engine::Delegate<void(PlayerButtonType)>& HidedCallback() = 0;
};

class PlayerButtonArrowPopupModel : public IPlayerButtonArrowPopupModel {
public:
    Engine::Delegate<void(PlayerButtonType)>& ShowCommand() override { return _showCommand; }
    Engine::Delegate<void(PlayerButtonType)>& HideCommand() override { return _hideCommand; }
    Engine::Delegate<void(PlayerButtonType)>& ShowOkayCommand() override { return _showOkayCommand; }
    Engine::Delegate<void(PlayerButtonType)>& ShowedCallback() override { return _showedCallback; }
    Engine::Delegate<void(PlayerButtonType)>& HidedCallback() override { return _hidedCallback; }

private:
    Engine::Delegate<void(PlayerButtonType)> _showCommand;
    Engine::Delegate<void(PlayerButtonType)> _hideCommand;
    Engine::Delegate<void(PlayerButtonType)> _showOkayCommand;
    Engine::Delegate<void(PlayerButtonType)> _showedCallback;
    Engine::Delegate<void(PlayerButtonType)> _hidedCallback;
};

}  // namespace UI::MetaMVVM::Model
