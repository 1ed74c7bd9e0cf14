#include "screens/ViewModel/TOSViewModel.h"

namespace UI::MetaMVVM::ViewModel {

void TOSViewModel::MetaViewReadyCallback() { announceModel(); }

Engine::Task TOSViewModel::announceModel() {
    co_await WaitUntilEnabled();
    auto model = std::make_shared<UI::MetaMVVM::Model::TOSModel>();
    model->ShowCommand() = Raiser(_showGE, "_showGE");
    model->HideCommand() = Raiser(_hideGE, "_hideGE");
    _model = model;
    Announce(_modelInitedGE, "_modelInitedGE", std::move(model));
}

}  // namespace UI::MetaMVVM::ViewModel
