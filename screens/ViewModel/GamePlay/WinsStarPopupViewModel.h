// Meta view model of the per-colour match-win star.
#pragma once
#include "screens/Model/WinsStarPopupModel.h"
#include "screens/ViewModel/GamePlay/ColourPopupViewModel.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

// Holds no logic itself: the colour popup template does the work, given the star's model
// interface, concrete model and announcing event as type arguments and the error text at
// construction.
class WinsStarPopupViewModel
    : public ColourPopupViewModel<Model::IWinsStarPopupModel, Model::WinsStarPopupModel, ScriptableObjects::Events::GenericWinsStarPopupMetaModelT0GameEvent> {
public:
    static constexpr const char* kTypeErrorMessage = "WinsStarPopupMetaViewModel";
    WinsStarPopupViewModel() : ColourPopupViewModel(kTypeErrorMessage) {}
};

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
