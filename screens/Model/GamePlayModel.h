// The match HUD with its pause button.
// Commands are set once by the meta view model; callbacks are multicast and
// subscribed to by the flow states. Each accessor is the property's get and
// set: `model->ShowCommand()()` invokes, `model->ShowedCallback() += ...` subscribes.
#pragma once
#include <memory>

#include "engine/core/DelegateFunction.h"

#include "engine/core/Delegate.h"
#include "foundation/Events/ModelReadyChannel.h"

namespace UI::MetaMVVM::Model {

class IGamePlayModel {
public:
    virtual ~IGamePlayModel() = default;
    virtual Engine::DelegateFunction<void()>& ShowCommand() = 0;
    virtual Engine::DelegateFunction<void()>& HideCommand() = 0;
    virtual Engine::Delegate<void()>& ShowedCallback() = 0;
    virtual Engine::Delegate<void()>& HidedCallback() = 0;
    virtual Engine::Delegate<void()>& PauseClickedCallback() = 0;
};

class GamePlayModel : public IGamePlayModel {
public:
    Engine::DelegateFunction<void()>& ShowCommand() override { return _showCommand; }
    Engine::DelegateFunction<void()>& HideCommand() override { return _hideCommand; }
    Engine::Delegate<void()>& ShowedCallback() override { return _showedCallback; }
    Engine::Delegate<void()>& HidedCallback() override { return _hidedCallback; }
    Engine::Delegate<void()>& PauseClickedCallback() override { return _pauseClickedCallback; }

private:
    Engine::DelegateFunction<void()> _showCommand;
    Engine::DelegateFunction<void()> _hideCommand;
    Engine::Delegate<void()> _showedCallback;
    Engine::Delegate<void()> _hidedCallback;
    Engine::Delegate<void()> _pauseClickedCallback;
};

}  // namespace UI::MetaMVVM::Model

namespace ScriptableObjects::Events {

// Announces a ready IGamePlayModel.
class GenericGamePlayMetaModelT0GameEventListener
    : public Core::Events::ModelReadyT0GameEventListener<
          std::shared_ptr<UI::MetaMVVM::Model::IGamePlayModel>, "GenericGamePlayMetaModelT0GameEvent"> {};
class GenericGamePlayMetaModelT0GameEvent
    : public Core::Events::ModelReadyT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IGamePlayModel>,
                                                 GenericGamePlayMetaModelT0GameEventListener> {};

}  // namespace ScriptableObjects::Events
