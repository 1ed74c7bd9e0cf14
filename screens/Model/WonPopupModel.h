// The per-colour result popup; every member takes the colour.
// Commands are set once by the meta view model; callbacks are multicast and
// subscribed to by the flow states. Each accessor is the property's get and
// set: `model->ShowCommand()()` invokes, `model->ShowedCallback() += ...` subscribes.
#pragma once
#include <memory>

#include "engine/core/DelegateFunction.h"

#include "engine/core/Delegate.h"
#include "foundation/Events/ModelReadyChannel.h"
#include "foundation/Types/CharType.h"

namespace UI::MetaMVVM::Model {

class IWonPopupModel {
public:
    virtual ~IWonPopupModel() = default;
    virtual Engine::DelegateFunction<void(CharType)>& ShowPopupCommand() = 0;
    virtual Engine::DelegateFunction<void(CharType)>& HidePopupCommand() = 0;
    virtual Engine::Delegate<void(CharType)>& PopupShowedCallback() = 0;
    virtual Engine::Delegate<void(CharType)>& PopupHidedCallback() = 0;
};

class WonPopupModel : public IWonPopupModel {
public:
    Engine::DelegateFunction<void(CharType)>& ShowPopupCommand() override { return _showPopupCommand; }
    Engine::DelegateFunction<void(CharType)>& HidePopupCommand() override { return _hidePopupCommand; }
    Engine::Delegate<void(CharType)>& PopupShowedCallback() override { return _popupShowedCallback; }
    Engine::Delegate<void(CharType)>& PopupHidedCallback() override { return _popupHidedCallback; }

private:
    Engine::DelegateFunction<void(CharType)> _showPopupCommand;
    Engine::DelegateFunction<void(CharType)> _hidePopupCommand;
    Engine::Delegate<void(CharType)> _popupShowedCallback;
    Engine::Delegate<void(CharType)> _popupHidedCallback;
};

}  // namespace UI::MetaMVVM::Model

namespace ScriptableObjects::Events {

// Announces a ready IWonPopupModel.
class GenericWonPopupMetaModelT0GameEventListener
    : public Core::Events::ModelReadyT0GameEventListener<
          std::shared_ptr<UI::MetaMVVM::Model::IWonPopupModel>, "GenericWonPopupMetaModelT0GameEvent"> {};
class GenericWonPopupMetaModelT0GameEvent
    : public Core::Events::ModelReadyT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IWonPopupModel>,
                                                 GenericWonPopupMetaModelT0GameEventListener> {};

}  // namespace ScriptableObjects::Events
