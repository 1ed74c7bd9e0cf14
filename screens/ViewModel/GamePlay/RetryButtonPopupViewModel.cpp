#include "screens/ViewModel/GamePlay/RetryButtonPopupViewModel.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

void RetryButtonPopupViewModel::MetaViewReadyCallback() { announceModel(); }

Engine::Task RetryButtonPopupViewModel::announceModel() {
    co_await WaitUntilEnabled();
    auto model = std::make_shared<UI::MetaMVVM::Model::RetryButtonPopupModel>();
    model->ShowPopupCommand() = Raiser(_showGE, "_showGE");
    model->HidePopupCommand() = Raiser(_hideGE, "_hideGE");
    _model = model;
    Announce(metaModelInitedGE, "metaModelInitedGE", std::move(model));
}

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
