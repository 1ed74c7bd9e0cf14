// Every screen's widget layer, authored: the panel with its artwork and
// texts, its widget view model, and the channels and listeners between them.
// What is left to the caller is the view model's announcement channels (its
// ...ModelGE fields), which lead to the screen's meta view; set them before
// the scene build ends.
//
// Keyboard shortcuts: Blue player button L / Right Shift, Red S / Left Shift,
// HUD pause Escape / P, a popup's main button Enter / Space (pause popup:
// resume, also Escape / P), main menu 1 / Enter / Space and 2.
#pragma once
#include <array>

#include "engine/core/Scene.h"
#include "foundation/Types/CharType.h"
#include "foundation/Types/PlayerButtonType.h"
#include "ui/MVVM/ViewModel/FrontViewModels.h"
#include "ui/MVVM/ViewModel/GameViewModels.h"
#include "ui/MVVM/ViewModel/ScoreViewModels.h"
#include "ui/View/FrontPanels.h"
#include "ui/View/GamePanels.h"
#include "ui/View/StarPanels.h"

namespace UI::Authoring {

template <class Panel, class ViewModel>
struct Widget {
    Engine::SceneObject* root = nullptr;  // the screen's canvas
    Panel* panel = nullptr;
    ViewModel* viewModel = nullptr;
};

// Colour-indexed popups: one panel per colour, Black, Blue, Red.
template <class Panel, class ViewModel>
struct ColourWidget {
    Engine::SceneObject* root = nullptr;
    std::array<Panel*, 3> panels{};
    ViewModel* viewModel = nullptr;
};

struct StarHolderWidget {
    Engine::SceneObject* root = nullptr;
    View::ScoreStarsHolderPopup* panel = nullptr;
    std::array<View::ScoreStarComponent*, 5> stars{};
    std::array<View::ScoreStarEffectComponent*, 5> effects{};
    MVVM::ViewModel::ScoreStarsHolderPopupViewModel* viewModel = nullptr;
};

class WidgetScreens {
public:
    using S = Engine::Scene;
    using O = Engine::SceneObject;

    static Widget<View::AskTosPanel, MVVM::ViewModel::AskTosPanelViewModel> TOS(S& s, O* parent = nullptr);
    static Widget<View::LoadingPopup, MVVM::ViewModel::LoadingPopupViewModel> Loading(S& s, O* parent = nullptr);
    static Widget<View::MainPanel, MVVM::ViewModel::MainPanelViewModel> Main(S& s, O* parent = nullptr);
    static Widget<View::RateusPopup, MVVM::ViewModel::RateUsPopupViewModel> RateUs(S& s, O* parent = nullptr);
    static Widget<View::PauseButtonPopup, MVVM::ViewModel::GamePlayPanelViewModel> GamePlay(S& s, O* parent = nullptr);
    static Widget<View::PlayerButtonPopup, MVVM::ViewModel::GenericButtonPopupViewModel> PlayerButton(
        S& s, PlayerButtonType player, O* parent = nullptr);
    static Widget<View::PlayerButtonArrowPopup, MVVM::ViewModel::ButtonArrowViewModel> PlayerButtonArrow(
        S& s, PlayerButtonType player, O* parent = nullptr);
    static Widget<View::GameGenericInfoPopup, MVVM::ViewModel::PressButtonPopupViewModel> PressButton(S& s,
                                                                                                     O* parent = nullptr);
    static Widget<View::GameGenericInfoPopup, MVVM::ViewModel::ReadyPopupViewModel> Ready(S& s, O* parent = nullptr);
    static Widget<View::GameGenericInfoPopup, MVVM::ViewModel::WrestlePopupViewModel> Wrestle(S& s, O* parent = nullptr);
    static Widget<View::GenericButtonPopup, MVVM::ViewModel::RetryButtonPopupViewModel> RetryButton(S& s,
                                                                                                   O* parent = nullptr);
    static Widget<View::GameGenericWelcomePopup, MVVM::ViewModel::WelcomePopupViewModel> Welcome(S& s,
                                                                                                O* parent = nullptr);
    static Widget<View::PausePopup, MVVM::ViewModel::PausePopupViewModel> Pause(S& s, O* parent = nullptr);
    static ColourWidget<View::GameGenericInfoPopup, MVVM::ViewModel::ScoresPopupViewModel> Scores(S& s,
                                                                                                 O* parent = nullptr);
    static StarHolderWidget ScoreStarsHolder(S& s, CharType colour, O* parent = nullptr);
    static ColourWidget<View::WinsStarComponent, MVVM::ViewModel::WinsStarPopupViewModel> WinsStar(S& s,
                                                                                                  O* parent = nullptr);
    static ColourWidget<View::GameGenericInfoPopup, MVVM::ViewModel::WonPopupViewModel> Won(S& s, O* parent = nullptr);

    // Display names and colours of the wrestlers.
    static const char* ColourName(CharType colour);
    static Engine::Color ColourOf(CharType colour);
};

}  // namespace UI::Authoring
