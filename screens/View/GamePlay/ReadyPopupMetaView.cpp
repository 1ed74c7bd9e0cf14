/*
 * Turns the arrival of one popup model into a built machine and a ready announcement.
 */
#include "screens/View/GamePlay/ReadyPopupMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

void ReadyPopupMetaView::PanelShowHideModelInitializedCallback(ShowHideModelPtr model) {
    _popupModel = std::move(model);
    // Marks the only slot, which lets the pending initialisation finish.
    MarkModelArrived(0);
}

void ReadyPopupMetaView::ModelsAreInitialized() {
    BuildShowHideMachine(_popupModel, kMachineName);
    RaiseViewReady();
}

}  // namespace UI::MetaMVVM::View::GamePlay
