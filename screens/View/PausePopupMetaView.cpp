/*
 * Runs the pause popup from three models: the popup and its two buttons. Once they are stored, the
 * clicks are wired to their channels and the machine is built. From then on show and hide requests
 * go through that machine, whose handlers raise the showed and hided channels.
 */
#include "screens/View/PausePopupMetaView.h"

using UI::MetaMVVM::View::ShowHideTrigger;

void PausePopupMetaView::PopupShowHideModelInitializedCallback(ShowHideModelPtr model) {
    _popupModel = std::move(model);
    MarkModelArrived(0);
}

void PausePopupMetaView::MainButtonClickableModelInitializedCallback(ButtonModelPtr model) {
    _mainButtonModel = std::move(model);
    MarkModelArrived(1);
}

void PausePopupMetaView::ResumeButtonClickableModelInitializedCallback(ButtonModelPtr model) {
    _resumeButtonModel = std::move(model);
    MarkModelArrived(2);
}

void PausePopupMetaView::ShowPopupCallback() { FireMachine(_showHideStateMachine, ShowHideTrigger::SHOW); }
void PausePopupMetaView::HidePopupCallback() { FireMachine(_showHideStateMachine, ShowHideTrigger::HIDE); }

void PausePopupMetaView::ModelsAreInitialized() {
    // The button models are dereferenced here, so both must have arrived.
    Subscribe(_mainButtonModel, _mainButtonModel->ClickedCallback(), Engine::Bind(this, &PausePopupMetaView::mainClickedCallback));
    Subscribe(_resumeButtonModel, _resumeButtonModel->ClickedCallback(), Engine::Bind(this, &PausePopupMetaView::resumeClickedCallback));
    BuildMachine(
        _showHideStateMachine, _popupModel, kMachineName, false,
        [this] { RaiseChannel(_popupShowedGE, "_popupShowedGE"); },
        [this] { RaiseChannel(_popupHidedGE, "_popupHidedGE"); });
    // Follows BuildMachine because a listener may ask for the popup at once.
    RaiseChannel(_viewReadyGE, "_viewReadyGE");
}
