// The press-your-button prompt.
// Commands are set once by the meta view model; callbacks are multicast and
// subscribed to by the flow states. Each accessor is the property's get and
// set: `model->ShowCommand()()` invokes, `model->ShowedCallback() += ...` subscribes.
#pragma once
#include <memory>

#include "engine/core/DelegateFunction.h"

#include "engine/core/Delegate.h"
#include "foundation/Events/ModelReadyChannel.h"

namespace UI::MetaMVVM::Model {

class IPressButtonPopupModel {
public:
    virtual ~IPressButtonPopupModel() = default;
    virtual Engine::DelegateFunction<void()>& ShowCommand() = 0;
    virtual Engine::DelegateFunction<void()>& HideCommand() = 0;
    virtual Engine::Delegate<void()>& ShowedCallback() = 0;
    virtual Engine::Delegate<void()>& HidedCallback() = 0;
};

class PressButtonPopupModel : public IPressButtonPopupModel {
public:
    Engine::DelegateFunction<void()>& ShowCommand() override { return _showCommand; }
    Engine::DelegateFunction<void()>& HideCommand() override { return _hideCommand; }
    Engine::Delegate<void()>& ShowedCallback() override { return _showedCallback; }
    Engine::Delegate<void()>& HidedCallback() override { return _hidedCallback; }

private:
    Engine::DelegateFunction<void()> _showCommand;
    Engine::DelegateFunction<void()> _hideCommand;
    Engine::Delegate<void()> _showedCallback;
    Engine::Delegate<void()> _hidedCallback;
};

}  // namespace UI::MetaMVVM::Model

namespace ScriptableObjects::Events {

// Announces a ready IPressButtonPopupModel.
class GenericPressButtonMetaModelT0GameEventListener
    : public Core::Events::ModelReadyT0GameEventListener<
          std::shared_ptr<UI::MetaMVVM::Model::IPressButtonPopupModel>,
          "GenericPressButtonPopupMetaModelT0GameEvent"> {};
class GenericPressButtonMetaModelT0GameEvent
    : public Core::Events::ModelReadyT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IPressButtonPopupModel>,
                                                 GenericPressButtonMetaModelT0GameEventListener> {};

}  // namespace ScriptableObjects::Events
