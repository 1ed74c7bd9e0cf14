/*
 * Fills the black, blue and red slots from separate callbacks, then builds the machines of all
 * three in one call.
 */
#include "screens/View/GamePlay/WinsStarPopupMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

void WinsStarPopupMetaView::BlackPopupShowHideModelInitializedCallback(ShowHideModelPtr model) {
    _blackWinsModel = std::move(model);
    MarkModelArrived(0);
}

void WinsStarPopupMetaView::BluePopupShowHideModelInitializedCallback(ShowHideModelPtr model) {
    _blueWinsModel = std::move(model);
    MarkModelArrived(1);
}

void WinsStarPopupMetaView::RedPopupShowHideModelInitializedCallback(ShowHideModelPtr model) {
    _redWinsModel = std::move(model);
    MarkModelArrived(2);
}

void WinsStarPopupMetaView::ModelsAreInitialized() {
    // Both lists run black, blue, red: index 1 is the blue model and the blue name. Reorder them
    // together.
    BuildColourMachines({_blackWinsModel, _blueWinsModel, _redWinsModel}, {kBlackMachineName, kBlueMachineName, kRedMachineName});
}

}  // namespace UI::MetaMVVM::View::GamePlay
