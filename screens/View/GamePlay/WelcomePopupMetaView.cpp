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
    SubscribeOnce(_buttonModel->ClickedCallback(), Engine::Bind(this, &WelcomePopupMetaView::onButtonClickedCallback));
    BuildShowHideMachine(_popupModel, kMachineName);
    RaiseViewReady();
}

// The button models outlive this view when the widgets stay; leave no handler behind.
void WelcomePopupMetaView::OnDestroy() {
    if (_buttonModel) _buttonModel->ClickedCallback() -= Engine::Bind(this, &WelcomePopupMetaView::onButtonClickedCallback);
}

}  // namespace UI::MetaMVVM::View::GamePlay
