// Meta view model of the ready prompt: announces a new ReadyPopupModel each
// time its meta view reports ready, and forwards the meta view's events to it.
#pragma once
#include <memory>

#include "screens/Model/ReadyPopupModel.h"
#include "screens/ViewModel/BaseMetaViewModel.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

class ReadyPopupViewModel : public BaseMetaViewModel {
public:
    // Set by the scene builder.
    GameEventPtr _showGE;
    GameEventPtr _hideGE;
    std::shared_ptr<ScriptableObjects::Events::GenericReadyPopupMetaModelT0GameEvent> _modelInitedGE;

    // Bound to the meta view's ready channel.
    void MetaViewReadyCallback();
    // Bound to the meta view's outgoing channels.
    void ShowedCallback() {
        if (_model) _model->PopupShowedCallback().Invoke();
    }
    void HidedCallback() {
        if (_model) _model->PopupHidedCallback().Invoke();
    }

    // The latest announced model (empty before the first).
    const std::shared_ptr<UI::MetaMVVM::Model::IReadyPopupModel>& CurrentModel() const { return _model; }

private:
    Engine::Task announceModel();

    std::shared_ptr<UI::MetaMVVM::Model::IReadyPopupModel> _model;
    // Built at the first announcement, shared by every model after it.
    KeptCommand _showCommand;
    KeptCommand _hideCommand;
};

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
