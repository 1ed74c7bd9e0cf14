// The pause popup with its main-menu and resume buttons.
// Commands are set once by the meta view model; callbacks are multicast and
// subscribed to by the flow states. Each accessor is the property's get and
// set: `model->ShowCommand()()` invokes, `model->ShowedCallback() += ...` subscribes.
#pragma once
#include <memory>

#include "engine/core/DelegateFunction.h"

#include "engine/core/Delegate.h"
#include "foundation/Events/ModelReadyChannel.h"

namespace UI::MetaMVVM::Model {

class IPausePopupModel {
public:
    virtual ~IPausePopupModel() = default;
    virtual Engine::DelegateFunction<void()>& ShowCommand() = 0;
    virtual Engine::DelegateFunction<void()>& HideCommand() = 0;
    virtual Engine::Delegate<void()>& PopupShowedCallback() = 0;
    virtual Engine::Delegate<void()>& PopupHidedCallback() = 0;
    virtual Engine::Delegate<void()>& MainClickedCallback() = 0;
    virtual Engine::Delegate<void()>& ResumeClickedCallback() = 0;
};

class PausePopupModel : public IPausePopupModel {
public:
    Engine::DelegateFunction<void()>& ShowCommand() override { return _showCommand; }
    Engine::DelegateFunction<void()>& HideCommand() override { return _hideCommand; }
    Engine::Delegate<void()>& PopupShowedCallback() override { return _popupShowedCallback; }
    Engine::Delegate<void()>& PopupHidedCallback() override { return _popupHidedCallback; }
    Engine::Delegate<void()>& MainClickedCallback() override { return _mainClickedCallback; }
    Engine::Delegate<void()>& ResumeClickedCallback() override { return _resumeClickedCallback; }

private:
    Engine::DelegateFunction<void()> _showCommand;
    Engine::DelegateFunction<void()> _hideCommand;
    Engine::Delegate<void()> _popupShowedCallback;
    Engine::Delegate<void()> _popupHidedCallback;
    Engine::Delegate<void()> _mainClickedCallback;
    Engine::Delegate<void()> _resumeClickedCallback;
};

}  // namespace UI::MetaMVVM::Model

namespace ScriptableObjects::Events {

// Announces a ready IPausePopupModel.
class GenericPausePopupMetaModelT0GameEventListener
    : public Core::Events::ModelReadyT0GameEventListener<
          std::shared_ptr<UI::MetaMVVM::Model::IPausePopupModel>, "GenericPausePopupMetaModelT0GameEvent"> {};
class GenericPausePopupMetaModelT0GameEvent
    : public Core::Events::ModelReadyT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IPausePopupModel>,
                                                 GenericPausePopupMetaModelT0GameEventListener> {};

}  // namespace ScriptableObjects::Events
