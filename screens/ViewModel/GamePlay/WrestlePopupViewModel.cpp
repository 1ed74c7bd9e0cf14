#include "screens/ViewModel/GamePlay/WrestlePopupViewModel.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

void WrestlePopupViewModel::MetaViewReadyCallback() { announceModel(); }

Engine::Task WrestlePopupViewModel::announceModel() {
    co_await WaitUntilEnabled();
    auto model = std::make_shared<UI::MetaMVVM::Model::WrestlePopupModel>();
    model->ShowPopupCommand() = Raiser(_showGE, "_showGE");
    model->HidePopupCommand() = Raiser(_hideGE, "_hideGE");
    _model = model;
    Announce(_modelInitedGE, "_modelInitedGE", std::move(model));
}

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
