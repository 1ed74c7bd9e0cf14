// Meta view model of the loading indicator: announces a new LoadingModel each
// time its meta view reports ready, and forwards the meta view's events to it.
#pragma once
#include <memory>

#include "screens/Model/LoadingModel.h"
#include "screens/ViewModel/BaseMetaViewModel.h"

namespace UI::MetaMVVM::ViewModel {

class LoadingViewModel : public BaseMetaViewModel {
public:
    // Set by the scene builder.
    GameEventPtr _showGE;
    GameEventPtr _hideGE;
    std::shared_ptr<ScriptableObjects::Events::GenericLoadingMetaModelT0GameEvent> _modelInitedGE;

    // Bound to the meta view's ready channel.
    void MetaViewReadyCallback();
    // Bound to the meta view's outgoing channels.
    void ShowedCallback() {
        if (_model) _model->ShowedCallback().Invoke();
    }
    void HidedCallback() {
        if (_model) _model->HidedCallback().Invoke();
    }

    // The latest announced model (empty before the first).
    const std::shared_ptr<UI::MetaMVVM::Model::ILoadingModel>& CurrentModel() const { return _model; }

private:
    Engine::Task announceModel();

    std::shared_ptr<UI::MetaMVVM::Model::ILoadingModel> _model;
    // Built at the first announcement, shared by every model after it.
    KeptCommand _showCommand;
    KeptCommand _hideCommand;
};

}  // namespace UI::MetaMVVM::ViewModel
