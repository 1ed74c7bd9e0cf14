/*
 * Collects a panel model and a button model, then runs two separate paths: press and release go
 * straight to channels, while the panel's visibility goes through the machine.
 */
#include "screens/View/GamePlay/PlayerButtonPopupMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

void PlayerButtonPopupMetaView::PanelShowHideModelInitializedCallback(ShowHideModelPtr model) {
    _panelModel = std::move(model);
    MarkModelArrived(0);
}

void PlayerButtonPopupMetaView::PauseButtonClickableModelInitializedCallback(ButtonModelPtr model) {
    _buttonButtonModel = std::move(model);
    MarkModelArrived(1);
}

void PlayerButtonPopupMetaView::ModelsAreInitialized() {
    // Both handlers sit on the same model and are released together at the next initialisation.
    Subscribe(_buttonButtonModel, _buttonButtonModel->PressedCallback(), Engine::Bind(this, &PlayerButtonPopupMetaView::ButtonPressedCallback));
    Subscribe(_buttonButtonModel, _buttonButtonModel->ReleasedCallback(), Engine::Bind(this, &PlayerButtonPopupMetaView::ButtonReleasedCallback));
    // Auto-hide is off, so the button stays up until a hide is fired.
    BuildMachine(
        _showHideStateMachine, _panelModel, kMachineName, false, [this] { ViewShowedCallback(); },
        [this] { ViewHidedCallback(); });
    RaiseViewReady();
}


}  // namespace UI::MetaMVVM::View::GamePlay
