/*
 * Collects the black, blue and red popup models, then passes them with their machine names to the
 * colour base class.
 */
#include "screens/View/GamePlay/ScoresPopupMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

void ScoresPopupMetaView::BlackPopupShowHideModelInitializedCallback(ShowHideModelPtr model) {
    // Stored before the slot is marked, so whatever the marking sets off finds the member filled.
    _blackModel = std::move(model);
    MarkModelArrived(0);
}

void ScoresPopupMetaView::BluePopupShowHideModelInitializedCallback(ShowHideModelPtr model) {
    _blueModel = std::move(model);
    MarkModelArrived(1);
}

void ScoresPopupMetaView::RedPopupShowHideModelInitializedCallback(ShowHideModelPtr model) {
    _redModel = std::move(model);
    MarkModelArrived(2);
}

void ScoresPopupMetaView::ModelsAreInitialized() {
    BuildColourMachines({_blackModel, _blueModel, _redModel}, {kBlackMachineName, kBlueMachineName, kRedMachineName});
}

}  // namespace UI::MetaMVVM::View::GamePlay
