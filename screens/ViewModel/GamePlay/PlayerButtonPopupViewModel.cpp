#include "screens/ViewModel/GamePlay/PlayerButtonPopupViewModel.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

void PlayerButtonPopupViewModel::OnEnable() {
    _ready.Open(this, [this] { announceModel(); });
}

void PlayerButtonPopupViewModel::announceModel() {
    auto model = std::make_shared<Model::PlayerButtonPopupModel>();
    model->ShowCommand() =
        ByPlayer(Raiser(_showBlueGE, "_showBlueGE"), Raiser(_showRedGE, "_showRedGE"), kTypeErrorMessage);
    model->HideCommand() =
        ByPlayer(Raiser(_hideBlueGE, "_hideBlueGE"), Raiser(_hideRedGE, "_hideRedGE"), kTypeErrorMessage);
    _model = model;
    Announce(_modelInitedGE, "_modelInitedGE", std::move(model));
}

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
