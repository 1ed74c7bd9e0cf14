/*
 * Collects the menu panel and two button models, then connects the clicks, builds the panel's
 * machine and reports ready.
 */
#include "screens/View/MainMetaView.h"

namespace UI::MetaMVVM::View {

void MainMetaView::PanelShowHideModelInitializedCallback(ShowHideModelPtr model) {
    _panelModel = std::move(model);
    MarkModelArrived(0);
}

void MainMetaView::OnePlayerButtonClickableModelInitializedCallback(ButtonModelPtr model) {
    _onePlayerButtonModel = std::move(model);
    MarkModelArrived(1);
}

// Both buttons share one model type, so only the callback and its slot number tell them apart.
void MainMetaView::TwoPlayerButtonClickableModelInitializedCallback(ButtonModelPtr model) {
    _twoPlayerButtonModel = std::move(model);
    MarkModelArrived(2);
}

void MainMetaView::ModelsAreInitialized() {
    Subscribe(_onePlayerButtonModel, _onePlayerButtonModel->ClickedCallback(), Engine::Bind(this, &MainMetaView::onePlayerButtonClickedCallback));
    Subscribe(_twoPlayerButtonModel, _twoPlayerButtonModel->ClickedCallback(), Engine::Bind(this, &MainMetaView::twoPlayerButtonClickedCallback));
    BuildShowHideMachine(_panelModel, kMachineName);
    // Ready comes last, so a listener that reacts finds clicks and machine in place.
    RaiseViewReady();
}


}  // namespace UI::MetaMVVM::View
