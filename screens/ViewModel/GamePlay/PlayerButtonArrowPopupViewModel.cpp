/*
 * Once the gate sees both players ready, builds their shared arrow model, gives each command a
 * blue and a red channel, and announces the model.
 */
#include "screens/ViewModel/GamePlay/PlayerButtonArrowPopupViewModel.h"

#include "screens/ViewModel/ModelBlocks.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

void PlayerButtonArrowPopupViewModel::OnEnable() {
    _ready.Open(this, [this] { announceModel(); });
}

void PlayerButtonArrowPopupViewModel::announceModel() {
    auto model = NewModel<Model::PlayerButtonArrowPopupModel>();
    model->ShowCommand() =
        _showCommand.Get(*this, {_showBlueGE, "_showBlueGE"}, {_showRedGE, "_showRedGE"}, kTypeErrorMessage);
    model->HideCommand() =
        _hideCommand.Get(*this, {_hideBlueGE, "_hideBlueGE"}, {_hideRedGE, "_hideRedGE"}, kTypeErrorMessage);
    model->ShowOkayCommand() =
        _showOkayCommand.Get(*this, {_showBlueOkayGE, "_showBlueOkayGE"}, {_showRedOkayGE, "_showRedOkayGE"},
                             kTypeErrorMessage);
    // The copy has to come before the move below, which empties the local; invoke then already
    // finds this model during the announcement.
    _model = model;
    Announce(_modelInitedGE, "_modelInitedGE", std::move(model));
}

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
