/*
 * Takes one panel model, builds the loading machine over it, then raises the ready channel.
 */
#include "screens/View/LoadingMetaView.h"

namespace UI::MetaMVVM::View {

void LoadingMetaView::PanelShowHideModelInitializedCallback(ShowHideModelPtr model) {
    _panelModel = std::move(model);
    MarkModelArrived(0);
}

void LoadingMetaView::ModelsAreInitialized() {
    BuildShowHideMachine(_panelModel, kMachineName);
    RaiseViewReady();
}

}  // namespace UI::MetaMVVM::View
