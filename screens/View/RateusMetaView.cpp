/*
 * Collects the popup model and two button models, then gives each button its own click handler,
 * builds the machine and reports ready.
 */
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
    // Each handler raises a different channel and neither hides the popup, so closing it after a
    // click takes a separate HideViewCallback.
    Subscribe(_rateButtonModel, _rateButtonModel->ClickedCallback(), Engine::Bind(this, &RateusMetaView::rateButtonClickedCallback));
    Subscribe(_noButtonModel, _noButtonModel->ClickedCallback(), Engine::Bind(this, &RateusMetaView::noButtonClickedCallback));
    BuildShowHideMachine(_panelModel, kMachineName);
    RaiseViewReady();
}


}  // namespace UI::MetaMVVM::View
