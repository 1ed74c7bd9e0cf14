/*
 * Waits for one popup model, then builds its show/hide machine and announces readiness.
 */
#include "screens/View/GamePlay/PressButtonPopupMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

void PressButtonPopupMetaView::PanelShowHideModelInitializedCallback(ShowHideModelPtr model) {
    _popupModel = std::move(model);
    MarkModelArrived(0);
}

void PressButtonPopupMetaView::ModelsAreInitialized() {
    BuildShowHideMachine(_popupModel, kMachineName);
    // Follows the build, so listeners can fire a show straight away.
    RaiseViewReady();
}

}  // namespace UI::MetaMVVM::View::GamePlay
