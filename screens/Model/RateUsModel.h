// The rate-us popup with its rate and no buttons.
// Commands are set once by the meta view model; callbacks are multicast and
// subscribed to by the flow states. Each accessor is the property's get and
// set: `model->ShowCommand()()` invokes, `model->ShowedCallback() += ...` subscribes.
#pragma once
#include <memory>

#include "engine/core/DelegateFunction.h"

#include "engine/core/Delegate.h"
#include "foundation/Events/ModelReadyChannel.h"

namespace UI::MetaMVVM::Model {

class IRateUsModel {
public:
    virtual ~IRateUsModel() = default;
    virtual Engine::DelegateFunction<void()>& ShowCommand() = 0;
    virtual Engine::DelegateFunction<void()>& HideCommand() = 0;
    virtual Engine::Delegate<void()>& ShowedCallback() = 0;
    virtual Engine::Delegate<void()>& HidedCallback() = 0;
    virtual Engine::Delegate<void()>& RateClickedCallback() = 0;
    virtual Engine::Delegate<void()>& NoClickedCallback() = 0;
};

class RateUsModel : public IRateUsModel {
public:
    Engine::DelegateFunction<void()>& ShowCommand() override { return _showCommand; }
    Engine::DelegateFunction<void()>& HideCommand() override { return _hideCommand; }
    Engine::Delegate<void()>& ShowedCallback() override { return _showedCallback; }
    Engine::Delegate<void()>& HidedCallback() override { return _hidedCallback; }
    Engine::Delegate<void()>& RateClickedCallback() override { return _rateClickedCallback; }
    Engine::Delegate<void()>& NoClickedCallback() override { return _noClickedCallback; }

private:
    Engine::DelegateFunction<void()> _showCommand;
    Engine::DelegateFunction<void()> _hideCommand;
    Engine::Delegate<void()> _showedCallback;
    Engine::Delegate<void()> _hidedCallback;
    Engine::Delegate<void()> _rateClickedCallback;
    Engine::Delegate<void()> _noClickedCallback;
};

}  // namespace UI::MetaMVVM::Model

namespace ScriptableObjects::Events {

// Announces a ready IRateUsModel.
class GenericRateUsMetaModelT0GameEventListener
    : public Core::Events::ModelReadyT0GameEventListener<
          std::shared_ptr<UI::MetaMVVM::Model::IRateUsModel>, "GenericRateUsMetaModelT0GameEvent"> {};
class GenericRateUsMetaModelT0GameEvent
    : public Core::Events::ModelReadyT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IRateUsModel>,
                                                 GenericRateUsMetaModelT0GameEventListener> {};

}  // namespace ScriptableObjects::Events
