/*
 * Prepares a fresh welcome model for each ready report and publishes it with both commands in
 * place.
 */
#include "screens/ViewModel/GamePlay/WelcomePopupViewModel.h"

#include "screens/ViewModel/ModelBlocks.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

void WelcomePopupViewModel::MetaViewReadyCallback() { announceModel(); }

Engine::Task WelcomePopupViewModel::announceModel() {
    // Nothing is allocated until the wait ends; a report received while disabled is delayed rather
    // than dropped.
    co_await WaitUntilEnabled();
    auto model = NewModel<UI::MetaMVVM::Model::WelcomePopupModel>();
    model->ShowPopupCommand() = _showCommand.Get(*this, {_showGE, "_showGE"});
    model->HidePopupCommand() = _hideCommand.Get(*this, {_hideGE, "_hideGE"});
    _model = model;
    Announce(_modelInitedGE, "_modelInitedGE", std::move(model));
}

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
