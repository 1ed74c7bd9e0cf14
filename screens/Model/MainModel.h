// The main menu with its one-player and two-player buttons.
// Commands are set once by the meta view model; callbacks are multicast and
// subscribed to by the flow states. Each accessor is the property's get and
// set: `model->ShowCommand()()` invokes, `model->ShowedCallback() += ...` subscribes.
#pragma once
#include <memory>

#include "engine/core/DelegateFunction.h"

#include "engine/core/Delegate.h"
#include "foundation/Events/ModelReadyChannel.h"

namespace UI::MetaMVVM::Model {

class IMainModel {
public:
    virtual ~IMainModel() = default;
    virtual Engine::DelegateFunction<void()>& ShowCommand() = 0;
    virtual Engine::DelegateFunction<void()>& HideCommand() = 0;
    virtual Engine::Delegate<void()>& ShowedCallback() = 0;
    virtual Engine::Delegate<void()>& HidedCallback() = 0;
    virtual Engine::Delegate<void()>& OnePlayerClickedCallback() = 0;
    virtual Engine::Delegate<void()>& TwoPlayersClickedCallback() = 0;
};

class MainModel : public IMainModel {
public:
    Engine::DelegateFunction<void()>& ShowCommand() override { return _showCommand; }
    Engine::DelegateFunction<void()>& HideCommand() override { return _hideCommand; }
    Engine::Delegate<void()>& ShowedCallback() override { return _showedCallback; }
    Engine::Delegate<void()>& HidedCallback() override { return _hidedCallback; }
    Engine::Delegate<void()>& OnePlayerClickedCallback() override { return _onePlayerClickedCallback; }
    Engine::Delegate<void()>& TwoPlayersClickedCallback() override { return _twoPlayersClickedCallback; }

private:
    Engine::DelegateFunction<void()> _showCommand;
    Engine::DelegateFunction<void()> _hideCommand;
    Engine::Delegate<void()> _showedCallback;
    Engine::Delegate<void()> _hidedCallback;
    Engine::Delegate<void()> _onePlayerClickedCallback;
    Engine::Delegate<void()> _twoPlayersClickedCallback;
};

}  // namespace UI::MetaMVVM::Model

namespace ScriptableObjects::Events {

// Announces a ready IMainModel.
class GenericMainMetaModelT0GameEventListener
    : public Core::Events::ModelReadyT0GameEventListener<
          std::shared_ptr<UI::MetaMVVM::Model::IMainModel>, "GenericMainMetaModelT0GameEvent"> {};
class GenericMainMetaModelT0GameEvent
    : public Core::Events::ModelReadyT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IMainModel>,
                                                 GenericMainMetaModelT0GameEventListener> {};

}  // namespace ScriptableObjects::Events
