// Widget view models of the match screens: HUD pause button, player buttons,
// arrows, pause popup, prompts, retry button and welcome popup.
#pragma once
#include "ui/MVVM/ViewModel/WidgetViewModel.h"

namespace UI::MVVM::ViewModel {

// Two models describe the same pause button: one for its visibility, one for its input. The
// channel is called _panelModelGE, but what it carries is the button's show/hide model.
class GamePlayPanelViewModel : public WidgetViewModel {
public:
    // Enabling the widget announces the models but does not raise these; they are raised when the
    // model's show or hide command runs.
    Channel _showPauseButtonGE, _hidePauseButtonGE;
    ShowHideModelChannel _panelModelGE;
    ButtonModelChannel _buttonModelGE;

    void Awake() override;
    void OnEnable() override;
    // Second half of a show: the command only raises _showPauseButtonGE, and the model learns that
    // the button is visible when this is called. If the widget never reports back, the model's
    // ShowedCallback is not run from here.
    void PauseButtonShowedCallback() { _pauseButtonShowHideModel->ShowedCallback()(); }
    void PauseButtonHidedCallback() { _pauseButtonShowHideModel->HidedCallback()(); }
    void PauseButtonPressedCallback() { _pauseButtonButtonModel->PressedCallback()(); }
    void PauseButtonReleasedCallback() { _pauseButtonButtonModel->ReleasedCallback()(); }
    // Normal state and idle state are one event under two names.
    void PauseButtonEnteredNormalStateCallback() { _pauseButtonButtonModel->IdleStateCallback()(); }
    void PauseButtonClickedCallback() { _pauseButtonButtonModel->ClickedCallback()(); }

private:
    // Both pointers are empty until Awake fills them, so none of the forwarding methods may run
    // earlier.
    ShowHideModelPtr _pauseButtonShowHideModel;
    ButtonModelPtr _pauseButtonButtonModel;
};

// One per player button.
class GenericButtonPopupViewModel : public WidgetViewModel {
public:
    // Each raise carries the scene object's name, so instances that share a channel can be told
    // apart as long as their names differ.
    Channel _showButtonGE, _hideButtonGE;
    ShowHideModelChannel _panelModelGE;
    ButtonModelChannel _buttonModelGE;

    void Awake() override;
    void OnEnable() override;
    // The popup in this name is the button itself: the call ends in _buttonShowHideModel, while
    // the four Button methods below end in _buttonButtonModel.
    void PopupShowedCallback() { _buttonShowHideModel->ShowedCallback()(); }
    void PopupHidedCallback() { _buttonShowHideModel->HidedCallback()(); }
    void ButtonPressedCallback() { _buttonButtonModel->PressedCallback()(); }
    void ButtonReleasedCallback() { _buttonButtonModel->ReleasedCallback()(); }
    void ButtonEnteredNormalStateCallback() { _buttonButtonModel->IdleStateCallback()(); }
    void ButtonClickedCallback() { _buttonButtonModel->ClickedCallback()(); }

private:
    ShowHideModelPtr _buttonShowHideModel;
    ButtonModelPtr _buttonButtonModel;
};

// One per player button; announces once, when it starts.
class ButtonArrowViewModel : public WidgetViewModel {
public:
    // There is no button channel beside these, because the arrow has only visibility and no input
    // to report.
    Channel _showPanelGE, _hidePanelGE;
    ShowHideModelChannel _panelModelGE;

    void Awake() override;
    void Start() override;
    void PanelShowedCallback() { _panelShowHideModel->ShowedCallback()(); }
    void PanelHidedCallback() { _panelShowHideModel->HidedCallback()(); }

private:
    ShowHideModelPtr _panelShowHideModel;
};

// One popup model and two button models. The popup is announced first, then the main button, then
// the resume button, and an unset channel stops the sequence at that point.
class PausePopupViewModel : public WidgetViewModel {
public:
    Channel _showPopupGE, _hidePopupGE;
    ShowHideModelChannel _panelModelGE;
    // Same type for both, so a swap in the scene goes unnoticed by the compiler and hands
    // listeners the wrong button.
    ButtonModelChannel _mainButtonModelGE, _resumeButtonModelGE;

    void Awake() override;
    void OnEnable() override;
    void PopupShowedCallback() { _popupModel->ShowedCallback()(); }
    void PopupHidedCallback() { _popupModel->HidedCallback()(); }
    void MainButtonPressedCallback() { _mainButtonModel->PressedCallback()(); }
    void MainButtonReleasedCallback() { _mainButtonModel->ReleasedCallback()(); }
    // Called EnteredIdle here and EnteredNormalState in the other classes; both end in the model's
    // IdleStateCallback.
    void MainButtonEnteredIdleCallback() { _mainButtonModel->IdleStateCallback()(); }
    void MainButtonClickedCallback() { _mainButtonModel->ClickedCallback()(); }
    void ResumeButtonPressedCallback() { _resumeButtonModel->PressedCallback()(); }
    void ResumeButtonReleasedCallback() { _resumeButtonModel->ReleasedCallback()(); }
    void ResumeButtonEnteredIdleCallback() { _resumeButtonModel->IdleStateCallback()(); }
    // Forwards the click and nothing else: hiding the popup and resuming play are up to the
    // callback's owner.
    void ResumeButtonClickedCallback() { _resumeButtonModel->ClickedCallback()(); }

private:
    ShowHideModelPtr _popupModel;
    ButtonModelPtr _mainButtonModel, _resumeButtonModel;
};

// A prompt with one show/hide model and no buttons.
class PromptPopupViewModel : public WidgetViewModel {
public:
    Channel _showPopupGE, _hidePopupGE;
    ShowHideModelChannel _panelModelGE;

    void Awake() override;
    void OnEnable() override;
    // Not virtual, so the prompt types derived from this class share this exact forwarding.
    void PopupShowedCallback() { _popupModel->ShowedCallback()(); }
    void PopupHidedCallback() { _popupModel->HidedCallback()(); }

private:
    ShowHideModelPtr _popupModel;
};

// This type and the next two add no members; they inherit the channels, Awake, OnEnable and
// callbacks of PromptPopupViewModel. A change there therefore changes all three prompts, while
// each instance still has its own model and channel fields.
class PressButtonPopupViewModel : public PromptPopupViewModel {};
class ReadyPopupViewModel : public PromptPopupViewModel {};
class WrestlePopupViewModel : public PromptPopupViewModel {};

// The popup and its button have separate models, so hiding the popup does not by itself send the
// button any event.
class RetryButtonPopupViewModel : public WidgetViewModel {
public:
    Channel _showPopupGE, _hidePopupGE;
    ShowHideModelChannel _panelModelGE;
    ButtonModelChannel _buttonModelGE;

    void Awake() override;
    void OnEnable() override;
    void PopupShowedCallback() { _popupModel->ShowedCallback()(); }
    void PopupHidedCallback() { _popupModel->HidedCallback()(); }
    void ButtonPressedCallback() { _buttonButtonModel->PressedCallback()(); }
    void ButtonReleasedCallback() { _buttonButtonModel->ReleasedCallback()(); }
    void ButtonEnteredNormalStateCallback() { _buttonButtonModel->IdleStateCallback()(); }
    void ButtonClickedCallback() { _buttonButtonModel->ClickedCallback()(); }

private:
    ShowHideModelPtr _popupModel;
    ButtonModelPtr _buttonButtonModel;
};

// Works like the retry popup, but the method names carry the Welcome and Okey prefixes, which
// scene wiring has to match.
class WelcomePopupViewModel : public WidgetViewModel {
public:
    Channel _showPopupGE, _hidePopupGE;
    ShowHideModelChannel _panelModelGE;
    ButtonModelChannel _buttonModelGE;

    void Awake() override;
    void OnEnable() override;
    void WelcomePopupShowedCallback() { _popupModel->ShowedCallback()(); }
    void WelcomePopupHidedCallback() { _popupModel->HidedCallback()(); }
    void OkeyButtonPressedCallback() { _buttonModel->PressedCallback()(); }
    void OkeyButtonReleasedCallback() { _buttonModel->ReleasedCallback()(); }
    void OkeyButtonEnteredNormalStateCallback() { _buttonModel->IdleStateCallback()(); }
    void OkeyButtonClickedCallback() { _buttonModel->ClickedCallback()(); }

private:
    // Created in Awake and kept for later enables, so callbacks that listeners set on these models
    // survive a disable.
    ShowHideModelPtr _popupModel;
    ButtonModelPtr _buttonModel;
};

}  // namespace UI::MVVM::ViewModel
