/*
 * Publishes a rate-us model for every ready report once the component is enabled.
 */
#include "screens/ViewModel/RateUsViewModel.h"

#include "screens/ViewModel/ModelBlocks.h"

namespace UI::MetaMVVM::ViewModel {

void RateUsViewModel::MetaViewReadyCallback() { announceModel(); }

Engine::Task RateUsViewModel::announceModel() {
    co_await WaitUntilEnabled();
    auto model = NewModel<UI::MetaMVVM::Model::RateUsModel>();
    // Both commands are set before the announcement, since a listener may use them at once.
    model->ShowCommand() = _showCommand.Get(*this, {_showGE, "_showGE"});
    model->HideCommand() = _hideCommand.Get(*this, {_hideGE, "_hideGE"});
    _model = model;
    Announce(_modelInitedGE, "_modelInitedGE", std::move(model));
}

}  // namespace UI::MetaMVVM::ViewModel
