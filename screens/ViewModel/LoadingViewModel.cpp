/*
 * Gives the loading screen a new model, with newly made raisers, at each ready report.
 */
#include "screens/ViewModel/LoadingViewModel.h"

namespace UI::MetaMVVM::ViewModel {

void LoadingViewModel::MetaViewReadyCallback() { announceModel(); }

Engine::Task LoadingViewModel::announceModel() {
    co_await WaitUntilEnabled();
    auto model = std::make_shared<UI::MetaMVVM::Model::LoadingModel>();
    model->ShowCommand() = Raiser(_showGE, "_showGE");
    model->HideCommand() = Raiser(_hideGE, "_hideGE");
    // Copied first because the announcement moves the local away.
    _model = model;
    Announce(_modelInitedGE, "_modelInitedGE", std::move(model));
}

}  // namespace UI::MetaMVVM::ViewModel
