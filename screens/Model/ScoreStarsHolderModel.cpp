#include "screens/Model/ScoreStarsHolderModel.h"

namespace UI::MetaMVVM::Model {

ScoreStarsHolderModel::ScoreStarsHolderModel() {
    // Subscribed for the model's whole life; flow states only add and remove
    // their own handlers, so these two stay.
    _holderShowedCallback += Engine::Bind(this, &ScoreStarsHolderModel::onShowed);
    _holderHidedCallback += Engine::Bind(this, &ScoreStarsHolderModel::onHided);
}

}  // namespace UI::MetaMVVM::Model
