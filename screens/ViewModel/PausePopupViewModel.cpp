/*
 * Connects the pause popup's model to its show and hide channels and announces it after each ready
 * report.
 */
#include "screens/ViewModel/PausePopupViewModel.h"

namespace UI::MetaMVVM::ViewModel {

// The returned task is dropped; the announcement may come later.
void PausePopupViewModel::MetaViewReadyCallback() { announceModel(); }

Engine::Task PausePopupViewModel::announceModel() {
    co_await WaitUntilEnabled();
    auto model = std::make_shared<UI::MetaMVVM::Model::PausePopupModel>();
    model->ShowCommand() = Raiser(_showGE, "_showGE");
    model->HideCommand() = Raiser(_hideGE, "_hideGE");
    _model = model;
    Announce(_modelInitedGE, "_modelInitedGE", std::move(model));
}

}  // namespace UI::MetaMVVM::ViewModel
