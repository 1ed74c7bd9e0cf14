#include "screens/ViewModel/GamePlay/PlayerButtonArrowPopupViewModel.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

void PlayerButtonArrowPopupViewModel::OnEnable() {
    _ready.Open(this, [this] { announceModel(); });
}

void PlayerButtonArrowPopupViewModel::announceModel() {
    auto model = std::make_shared<Model::PlayerButtonArrowPopupModel>();
    model->ShowCommand() =
        ByPlayer(Raiser(_showBlueGE, "_showBlueGE"), Raiser(_showRedGE, "_showRedGE"), kTypeErrorMessage);
    model->HideCommand() =
        ByPlayer(Raiser(_hideBlueGE, "_hideBlueGE"), Raiser(_hideRedGE, "_hideRedGE"), kTypeErrorMessage);
    model->ShowOkayCommand() =
        ByPlayer(Raiser(_showBlueOkayGE, "_showBlueOkayGE"), Raiser(_showRedOkayGE, "_showRedOkayGE"), kTypeErrorMessage);
    _model = model;
    Announce(_modelInitedGE, "_modelInitedGE", std::move(model));
}

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
