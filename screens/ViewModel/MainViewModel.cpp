#include "screens/ViewModel/MainViewModel.h"

namespace UI::MetaMVVM::ViewModel {

void MainViewModel::MetaViewReadyCallback() { announceModel(); }

Engine::Task MainViewModel::announceModel() {
    co_await WaitUntilEnabled();
    auto model = std::make_shared<UI::MetaMVVM::Model::MainModel>();
    model->ShowCommand() = Raiser(_showGE, "_showGE");
    model->HideCommand() = Raiser(_hideGE, "_hideGE");
    _model = model;
    Announce(_modelInitedGE, "_modelInitedGE", std::move(model));
}

}  // namespace UI::MetaMVVM::ViewModel
