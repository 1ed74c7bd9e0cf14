#include "screens/View/GamePlay/RetryButtonPopupMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

void RetryButtonPopupMetaView::PanelShowHideModelInitializedCallback(ShowHideModelPtr model) {
    _popupModel = std::move(model);
    MarkModelArrived(0);
}

void RetryButtonPopupMetaView::RetryButtonClickableModelInitializedCallback(ButtonModelPtr model) {
    _buttonButtonModel = std::move(model);
    MarkModelArrived(1);
}

void RetryButtonPopupMetaView::ModelsAreInitialized() {
    SubscribeOnce(_buttonButtonModel->ClickedCallback(), Engine::Bind(this, &RetryButtonPopupMetaView::reTryButtonClickedCallback));
    BuildShowHideMachine(_popupModel, kMachineName);
    RaiseViewReady();
}

// The button models outlive this view when the widgets stay; leave no handler behind.
void RetryButtonPopupMetaView::OnDestroy() {
    if (_buttonButtonModel) _buttonButtonModel->ClickedCallback() -= Engine::Bind(this, &RetryButtonPopupMetaView::reTryButtonClickedCallback);
}

}  // namespace UI::MetaMVVM::View::GamePlay
