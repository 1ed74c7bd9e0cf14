// Meta view model of the per-colour result popup.
#pragma once
#include "screens/Model/WonPopupModel.h"
#include "screens/ViewModel/GamePlay/ColourPopupViewModel.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

// Only configures the colour popup template: the type arguments choose the result model and the
// event that announces it, and the constructor supplies the text for type errors.
class WonPopupViewModel
    : public ColourPopupViewModel<Model::IWonPopupModel, Model::WonPopupModel, ScriptableObjects::Events::GenericWonPopupMetaModelT0GameEvent> {
public:
    static constexpr const char* kTypeErrorMessage = "WonPopupMetaViewModel";
    WonPopupViewModel() : ColourPopupViewModel(kTypeErrorMessage) {}
};

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
