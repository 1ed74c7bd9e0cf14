#include "screens/ViewModel/GamePlay/ReadyPopupViewModel.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

void ReadyPopupViewModel::MetaViewReadyCallback() { announceModel(); }

Engine::Task ReadyPopupViewModel::announceModel() {
    co_await WaitUntilEnabled();
    auto model = std::make_shared<UI::MetaMVVM::Model::ReadyPopupModel>();
    model->ShowPopupCommand() = Raiser(_showGE, "_showGE");
    model->HidePopupCommand() = Raiser(_hideGE, "_hideGE");
    _model = model;
    Announce(_modelInitedGE, "_modelInitedGE", std::move(model));
}

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
