/*
 * Makes and announces a ready-popup model per ready report, once the component is enabled.
 */
#include "screens/ViewModel/GamePlay/ReadyPopupViewModel.h"

#include "screens/ViewModel/ModelBlocks.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

void ReadyPopupViewModel::MetaViewReadyCallback() { announceModel(); }

Engine::Task ReadyPopupViewModel::announceModel() {
    co_await WaitUntilEnabled();
    // _model still holds any previous model here, so that block can be recycled only from the next
    // announcement on.
    auto model = NewModel<UI::MetaMVVM::Model::ReadyPopupModel>();
    model->ShowPopupCommand() = _showCommand.Get(*this, {_showGE, "_showGE"});
    model->HidePopupCommand() = _hideCommand.Get(*this, {_hideGE, "_hideGE"});
    _model = model;
    Announce(_modelInitedGE, "_modelInitedGE", std::move(model));
}

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
