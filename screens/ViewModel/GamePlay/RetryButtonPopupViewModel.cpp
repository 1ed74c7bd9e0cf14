/*
 * Supplies the retry popup's model: waits for the component, hooks up both commands, then
 * announces.
 */
#include "screens/ViewModel/GamePlay/RetryButtonPopupViewModel.h"

#include "screens/ViewModel/ModelBlocks.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

// The returned task is dropped, so two reports arriving while disabled lead to two models; the
// later assignment stays in _model.
void RetryButtonPopupViewModel::MetaViewReadyCallback() { announceModel(); }

Engine::Task RetryButtonPopupViewModel::announceModel() {
    co_await WaitUntilEnabled();
    auto model = NewModel<UI::MetaMVVM::Model::RetryButtonPopupModel>();
    model->ShowPopupCommand() = _showCommand.Get(*this, {_showGE, "_showGE"});
    model->HidePopupCommand() = _hideCommand.Get(*this, {_hideGE, "_hideGE"});
    _model = model;
    Announce(metaModelInitedGE, "metaModelInitedGE", std::move(model));
}

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
