/*
 * Builds and announces the model of the TOS screen each time a ready report arrives.
 */
#include "screens/ViewModel/TOSViewModel.h"

#include "screens/ViewModel/ModelBlocks.h"

namespace UI::MetaMVVM::ViewModel {

void TOSViewModel::MetaViewReadyCallback() { announceModel(); }

Engine::Task TOSViewModel::announceModel() {
    co_await WaitUntilEnabled();
    auto model = NewModel<UI::MetaMVVM::Model::TOSModel>();
    model->ShowCommand() = _showCommand.Get(*this, {_showGE, "_showGE"});
    model->HideCommand() = _hideCommand.Get(*this, {_hideGE, "_hideGE"});
    // Replacing the pointer ends this component's hold on the previous model, whose block may then
    // be recycled.
    _model = model;
    Announce(_modelInitedGE, "_modelInitedGE", std::move(model));
}

}  // namespace UI::MetaMVVM::ViewModel
