/*
 * Creates the wrestle prompt's model after a ready report and announces it fully wired.
 */
#include "screens/ViewModel/GamePlay/WrestlePopupViewModel.h"

#include "screens/ViewModel/ModelBlocks.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

void WrestlePopupViewModel::MetaViewReadyCallback() { announceModel(); }

Engine::Task WrestlePopupViewModel::announceModel() {
    co_await WaitUntilEnabled();
    auto model = NewModel<UI::MetaMVVM::Model::WrestlePopupModel>();
    model->ShowPopupCommand() = _showCommand.Get(*this, {_showGE, "_showGE"});
    model->HidePopupCommand() = _hideCommand.Get(*this, {_hideGE, "_hideGE"});
    // From here the meta view's showed and hided events go to the new model; an earlier one gets
    // no more of them.
    _model = model;
    Announce(_modelInitedGE, "_modelInitedGE", std::move(model));
}

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
