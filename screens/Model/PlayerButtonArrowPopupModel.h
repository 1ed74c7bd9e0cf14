// The arrows pointing at the players' buttons, with their success tick; every member takes the player.
// Commands are set once by the meta view model; callbacks are multicast and
// subscribed to by the flow states. Each accessor is the property's get and
// set: `model->ShowCommand()()` invokes, `model->ShowedCallback() += ...` subscribes.
#pragma once
#include <memory>

#include "engine/core/DelegateFunction.h"

#include "engine/core/Delegate.h"
#include "foundation/Events/ModelReadyChannel.h"
#include "foundation/Types/PlayerButtonType.h"

namespace UI::MetaMVVM::Model {

class IPlayerButtonArrowPopupModel {
public:
    virtual ~IPlayerButtonArrowPopupModel() = default;
    virtual Engine::DelegateFunction<void(PlayerButtonType)>& ShowCommand() = 0;
    virtual Engine::DelegateFunction<void(PlayerButtonType)>& HideCommand() = 0;
    virtual Engine::DelegateFunction<void(PlayerButtonType)>& ShowOkayCommand() = 0;
    virtual Engine::Delegate<void(PlayerButtonType)>& ShowedCallback() = 0;
    virtual Engine::Delegate<void(PlayerButtonType)>& HidedCallback() = 0;
};

class PlayerButtonArrowPopupModel : public IPlayerButtonArrowPopupModel {
public:
    Engine::DelegateFunction<void(PlayerButtonType)>& ShowCommand() override { return _showCommand; }
    Engine::DelegateFunction<void(PlayerButtonType)>& HideCommand() override { return _hideCommand; }
    Engine::DelegateFunction<void(PlayerButtonType)>& ShowOkayCommand() override { return _showOkayCommand; }
    Engine::Delegate<void(PlayerButtonType)>& ShowedCallback() override { return _showedCallback; }
    Engine::Delegate<void(PlayerButtonType)>& HidedCallback() override { return _hidedCallback; }

private:
    Engine::DelegateFunction<void(PlayerButtonType)> _showCommand;
    Engine::DelegateFunction<void(PlayerButtonType)> _hideCommand;
    Engine::DelegateFunction<void(PlayerButtonType)> _showOkayCommand;
    Engine::Delegate<void(PlayerButtonType)> _showedCallback;
    Engine::Delegate<void(PlayerButtonType)> _hidedCallback;
};

}  // namespace UI::MetaMVVM::Model

namespace ScriptableObjects::Events {

// Announces a ready IPlayerButtonArrowPopupModel.
class GenericPlayerButtonArrowMetaModelT0GameEventListener
    : public Core::Events::ModelReadyT0GameEventListener<
          std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonArrowPopupModel>,
          "GenericPlayerButtonArrowMetaModelT0GameEvent"> {};
class GenericPlayerButtonArrowMetaModelT0GameEvent
    : public Core::Events::ModelReadyT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonArrowPopupModel>,
                                                 GenericPlayerButtonArrowMetaModelT0GameEventListener> {};

}  // namespace ScriptableObjects::Events
