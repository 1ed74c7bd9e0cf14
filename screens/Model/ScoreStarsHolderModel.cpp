#include "screens/Model/ScoreStarsHolderModel.h"

namespace UI::MetaMVVM::Model {

ScoreStarsHolderModel::ScoreStarsHolderModel() {
    // Subscribed for the model's whole life; flow states only add and remove
    // their own handlers, so these two stay. The model hears its own members,
    // which go with it, so there is nothing to let go.
    _holderShowedCallback += Engine::Bind(this, &ScoreStarsHolderModel::onShowed);
    _holderHidedCallback += Engine::Bind(this, &ScoreStarsHolderModel::onHided);
}

}  // namespace UI::MetaMVVM::Model
