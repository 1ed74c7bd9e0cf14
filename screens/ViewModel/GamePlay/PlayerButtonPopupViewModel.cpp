/*
 * Turns two ready reports into one button model whose show and hide commands each cover both
 * players.
 */
#include "screens/ViewModel/GamePlay/PlayerButtonPopupViewModel.h"

#include "screens/ViewModel/ModelBlocks.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

void PlayerButtonPopupViewModel::OnEnable() {
    // Enabling again while a wait is pending adds no second one, so one model is announced, not
    // two.
    _ready.Open(this, [this] { announceModel(); });
}

void PlayerButtonPopupViewModel::announceModel() {
    auto model = NewModel<Model::PlayerButtonPopupModel>();
    model->ShowCommand() =
        _showCommand.Get(*this, {_showBlueGE, "_showBlueGE"}, {_showRedGE, "_showRedGE"}, kTypeErrorMessage);
    model->HideCommand() =
        _hideCommand.Get(*this, {_hideBlueGE, "_hideBlueGE"}, {_hideRedGE, "_hideRedGE"}, kTypeErrorMessage);
    _model = model;
    Announce(_modelInitedGE, "_modelInitedGE", std::move(model));
}

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
