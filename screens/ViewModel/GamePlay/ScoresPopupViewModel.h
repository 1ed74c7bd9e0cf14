// Meta view model of the per-colour round-win announcement.
#pragma once
#include "screens/Model/ScoresPopupModel.h"
#include "screens/ViewModel/GamePlay/ColourPopupViewModel.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

// Adds no behaviour of its own: it picks the model interface, the concrete model and the
// announcing event for the shared colour popup template, and passes it its error text.
class ScoresPopupViewModel
    : public ColourPopupViewModel<Model::IScoresPopupModel, Model::ScoresPopupModel, ScriptableObjects::Events::GenericScoresPopupMetaModelT0GameEvent> {
public:
    static constexpr const char* kTypeErrorMessage = "ScoresPopupMetaViewModel";
    ScoresPopupViewModel() : ColourPopupViewModel(kTypeErrorMessage) {}
};

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
