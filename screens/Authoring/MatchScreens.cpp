// The match HUD and prompts: pause button, player buttons and their arrows,
// press-your-button, ready and wrestle prompts, retry button, welcome popup,
// pause popup. Each is its meta half plus the authored widget half, joined by
// the widget models' announcement channels.
#include "screens/Authoring/ScreenBuilders.h"
#include "screens/View/GamePlay/GamePlayPanelMetaView.h"
#include "screens/View/GamePlay/PressButtonPopupMetaView.h"
#include "screens/View/GamePlay/ReadyPopupMetaView.h"
#include "screens/View/GamePlay/RetryButtonPopupMetaView.h"
#include "screens/View/GamePlay/WelcomePopupMetaView.h"
#include "screens/View/GamePlay/WrestlePopupMetaView.h"
#include "screens/ViewModel/GamePlay/GamePlayPanelViewModel.h"
#include "screens/ViewModel/GamePlay/PressButtonPopupViewModel.h"
#include "screens/ViewModel/GamePlay/ReadyPopupViewModel.h"
#include "screens/ViewModel/GamePlay/RetryButtonPopupViewModel.h"
#include "screens/ViewModel/GamePlay/WelcomePopupViewModel.h"
#include "screens/ViewModel/GamePlay/WrestlePopupViewModel.h"
#include "ui/Authoring/WidgetScreens.h"

namespace UI::MetaMVVM::Authoring {

using UI::Authoring::WidgetScreens;
namespace MetaViews = View::GamePlay;
namespace MetaViewModels = ViewModel::GamePlay;

// The HUD's one button is pause: its model goes from the widget to the meta view, and the click
// goes on from there to PauseButtonClickedCallback.
BuiltScreen BuildGamePlayScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready) {
    using MV = MetaViews::GamePlayPanelMetaView;
    using MVM = MetaViewModels::GamePlayPanelViewModel;
    BuiltScreen screen = NewScreen(parent, "GamePlay");
    auto meta = BuildSingleMeta<MV, MVM>(screen, "GamePlay", ready.gamePlay, &MVM::_modelInitedGE);
    meta.view->_pauseButtonClickedGE = NewChannel(*meta.view, "_pauseButtonClickedGE");
    Wire(meta.view->_pauseButtonClickedGE).To(meta.viewModel, &MVM::PauseButtonClickedCallback);

    auto widget = WidgetScreens::GamePlay(parent->GetScene(), screen.root);
    auto* vm = widget.viewModel;
    vm->_panelModelGE = NewShowHideModelChannel(*vm, "_panelModelGE");
    vm->_buttonModelGE = NewButtonModelChannel(*vm, "_buttonModelGE");
    Wire(vm->_panelModelGE).To(meta.view, &MV::PanelShowHideModelInitializedCallback);
    Wire(vm->_buttonModelGE).To(meta.view, &MV::PauseButtonClickableModelInitializedCallback);
    AddWidget(screen, widget.panel, vm);
    return screen;
}

// One meta view model serves both players, but each player has a separate meta view and widget.
// BuildPlayerButtonMeta has already wired the view model to the two views, so what remains here is
// to join each widget to the view of the same colour.
BuiltScreen BuildPlayerButtonScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready) {
    using MV = MetaViews::PlayerButtonPopupMetaView;
    BuiltScreen screen = NewScreen(parent, "PlayerButton");
    auto meta = BuildPlayerButtonMeta(screen, ready);
    // The order must match the views array from BuildPlayerButtonMeta, where index 0 is blue and 1
    // is red. With p = 1 the red widget is joined to meta.views[1]; reversing this list would let
    // one player's button drive the other's view.
    const PlayerButtonType players[2] = {PlayerButtonType::Blue, PlayerButtonType::Red};
    for (int p = 0; p < 2; ++p) {
        auto widget = WidgetScreens::PlayerButton(parent->GetScene(), players[p], screen.root);
        auto* vm = widget.viewModel;
        // Made anew on each pass, so the blue widget's announcements reach only the blue meta view
        // and the red widget's only the red one.
        vm->_panelModelGE = NewShowHideModelChannel(*vm, "_panelModelGE");
        vm->_buttonModelGE = NewButtonModelChannel(*vm, "_buttonModelGE");
        Wire(vm->_panelModelGE).To(meta.views[p], &MV::PanelShowHideModelInitializedCallback);
        // Despite the word pause in the handler's name, the model that arrives here is that of the
        // player's own button.
        Wire(vm->_buttonModelGE).To(meta.views[p], &MV::PauseButtonClickableModelInitializedCallback);
        AddWidget(screen, widget.panel, vm);
    }
    return screen;
}

// Built like the player buttons, but an arrow cannot be pressed, so there is no button model to
// join. In its place each meta view gets a second link to its panel, for the success tick.
BuiltScreen BuildPlayerButtonArrowScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready) {
    using MV = MetaViews::PlayerButtonArrowPopupMetaView;
    using Panel = UI::View::PlayerButtonArrowPopup;
    BuiltScreen screen = NewScreen(parent, "PlayerButtonArrow");
    auto meta = BuildPlayerButtonArrowMeta(screen, ready);
    // Blue first again, to agree with the index order of the views that BuildPlayerButtonArrowMeta
    // fills.
    const PlayerButtonType players[2] = {PlayerButtonType::Blue, PlayerButtonType::Red};
    for (int p = 0; p < 2; ++p) {
        auto widget = WidgetScreens::PlayerButtonArrow(parent->GetScene(), players[p], screen.root);
        auto* vm = widget.viewModel;
        vm->_panelModelGE = NewShowHideModelChannel(*vm, "_panelModelGE");
        Wire(vm->_panelModelGE).To(meta.views[p], &MV::PanelShowHideModelInitializedCallback);
        // The success tick goes straight from the meta view to the panel.
        Wire(meta.views[p]->_showOKGE).To(widget.panel, &Panel::ShowSuccessIconCallback);
        AddWidget(screen, widget.panel, vm);
    }
    return screen;
}

namespace {

// A one-line prompt: the meta half and the authored prompt widget.
template <class MV, class MVM, class Widget, class ReadyChannel>
BuiltScreen BuildPrompt(Engine::SceneObject* parent, const std::string& name,
                        const std::shared_ptr<ReadyChannel>& readyChannel, Widget (*widgetOf)(Engine::Scene&,
                                                                                               Engine::SceneObject*)) {
    // Callers name MV and MVM; Widget and ReadyChannel are deduced from the arguments. MVM must
    // have a _modelInitedGE field and MV a PanelShowHideModelInitializedCallback, or the template
    // does not compile. A prompt with a button needs a builder of its own, since only the panel
    // model is joined here.
    BuiltScreen screen = NewScreen(parent, name);
    auto meta = BuildSingleMeta<MV, MVM>(screen, name, readyChannel, &MVM::_modelInitedGE);
    // The factory pointer must take exactly a scene and a parent object.
    // WidgetScreens::PlayerButton also wants the player, so it could not be passed this way.
    auto widget = widgetOf(parent->GetScene(), screen.root);
    widget.viewModel->_panelModelGE = NewShowHideModelChannel(*widget.viewModel, "_panelModelGE");
    Wire(widget.viewModel->_panelModelGE).To(meta.view, &MV::PanelShowHideModelInitializedCallback);
    AddWidget(screen, widget.panel, widget.viewModel);
    return screen;
}

}  // namespace

BuiltScreen BuildPressButtonScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready) {
    // The name "PressButton" goes to both the screen and its meta pair, and the factory's return
    // type settles the Widget parameter.
    return BuildPrompt<MetaViews::PressButtonPopupMetaView, MetaViewModels::PressButtonPopupViewModel>(
        parent, "PressButton", ready.pressButton, &WidgetScreens::PressButton);
}

BuiltScreen BuildReadyScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready) {
    // Here ready.ready is the channel that announces the ready prompt's model, not a flag telling
    // whether the channels are ready.
    return BuildPrompt<MetaViews::ReadyPopupMetaView, MetaViewModels::ReadyPopupViewModel>(parent, "Ready", ready.ready,
                                                                                           &WidgetScreens::Ready);
}

BuiltScreen BuildWrestleScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready) {
    // To add another prompt of this kind, supply the same four things: its two meta types, a name,
    // its ready channel and its widget factory.
    return BuildPrompt<MetaViews::WrestlePopupMetaView, MetaViewModels::WrestlePopupViewModel>(
        parent, "Wrestle", ready.wrestle, &WidgetScreens::Wrestle);
}

// This popup does not go through BuildPrompt for two reasons: it has a button to join, and its
// view model keeps the ready channel in a field with another name.
BuiltScreen BuildRetryButtonScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready) {
    using MV = MetaViews::RetryButtonPopupMetaView;
    using MVM = MetaViewModels::RetryButtonPopupViewModel;
    BuiltScreen screen = NewScreen(parent, "RetryButton");
    // The member is metaModelInitedGE here, not _modelInitedGE as in the other screens built with
    // BuildSingleMeta.
    auto meta = BuildSingleMeta<MV, MVM>(screen, "RetryButton", ready.retryButton, &MVM::metaModelInitedGE);
    meta.view->_buttonClickedGE = NewChannel(*meta.view, "_buttonClickedGE");
    Wire(meta.view->_buttonClickedGE).To(meta.viewModel, &MVM::RetryButtonClickedCallback);

    auto widget = WidgetScreens::RetryButton(parent->GetScene(), screen.root);
    auto* vm = widget.viewModel;
    vm->_panelModelGE = NewShowHideModelChannel(*vm, "_panelModelGE");
    vm->_buttonModelGE = NewButtonModelChannel(*vm, "_buttonModelGE");
    Wire(vm->_panelModelGE).To(meta.view, &MV::PanelShowHideModelInitializedCallback);
    Wire(vm->_buttonModelGE).To(meta.view, &MV::RetryButtonClickableModelInitializedCallback);
    AddWidget(screen, widget.panel, vm);
    return screen;
}

// A popup with one okay button. The widget's button model goes to
// ButtonClickableModelInitializedCallback on the meta view, and the view's click channel leads to
// OkayButtonClickedCallback on the meta view model.
BuiltScreen BuildWelcomeScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready) {
    using MV = MetaViews::WelcomePopupMetaView;
    using MVM = MetaViewModels::WelcomePopupViewModel;
    BuiltScreen screen = NewScreen(parent, "Welcome");
    auto meta = BuildSingleMeta<MV, MVM>(screen, "Welcome", ready.welcome, &MVM::_modelInitedGE);
    meta.view->_buttonClickedGE = NewChannel(*meta.view, "_buttonClickedGE");
    Wire(meta.view->_buttonClickedGE).To(meta.viewModel, &MVM::OkayButtonClickedCallback);

    auto widget = WidgetScreens::Welcome(parent->GetScene(), screen.root);
    auto* vm = widget.viewModel;
    vm->_panelModelGE = NewShowHideModelChannel(*vm, "_panelModelGE");
    vm->_buttonModelGE = NewButtonModelChannel(*vm, "_buttonModelGE");
    Wire(vm->_panelModelGE).To(meta.view, &MV::PanelShowHideModelInitializedCallback);
    Wire(vm->_buttonModelGE).To(meta.view, &MV::ButtonClickableModelInitializedCallback);
    AddWidget(screen, widget.panel, vm);
    return screen;
}

// The click channels and their wires to the view model are already set up by BuildPauseMeta, so
// this function adds only the widget half: one panel model and two button models.
BuiltScreen BuildPauseScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready) {
    BuiltScreen screen = NewScreen(parent, "Pause");
    // Pass the screen after NewScreen has filled it: BuildPauseMeta hangs its objects under
    // screen.root and appends them to the screen's lists.
    auto meta = BuildPauseMeta(screen, ready);
    auto widget = WidgetScreens::Pause(parent->GetScene(), screen.root);
    auto* vm = widget.viewModel;
    vm->_panelModelGE = NewShowHideModelChannel(*vm, "_panelModelGE");
    vm->_mainButtonModelGE = NewButtonModelChannel(*vm, "_mainButtonModelGE");
    vm->_resumeButtonModelGE = NewButtonModelChannel(*vm, "_resumeButtonModelGE");
    // The pause view names this handler after the popup, where the other views in these screens
    // use PanelShowHideModelInitializedCallback.
    Wire(vm->_panelModelGE).To(meta.view, &PausePopupMetaView::PopupShowHideModelInitializedCallback);
    Wire(vm->_mainButtonModelGE).To(meta.view, &PausePopupMetaView::MainButtonClickableModelInitializedCallback);
    Wire(vm->_resumeButtonModelGE).To(meta.view, &PausePopupMetaView::ResumeButtonClickableModelInitializedCallback);
    AddWidget(screen, widget.panel, vm);
    return screen;
}

}  // namespace UI::MetaMVVM::Authoring
