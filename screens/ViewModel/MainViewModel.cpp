/*
 * Announces a new main-screen model per ready report, with its commands set beforehand.
 */
#include "screens/ViewModel/MainViewModel.h"

#include "screens/ViewModel/ModelBlocks.h"

namespace UI::MetaMVVM::ViewModel {

void MainViewModel::MetaViewReadyCallback() { announceModel(); }

Engine::Task MainViewModel::announceModel() {
    co_await WaitUntilEnabled();
    // Takes a block left by a released model if a fitting one is free, else a new heap block.
    auto model = NewModel<UI::MetaMVVM::Model::MainModel>();
    model->ShowCommand() = _showCommand.Get(*this, {_showGE, "_showGE"});
    model->HideCommand() = _hideCommand.Get(*this, {_hideGE, "_hideGE"});
    _model = model;
    Announce(_modelInitedGE, "_modelInitedGE", std::move(model));
}

}  // namespace UI::MetaMVVM::ViewModel
