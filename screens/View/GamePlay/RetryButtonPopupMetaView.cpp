/*
 * Gathers the popup and button models in either order, then forwards clicks to a channel and
 * builds the popup's machine.
 */
#include "screens/View/GamePlay/RetryButtonPopupMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

void RetryButtonPopupMetaView::PanelShowHideModelInitializedCallback(ShowHideModelPtr model) {
    _popupModel = std::move(model);
    MarkModelArrived(0);
}

void RetryButtonPopupMetaView::RetryButtonClickableModelInitializedCallback(ButtonModelPtr model) {
    _buttonButtonModel = std::move(model);
    // With slot 0 still unmarked this changes nothing yet; ModelsAreInitialized runs only when
    // both are set.
    MarkModelArrived(1);
}

void RetryButtonPopupMetaView::ModelsAreInitialized() {
    Subscribe(_buttonButtonModel, _buttonButtonModel->ClickedCallback(), Engine::Bind(this, &RetryButtonPopupMetaView::reTryButtonClickedCallback));
    BuildShowHideMachine(_popupModel, kMachineName);
    RaiseViewReady();
}


}  // namespace UI::MetaMVVM::View::GamePlay
