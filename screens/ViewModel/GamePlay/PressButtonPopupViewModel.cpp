/*
 * Answers each ready report with a new prompt model whose commands raise the show and hide
 * channels.
 */
#include "screens/ViewModel/GamePlay/PressButtonPopupViewModel.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

void PressButtonPopupViewModel::MetaViewReadyCallback() { announceModel(); }

Engine::Task PressButtonPopupViewModel::announceModel() {
    co_await WaitUntilEnabled();
    auto model = std::make_shared<UI::MetaMVVM::Model::PressButtonPopupModel>();
    model->ShowCommand() = Raiser(_showGE, "_showGE");
    model->HideCommand() = Raiser(_hideGE, "_hideGE");
    // Assigned before the announcement so ShowedCallback and HidedCallback already reach the new
    // model.
    _model = model;
    Announce(_modelInitedGE, "_modelInitedGE", std::move(model));
}

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
