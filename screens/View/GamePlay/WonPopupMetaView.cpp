/*
 * Receives one result popup model per colour and, with the three in hand, has the base class build
 * their machines.
 */
#include "screens/View/GamePlay/WonPopupMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

void WonPopupMetaView::BlackShowHideModelInitializedCallback(ShowHideModelPtr model) {
    _blackPopupModel = std::move(model);
    MarkModelArrived(0);
}

void WonPopupMetaView::BlueShowHideModelInitializedCallback(ShowHideModelPtr model) {
    _bluePopupModel = std::move(model);
    MarkModelArrived(1);
}

void WonPopupMetaView::RedShowHideModelInitializedCallback(ShowHideModelPtr model) {
    _redPopupModel = std::move(model);
    MarkModelArrived(2);
}

void WonPopupMetaView::ModelsAreInitialized() {
    // The position in each list carries the colour, so a model and its name must stay at the same
    // index.
    BuildColourMachines({_blackPopupModel, _bluePopupModel, _redPopupModel}, {kBlackMachineName, kBlueMachineName, kRedMachineName});
}

}  // namespace UI::MetaMVVM::View::GamePlay
