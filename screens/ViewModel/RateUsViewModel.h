// Meta view model of the rate-us popup: announces a new RateUsModel each
// time its meta view reports ready, and forwards the meta view's events to it.
#pragma once
#include <memory>

#include "screens/Model/RateUsModel.h"
#include "screens/ViewModel/BaseMetaViewModel.h"

namespace UI::MetaMVVM::ViewModel {

class RateUsViewModel : public BaseMetaViewModel {
public:
    // Set by the scene builder.
    GameEventPtr _showGE;
    GameEventPtr _hideGE;
    std::shared_ptr<ScriptableObjects::Events::GenericRateUsMetaModelT0GameEvent> _modelInitedGE;

    // Bound to the meta view's ready channel.
    void MetaViewReadyCallback();
    // Bound to the meta view's outgoing channels.
    void ShowedCallback() {
        if (_model) _model->ShowedCallback().Invoke();
    }
    void HidedCallback() {
        if (_model) _model->HidedCallback().Invoke();
    }
    void RateClickedCallback() {
        if (_model) _model->RateClickedCallback().Invoke();
    }
    void NoClickedCallback() {
        if (_model) _model->NoClickedCallback().Invoke();
    }

    // The latest announced model (empty before the first).
    const std::shared_ptr<UI::MetaMVVM::Model::IRateUsModel>& CurrentModel() const { return _model; }

private:
    Engine::Task announceModel();

    std::shared_ptr<UI::MetaMVVM::Model::IRateUsModel> _model;
    // Built at the first announcement, shared by every model after it.
    KeptCommand _showCommand;
    KeptCommand _hideCommand;
};

}  // namespace UI::MetaMVVM::ViewModel
