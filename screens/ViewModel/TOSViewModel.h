// Meta view model of the terms of service: announces a new TOSModel each
// time its meta view reports ready, and forwards the meta view's events to it.
#pragma once
#include <memory>

#include "screens/Model/TOSModel.h"
#include "screens/ViewModel/BaseMetaViewModel.h"

namespace UI::MetaMVVM::ViewModel {

class TOSViewModel : public BaseMetaViewModel {
public:
    // Set by the scene builder.
    GameEventPtr _showGE;
    GameEventPtr _hideGE;
    std::shared_ptr<ScriptableObjects::Events::GenericTOSMetaModelT0GameEvent> _modelInitedGE;

    // Bound to the meta view's ready channel.
    void MetaViewReadyCallback();
    // Bound to the meta view's outgoing channels.
    void ShowedCallback() {
        if (_model) _model->ShowedCallback().Invoke();
    }
    void HidedCallback() {
        if (_model) _model->HidedCallback().Invoke();
    }
    void ClickedCallback() {
        if (_model) _model->OnAcceptedCallback().Invoke();
    }

    // The latest announced model (empty before the first).
    const std::shared_ptr<UI::MetaMVVM::Model::ITOSModel>& CurrentModel() const { return _model; }

private:
    Engine::Task announceModel();

    std::shared_ptr<UI::MetaMVVM::Model::ITOSModel> _model;
    // Built at the first announcement, shared by every model after it.
    KeptCommand _showCommand;
    KeptCommand _hideCommand;
};

}  // namespace UI::MetaMVVM::ViewModel
