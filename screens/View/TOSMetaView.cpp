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
    SubscribeOnce(_acceptButtonModel->ClickedCallback(), Engine::Bind(this, &TOSMetaView::onButtonClickedCallback));
    BuildShowHideMachine(_panelModel, kMachineName);
    RaiseViewReady();
}

// The button models outlive this view when the widgets stay; leave no handler behind.
void TOSMetaView::OnDestroy() {
    if (_acceptButtonModel) _acceptButtonModel->ClickedCallback() -= Engine::Bind(this, &TOSMetaView::onButtonClickedCallback);
}

}  // namespace UI::MetaMVVM::View
