/*
 * Gathers the popup and button models, then wires the button, builds the show/hide machine and
 * reports ready.
 */
#include "screens/View/GamePlay/WelcomePopupMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

void WelcomePopupMetaView::PanelShowHideModelInitializedCallback(ShowHideModelPtr model) {
    _popupModel = std::move(model);
    MarkModelArrived(0);
}

void WelcomePopupMetaView::ButtonClickableModelInitializedCallback(ButtonModelPtr model) {
    _buttonModel = std::move(model);
    MarkModelArrived(1);
}

void WelcomePopupMetaView::ModelsAreInitialized() {
    Subscribe(_buttonModel, _buttonModel->ClickedCallback(), Engine::Bind(this, &WelcomePopupMetaView::onButtonClickedCallback));
    BuildShowHideMachine(_popupModel, kMachineName);
    // Raised last, since a listener may answer with a show, which fires the machine built above.
    RaiseViewReady();
}


}  // namespace UI::MetaMVVM::View::GamePlay
