#include "screens/ViewModel/GamePlay/WelcomePopupViewModel.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

void WelcomePopupViewModel::MetaViewReadyCallback() { announceModel(); }

Engine::Task WelcomePopupViewModel::announceModel() {
    co_await WaitUntilEnabled();
    auto model = std::make_shared<UI::MetaMVVM::Model::WelcomePopupModel>();
    model->ShowPopupCommand() = Raiser(_showGE, "_showGE");
    model->HidePopupCommand() = Raiser(_hideGE, "_hideGE");
    _model = model;
    Announce(_modelInitedGE, "_modelInitedGE", std::move(model));
}

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
