/*
 * Creates the models of the front screens' widgets in Awake and announces them on the model
 * channels in OnEnable. Awake has to run first, because OnEnable passes on the pointers it fills.
 */
#include "ui/MVVM/ViewModel/FrontViewModels.h"

namespace UI::MVVM::ViewModel {

void AskTosPanelViewModel::Awake() {
    _panelShowHideModel = MakeShowHideModel(&_showPanelGE, "_showPanelGE", &_hidePanelGE, "_hidePanelGE");
    _acceptButtonButtonModel = MakeButtonModel();
}
void AskTosPanelViewModel::OnEnable() {
    Announce(_panelModelGE, _panelShowHideModel, "_panelModelGE");
    Announce(_buttonModelGE, _acceptButtonButtonModel, "_buttonModelGE");
}

// Wires the commands by hand: each raises its event and then fires the completion callback itself,
// so ShowedCallback has already run when ShowCommand()() returns.
void LoadingPopupViewModel::Awake() {
    _popupModel = std::make_shared<UI::MVVM::Model::ShowHideModel>();
    // Capturing this rather than the shared pointer avoids the model owning itself, but the
    // command must not run once this view model is destroyed.
    _popupModel->ShowCommand() = [this] {
        Raise(_showPopupGE, "_showPopupGE");
        _popupModel->ShowedCallback()();
    };
    _popupModel->HideCommand() = [this] {
        Raise(_hidePopupGE, "_hidePopupGE");
        _popupModel->HidedCallback()();
    };
}
void LoadingPopupViewModel::OnEnable() { Announce(_panelModelGE, _popupModel, "_panelModelGE"); }

void MainPanelViewModel::Awake() {
    _popupModel = MakeShowHideModel(&_showPopupGE, "_showPopupGE", &_hidePopupGE, "_hidePopupGE");
    _onePlayerButtonButtonModel = MakeButtonModel();
    _twoPlayerButtonButtonModel = MakeButtonModel();
}
void MainPanelViewModel::OnEnable() {
    Announce(_panelModelGE, _popupModel, "_panelModelGE");
    // Each button has its own model and channel, which keeps the two choices apart.
    Announce(_onePlayerModelGE, _onePlayerButtonButtonModel, "_onePlayerModelGE");
    Announce(_twoPlayerModelGE, _twoPlayerButtonButtonModel, "_twoPlayerModelGE");
}

void RateUsPopupViewModel::Awake() {
    _popupModel = MakeShowHideModel(&_showPopupGE, "_showPopupGE", &_hidePopupGE, "_hidePopupGE");
    _rateButtonButtonModel = MakeButtonModel();
    _noButtonButtonModel = MakeButtonModel();
}
void RateUsPopupViewModel::OnEnable() {
    Announce(_panelModelGE, _popupModel, "_panelModelGE");
    Announce(_rateButtonModelGE, _rateButtonButtonModel, "_rateButtonModelGE");
    Announce(_noButtonModelGE, _noButtonButtonModel, "_noButtonModelGE");
}

}  // namespace UI::MVVM::ViewModel
