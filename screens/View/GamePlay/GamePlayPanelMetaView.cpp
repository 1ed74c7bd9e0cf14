/*
 * Stores the panel and pause button models as they arrive, then turns button clicks into a channel
 * and puts the panel under a show/hide machine.
 */
#include "screens/View/GamePlay/GamePlayPanelMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

void GamePlayPanelMetaView::PanelShowHideModelInitializedCallback(ShowHideModelPtr model) {
    _panelModel = std::move(model);
    MarkModelArrived(0);
}

void GamePlayPanelMetaView::PauseButtonClickableModelInitializedCallback(ButtonModelPtr model) {
    _pauseButtonButtonModel = std::move(model);
    MarkModelArrived(1);
}

void GamePlayPanelMetaView::ModelsAreInitialized() {
    // The base has just dropped the previous handlers, so a repeated enable leaves one click
    // handler.
    Subscribe(_pauseButtonButtonModel, _pauseButtonButtonModel->ClickedCallback(), Engine::Bind(this, &GamePlayPanelMetaView::pauseButtonClickedCallback));
    BuildShowHideMachine(_panelModel, kMachineName);
    RaiseViewReady();
}


}  // namespace UI::MetaMVVM::View::GamePlay
