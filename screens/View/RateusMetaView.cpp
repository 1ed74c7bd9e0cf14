#include "screens/View/RateusMetaView.h"

namespace UI::MetaMVVM::View {

void RateusMetaView::PanelShowHideModelInitializedCallback(ShowHideModelPtr model) {
    _panelModel = std::move(model);
    MarkModelArrived(0);
}

void RateusMetaView::RateButtonClickableModelInitializedCallback(ButtonModelPtr model) {
    _rateButtonModel = std::move(model);
    MarkModelArrived(1);
}

void RateusMetaView::NoButtonClickableModelInitializedCallback(ButtonModelPtr model) {
    _noButtonModel = std::move(model);
    MarkModelArrived(2);
}

void RateusMetaView::ModelsAreInitialized() {
    SubscribeOnce(_rateButtonModel->ClickedCallback(), Engine::Bind(this, &RateusMetaView::rateButtonClickedCallback));
    SubscribeOnce(_noButtonModel->ClickedCallback(), Engine::Bind(this, &RateusMetaView::noButtonClickedCallback));
    BuildShowHideMachine(_panelModel, kMachineName);
    RaiseViewReady();
}

// The button models outlive this view when the widgets stay; leave no handler behind.
void RateusMetaView::OnDestroy() {
    if (_rateButtonModel) _rateButtonModel->ClickedCallback() -= Engine::Bind(this, &RateusMetaView::rateButtonClickedCallback);
    if (_noButtonModel) _noButtonModel->ClickedCallback() -= Engine::Bind(this, &RateusMetaView::noButtonClickedCallback);
}

}  // namespace UI::MetaMVVM::View
