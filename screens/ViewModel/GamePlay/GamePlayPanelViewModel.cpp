/*
 * Waits until the component is enabled, then creates, wires and announces a new match model.
 */
#include "screens/ViewModel/GamePlay/GamePlayPanelViewModel.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

void GamePlayPanelViewModel::MetaViewReadyCallback() { announceModel(); }

Engine::Task GamePlayPanelViewModel::announceModel() {
    co_await WaitUntilEnabled();
    auto model = std::make_shared<UI::MetaMVVM::Model::GamePlayModel>();
    model->ShowCommand() = Raiser(_showGE, "_showGE");
    model->HideCommand() = Raiser(_hideGE, "_hideGE");
    // Kept before the announcement, which moves the local pointer away, so events raised by
    // listeners reach the new model.
    _model = model;
    Announce(_modelInitedGE, "_modelInitedGE", std::move(model));
}

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
