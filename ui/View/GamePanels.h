// Panels of the match: the pause popup, the HUD's pause button, single-button
// popups, one-line prompts, the welcome popup and the arrow at a player's button.
#pragma once
#include "ui/View/UIPanelView.h"

namespace UI::View {

// Popup body (0), resume button (1), main-menu button (2); 200 ms apart.
class PausePopup : public UIPanelView {
public:
    Engine::Animator* _popup = nullptr;
    GenericButtonComponent* _resumeButton = nullptr;
    GenericButtonComponent* _mainButton = nullptr;

    void ShowPopupCallback();
    void HidePopupCallback();

protected:
    void BuildItems() override;
};

// The HUD's pause button (0); 200 ms.
class PauseButtonPopup : public UIPanelView {
public:
    GenericButtonComponent* _pauseButton = nullptr;
    void OnShowPanelCallback();
    void OnHidePanelCallback();

protected:
    void BuildItems() override;
};

// One button (0), no spacing: the retry button and other single-button screens.
class GenericButtonPopup : public UIPanelView {
public:
    GenericButtonComponent* _button = nullptr;
    void OnShowPanelCallback();
    void OnHidePanelCallback();

protected:
    void BuildItems() override;
};

// A player's big button (0), no spacing.
class PlayerButtonPopup : public UIPanelView {
public:
    GenericButtonComponent* _playerButton = nullptr;
    void OnShowPanelCallback();
    void OnHidePanelCallback();

protected:
    void BuildItems() override;
};

// A one-line prompt (0): press your button, ready, wrestle.
class GameGenericInfoPopup : public UIPanelView {
public:
    Engine::Animator* _message = nullptr;
    void OnShowPanelCallback();
    void OnHidePanelCallback();

protected:
    void BuildItems() override;
};

// Message (0) and okay button (1), no spacing.
class GameGenericWelcomePopup : public UIPanelView {
public:
    Engine::Animator* _message = nullptr;
    GenericButtonComponent* _okeyButton = nullptr;
    void OnShowPanelCallback();
    void OnHidePanelCallback();

protected:
    void BuildItems() override;
};

// The arrow at a player's button (0) and its success tick. A shown tick
// replaces the arrow; hiding then completes at once, without animation.
class PlayerButtonArrowPopup : public UIPanelView {
public:
    Engine::Animator* _arrow = nullptr;
    Engine::SceneObject* _successIconObject = nullptr;

    void Start() override;
    void OnShowPanelCallback();
    void ShowSuccessIconCallback();
    void OnHidePanelCallback();

protected:
    void BuildItems() override;
};

}  // namespace UI::View
