/*
 * Wires up the match widgets. Each Awake builds show/hide models whose commands raise the scene's
 * channels, plus a model for each button; OnEnable, or Start for the arrow, then publishes those
 * models. Awake has to come first, because Announce passes on the pointer it is given, even an
 * empty one. A later enable rebuilds nothing, so listeners receive the same model objects again.
 */
#include "ui/MVVM/ViewModel/GameViewModels.h"

namespace UI::MVVM::ViewModel {

void GamePlayPanelViewModel::Awake() {
    // Takes the addresses of the channel fields, not the channels, so a channel assigned after
    // Awake is still the one the commands raise.
    _pauseButtonShowHideModel =
        MakeShowHideModel(&_showPauseButtonGE, "_showPauseButtonGE", &_hidePauseButtonGE, "_hidePauseButtonGE");
    _pauseButtonButtonModel = MakeButtonModel();
}
void GamePlayPanelViewModel::OnEnable() {
    // If this channel is unset the call throws, and the button model below is not announced
    // either.
    Announce(_panelModelGE, _pauseButtonShowHideModel, "_panelModelGE");
    Announce(_buttonModelGE, _pauseButtonButtonModel, "_buttonModelGE");
}

void GenericButtonPopupViewModel::Awake() {
    _buttonShowHideModel = MakeShowHideModel(&_showButtonGE, "_showButtonGE", &_hideButtonGE, "_hideButtonGE");
    _buttonButtonModel = MakeButtonModel();
}
void GenericButtonPopupViewModel::OnEnable() {
    Announce(_panelModelGE, _buttonShowHideModel, "_panelModelGE");
    Announce(_buttonModelGE, _buttonButtonModel, "_buttonModelGE");
}

void ButtonArrowViewModel::Awake() {
    _panelShowHideModel = MakeShowHideModel(&_showPanelGE, "_showPanelGE", &_hidePanelGE, "_hidePanelGE");
}
void ButtonArrowViewModel::Start() { Announce(_panelModelGE, _panelShowHideModel, "_panelModelGE"); }

void PausePopupViewModel::Awake() {
    _popupModel = MakeShowHideModel(&_showPopupGE, "_showPopupGE", &_hidePopupGE, "_hidePopupGE");
    _mainButtonModel = MakeButtonModel();
    // A separate object from the main button's model, so callbacks set on one button do not run
    // for the other.
    _resumeButtonModel = MakeButtonModel();
}
void PausePopupViewModel::OnEnable() {
    Announce(_panelModelGE, _popupModel, "_panelModelGE");
    Announce(_mainButtonModelGE, _mainButtonModel, "_mainButtonModelGE");
    Announce(_resumeButtonModelGE, _resumeButtonModel, "_resumeButtonModelGE");
}

void PromptPopupViewModel::Awake() {
    _popupModel = MakeShowHideModel(&_showPopupGE, "_showPopupGE", &_hidePopupGE, "_hidePopupGE");
}
void PromptPopupViewModel::OnEnable() { Announce(_panelModelGE, _popupModel, "_panelModelGE"); }

void RetryButtonPopupViewModel::Awake() {
    _popupModel = MakeShowHideModel(&_showPopupGE, "_showPopupGE", &_hidePopupGE, "_hidePopupGE");
    _buttonButtonModel = MakeButtonModel();
}
void RetryButtonPopupViewModel::OnEnable() {
    Announce(_panelModelGE, _popupModel, "_panelModelGE");
    Announce(_buttonModelGE, _buttonButtonModel, "_buttonModelGE");
}

void WelcomePopupViewModel::Awake() {
    _popupModel = MakeShowHideModel(&_showPopupGE, "_showPopupGE", &_hidePopupGE, "_hidePopupGE");
    _buttonModel = MakeButtonModel();
}
void WelcomePopupViewModel::OnEnable() {
    Announce(_panelModelGE, _popupModel, "_panelModelGE");
    Announce(_buttonModelGE, _buttonModel, "_buttonModelGE");
}

}  // namespace UI::MVVM::ViewModel
