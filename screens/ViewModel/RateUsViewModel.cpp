#include "screens/ViewModel/RateUsViewModel.h"

namespace UI::MetaMVVM::ViewModel {

void RateUsViewModel::MetaViewReadyCallback() { announceModel(); }

Engine::Task RateUsViewModel::announceModel() {
    co_await WaitUntilEnabled();
    auto model = std::make_shared<UI::MetaMVVM::Model::RateUsModel>();
    model->ShowCommand() = Raiser(_showGE, "_showGE");
    model->HideCommand() = Raiser(_hideGE, "_hideGE");
    _model = model;
    Announce(_modelInitedGE, "_modelInitedGE", std::move(model));
}

}  // namespace UI::MetaMVVM::ViewModel
