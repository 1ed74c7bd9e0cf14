/*
 * Takes the single panel model, builds the machine over it and announces readiness.
 */
#include "screens/View/GamePlay/PlayerButtonArrowPopupMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

void PlayerButtonArrowPopupMetaView::PanelShowHideModelInitializedCallback(ShowHideModelPtr model) {
    // Stored before the slot is marked, since ModelsAreInitialized reads it.
    _panelModel = std::move(model);
    MarkModelArrived(0);
}

void PlayerButtonArrowPopupMetaView::ModelsAreInitialized() {
    BuildShowHideMachine(_panelModel, kMachineName);
    RaiseViewReady();
}

}  // namespace UI::MetaMVVM::View::GamePlay
