// Widget view models of the front screens: terms, loading, main menu, rate us.
// Each creates its models when created, announces them (show/hide models
// first, then buttons) each time it is enabled, and forwards its panel's and
// buttons' events into the models' callbacks.
#pragma once
#include "ui/MVVM/ViewModel/WidgetViewModel.h"

namespace UI::MVVM::ViewModel {

// One panel and one button, kept as two separate models on two channels, so code that only cares
// about the button never has to touch the panel's model.
class AskTosPanelViewModel : public WidgetViewModel {
public:
    Channel _showPanelGE, _hidePanelGE;
    ShowHideModelChannel _panelModelGE;
    ButtonModelChannel _buttonModelGE;

    void Awake() override;
    void OnEnable() override;
    // The callback is fetched from the model at the moment of the event, so replacing it on the
    // model needs no change here. The model pointer is empty until it is assigned, so this must
    // not be called before then.
    void PanelShowedCallback() { _panelShowHideModel->ShowedCallback()(); }
    void PanelHidedCallback() { _panelShowHideModel->HidedCallback()(); }
    void ButtonPressedCallback() { _acceptButtonButtonModel->PressedCallback()(); }
    void ButtonReleasedCallback() { _acceptButtonButtonModel->ReleasedCallback()(); }
    // The widget's normal state is the model's idle state; the two names mean the same event.
    void ButtonEnteredNormalStateCallback() { _acceptButtonButtonModel->IdleStateCallback()(); }
    // A click is its own event: this does not run the pressed or released callbacks, which need
    // their own calls.
    void ButtonClickedCallback() { _acceptButtonButtonModel->ClickedCallback()(); }

private:
    // Shared pointers, so a receiver that keeps an announced model keeps it alive even after this
    // component is gone.
    ShowHideModelPtr _panelShowHideModel;
    ButtonModelPtr _acceptButtonButtonModel;
};

// The loading indicator has no animation to wait for: its show and hide
// report completion inside the command itself.
class LoadingPopupViewModel : public WidgetViewModel {
public:
    // The class has no Showed or Hided methods to go with these channels, so there is no
    // completion event to wire up in the scene.
    Channel _showPopupGE, _hidePopupGE;
    ShowHideModelChannel _panelModelGE;

    void Awake() override;
    void OnEnable() override;

private:
    ShowHideModelPtr _popupModel;
};

// One panel model and two button models. Each event method is tied to one button, so a scene event
// wired to the wrong method reports the other button.
class MainPanelViewModel : public WidgetViewModel {
public:
    Channel _showPopupGE, _hidePopupGE;
    ShowHideModelChannel _panelModelGE;
    // Both channels have the same type, so the compiler cannot catch a swap between them.
    ButtonModelChannel _onePlayerModelGE, _twoPlayerModelGE;

    void Awake() override;
    void OnEnable() override;
    // Despite the Panel in its name this ends in _popupModel, the only show/hide model of the
    // class.
    void PanelShowedCallback() { _popupModel->ShowedCallback()(); }
    void PanelHidedCallback() { _popupModel->HidedCallback()(); }
    void OnePlayerButtonClickedCallback() { _onePlayerButtonButtonModel->ClickedCallback()(); }
    void OnePlayerButtonPressedCallback() { _onePlayerButtonButtonModel->PressedCallback()(); }
    void OnePlayerButtonReleasedCallback() { _onePlayerButtonButtonModel->ReleasedCallback()(); }
    void OnePlayerButtonEnteredNormalStateCallback() { _onePlayerButtonButtonModel->IdleStateCallback()(); }
    void TwoPlayerButtonClickedCallback() { _twoPlayerButtonButtonModel->ClickedCallback()(); }
    void TwoPlayerButtonPressedCallback() { _twoPlayerButtonButtonModel->PressedCallback()(); }
    void TwoPlayerButtonReleasedCallback() { _twoPlayerButtonButtonModel->ReleasedCallback()(); }
    void TwoPlayerButtonEnteredNormalStateCallback() { _twoPlayerButtonButtonModel->IdleStateCallback()(); }

private:
    ShowHideModelPtr _popupModel;
    ButtonModelPtr _onePlayerButtonButtonModel, _twoPlayerButtonButtonModel;
};

// A popup with two buttons, whose events stay apart because each button has its own model.
class RateUsPopupViewModel : public WidgetViewModel {
public:
    Channel _showPopupGE, _hidePopupGE;
    ShowHideModelChannel _panelModelGE;
    ButtonModelChannel _rateButtonModelGE, _noButtonModelGE;

    void Awake() override;
    void OnEnable() override;
    void PopupShowedCallback() { _popupModel->ShowedCallback()(); }
    void PopupHidedCallback() { _popupModel->HidedCallback()(); }
    void RateButtonPressedCallback() { _rateButtonButtonModel->PressedCallback()(); }
    void RateButtonReleasedCallback() { _rateButtonButtonModel->ReleasedCallback()(); }
    void RateButtonEnteredNormalStateCallback() { _rateButtonButtonModel->IdleStateCallback()(); }
    // Only passes the click on. Neither button's click hides the popup here; that is left to
    // whoever set the callback.
    void RateButtonClickedCallback() { _rateButtonButtonModel->ClickedCallback()(); }
    void NoButtonPressedCallback() { _noButtonButtonModel->PressedCallback()(); }
    void NoButtonReleasedCallback() { _noButtonButtonModel->ReleasedCallback()(); }
    void NoButtonEnteredNormalStateCallback() { _noButtonButtonModel->IdleStateCallback()(); }
    void NoButtonClickedCallback() { _noButtonButtonModel->ClickedCallback()(); }

private:
    ShowHideModelPtr _popupModel;
    ButtonModelPtr _rateButtonButtonModel, _noButtonButtonModel;
};

}  // namespace UI::MVVM::ViewModel
