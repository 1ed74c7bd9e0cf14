/*
 * Stores the single panel model, builds its show/hide machine, and reports ready only after the
 * machine exists.
 */
#include "screens/View/GamePlay/WrestlePopupMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

void WrestlePopupMetaView::PanelShowHideModelInitializedCallback(ShowHideModelPtr model) {
    _popupModel = std::move(model);
    MarkModelArrived(0);
}

void WrestlePopupMetaView::ModelsAreInitialized() {
    BuildShowHideMachine(_popupModel, kMachineName);
    RaiseViewReady();
}

}  // namespace UI::MetaMVVM::View::GamePlay
