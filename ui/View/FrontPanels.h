// Panels of the front screens: terms of service, main menu, rate us, loading.
#pragma once
#include <array>

#include "ui/View/UIPanelView.h"

namespace UI::View {

// Terms label (group 0), accept button (group 1); shows, then after 1 s of an
// automatic show hides again. Its background is switched off at start and after
// every completed hide; nothing here switches it on.
class AskTosPanel : public UIPanelView {
public:
    Engine::Animator* _termsLabel = nullptr;
    GenericButtonComponent* _acceptButton = nullptr;
    Engine::SceneObject* _panelBG = nullptr;

    void Start() override;
    void OnShowPanelCallback();
    void OnHidePanelCallback();

protected:
    void BuildItems() override;
    TimeSpan AutoshowWait() const override { return 1000ms; }
    void AllItemsHided() override;
};

// Logo (0), one-player button (1), two-player button (2). The sound button is
// switched on with a show and off with a hide; the background goes off when
// the scene reports the panel hidden (PanelHidedCallback).
class MainPanel : public UIPanelView {
public:
    Engine::Animator* _logo = nullptr;
    GenericButtonComponent* _onePlayerButton = nullptr;
    GenericButtonComponent* _twoPlayerButton = nullptr;
    Engine::SceneObject* _audioButton = nullptr;
    Engine::SceneObject* _bgObject = nullptr;

    void Start() override;
    void OnShowPanelCallback();
    void OnHidePanelCallback();
    void PanelHidedCallback();

protected:
    void BuildItems() override;
};

// Background (0), five stars one per group (1 to 5), rate and no buttons together (6); 100 ms apart.
class RateusPopup : public UIPanelView {
public:
    Engine::Animator* _background = nullptr;
    std::array<Engine::Animator*, 5> _stars{};
    GenericButtonComponent* _rateButton = nullptr;
    GenericButtonComponent* _noButton = nullptr;

    void OnShowPanelCallback();
    void OnHidePanelCallback();

protected:
    void BuildItems() override;
};

// A spinner object switched on and off; no animation, no channels.
class LoadingPopup : public Engine::Component {
public:
    Engine::SceneObject* _loadingObj = nullptr;

    void Awake() override;
    void OnShowPanelCallback();
    void OnHidePanelCallback();
};

}  // namespace UI::View
