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
    SubscribeOnce(_buttonButtonModel->PressedCallback(), Engine::Bind(this, &PlayerButtonPopupMetaView::ButtonPressedCallback));
    SubscribeOnce(_buttonButtonModel->ReleasedCallback(), Engine::Bind(this, &PlayerButtonPopupMetaView::ButtonReleasedCallback));
    _showHideStateMachine = MakeMachine(
        _panelModel, kMachineName, false, [this] { ViewShowedCallback(); }, [this] { ViewHidedCallback(); });
    _showHideStateMachine->Init();
    RaiseViewReady();
}

// The button model outlives this view when the widgets stay; leave no handler behind.
void PlayerButtonPopupMetaView::OnDestroy() {
    if (!_buttonButtonModel) return;
    _buttonButtonModel->PressedCallback() -= Engine::Bind(this, &PlayerButtonPopupMetaView::ButtonPressedCallback);
    _buttonButtonModel->ReleasedCallback() -= Engine::Bind(this, &PlayerButtonPopupMetaView::ButtonReleasedCallback);
}

}  // namespace UI::MetaMVVM::View::GamePlay
