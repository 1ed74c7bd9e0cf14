/*
 * Stores the panel and accept button models, wires the click, builds the machine and reports
 * ready.
 */
#include "screens/View/TOSMetaView.h"

namespace UI::MetaMVVM::View {

void TOSMetaView::PanelShowHideModelInitializedCallback(ShowHideModelPtr model) {
    _panelModel = std::move(model);
    MarkModelArrived(0);
}

void TOSMetaView::AcceptButtonClickableModelInitializedCallback(ButtonModelPtr model) {
    _acceptButtonModel = std::move(model);
    MarkModelArrived(1);
}

void TOSMetaView::ModelsAreInitialized() {
    // Dereferences the button model, so slot 1 must be filled before this method runs.
    Subscribe(_acceptButtonModel, _acceptButtonModel->ClickedCallback(), Engine::Bind(this, &TOSMetaView::onButtonClickedCallback));
    BuildShowHideMachine(_panelModel, kMachineName);
    RaiseViewReady();
}


}  // namespace UI::MetaMVVM::View
