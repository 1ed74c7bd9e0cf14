// The front screens: loading, main menu, rate us, terms of service. Each is
// its meta half plus the authored widget half, joined by the widget models'
// announcement channels.
#include "screens/Authoring/ScreenBuilders.h"
#include "screens/View/LoadingMetaView.h"
#include "screens/View/MainMetaView.h"
#include "screens/View/RateusMetaView.h"
#include "screens/View/TOSMetaView.h"
#include "screens/ViewModel/LoadingViewModel.h"
#include "screens/ViewModel/MainViewModel.h"
#include "screens/ViewModel/RateUsViewModel.h"
#include "screens/ViewModel/TOSViewModel.h"
#include "ui/Authoring/WidgetScreens.h"

namespace UI::MetaMVVM::Authoring {

using UI::Authoring::WidgetScreens;

// Loading is the smallest front screen. Its two halves share one channel, which carries the
// panel's show/hide model from the widget view model to the meta view, and no click channel is
// made because the widget announces no button model.
BuiltScreen BuildLoadingScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready) {
    using MV = View::LoadingMetaView;
    using MVM = ViewModel::LoadingViewModel;
    BuiltScreen screen = NewScreen(parent, "Loading");
    // The last argument is a pointer to the member that receives the ready channel, so one helper
    // can serve view models whose announcement fields have different names.
    auto meta = BuildSingleMeta<MV, MVM>(screen, "Loading", ready.loading, &MVM::_modelInitedGE);
    // The scene is read through parent, so parent must not be null, even though the widget itself
    // hangs under screen.root.
    auto widget = WidgetScreens::Loading(parent->GetScene(), screen.root);
    // Fill the field before wiring it: Wire works on what the field holds at that moment, so a
    // wire made first would miss this channel.
    widget.viewModel->_panelModelGE = NewShowHideModelChannel(*widget.viewModel, "_panelModelGE");
    Wire(widget.viewModel->_panelModelGE).To(meta.view, &MV::PanelShowHideModelInitializedCallback);
    AddWidget(screen, widget.panel, widget.viewModel);
    return screen;
}

// Each button takes two hops. For one player, the widget's _onePlayerModelGE hands the button
// model to the meta view, and the meta view's _onePlayerClickedGE then leads to
// OnePlayerClickedCallback on the meta view model. The two-player button has its own pair of
// channels.
BuiltScreen BuildMainScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready) {
    using MV = View::MainMetaView;
    using MVM = ViewModel::MainViewModel;
    BuiltScreen screen = NewScreen(parent, "Main");
    auto meta = BuildSingleMeta<MV, MVM>(screen, "Main", ready.main, &MVM::_modelInitedGE);
    // BuildSingleMeta is told only about the ready channel's field, so the click channels peculiar
    // to this view are made and wired here.
    meta.view->_onePlayerClickedGE = NewChannel(*meta.view, "_onePlayerClickedGE");
    meta.view->_twoPlayersClickedGE = NewChannel(*meta.view, "_twoPlayersClickedGE");
    // Keep the pairs straight: crossed wires would report a one-player click as a two-player
    // choice.
    Wire(meta.view->_onePlayerClickedGE).To(meta.viewModel, &MVM::OnePlayerClickedCallback);
    Wire(meta.view->_twoPlayersClickedGE).To(meta.viewModel, &MVM::TwoPlayersClickedCallback);

    auto widget = WidgetScreens::Main(parent->GetScene(), screen.root);
    auto* vm = widget.viewModel;
    vm->_panelModelGE = NewShowHideModelChannel(*vm, "_panelModelGE");
    vm->_onePlayerModelGE = NewButtonModelChannel(*vm, "_onePlayerModelGE");
    vm->_twoPlayerModelGE = NewButtonModelChannel(*vm, "_twoPlayerModelGE");
    // These wires run from the widget half to the meta half, so both must exist by now.
    Wire(vm->_panelModelGE).To(meta.view, &MV::PanelShowHideModelInitializedCallback);
    Wire(vm->_onePlayerModelGE).To(meta.view, &MV::OnePlayerButtonClickableModelInitializedCallback);
    Wire(vm->_twoPlayerModelGE).To(meta.view, &MV::TwoPlayerButtonClickableModelInitializedCallback);
    AddWidget(screen, widget.panel, vm);
    return screen;
}

// Same shape as the main screen, with two answers in place of two player counts: rate and no each
// get one channel for the button model and one for the click.
BuiltScreen BuildRateUsScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready) {
    using MV = View::RateusMetaView;
    using MVM = ViewModel::RateUsViewModel;
    BuiltScreen screen = NewScreen(parent, "RateUs");
    auto meta = BuildSingleMeta<MV, MVM>(screen, "RateUs", ready.rateUs, &MVM::_modelInitedGE);
    meta.view->_rateClickedGE = NewChannel(*meta.view, "_rateClickedGE");
    meta.view->_noClickedGE = NewChannel(*meta.view, "_noClickedGE");
    Wire(meta.view->_rateClickedGE).To(meta.viewModel, &MVM::RateClickedCallback);
    Wire(meta.view->_noClickedGE).To(meta.viewModel, &MVM::NoClickedCallback);

    auto widget = WidgetScreens::RateUs(parent->GetScene(), screen.root);
    auto* vm = widget.viewModel;
    vm->_panelModelGE = NewShowHideModelChannel(*vm, "_panelModelGE");
    vm->_rateButtonModelGE = NewButtonModelChannel(*vm, "_rateButtonModelGE");
    vm->_noButtonModelGE = NewButtonModelChannel(*vm, "_noButtonModelGE");
    Wire(vm->_panelModelGE).To(meta.view, &MV::PanelShowHideModelInitializedCallback);
    Wire(vm->_rateButtonModelGE).To(meta.view, &MV::RateButtonClickableModelInitializedCallback);
    Wire(vm->_noButtonModelGE).To(meta.view, &MV::NoButtonClickableModelInitializedCallback);
    AddWidget(screen, widget.panel, vm);
    return screen;
}

// The widget has a single button, so its field is plainly _buttonModelGE, while the meta view
// receives that model in its accept handler.
BuiltScreen BuildTOSScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready) {
    using MV = View::TOSMetaView;
    using MVM = ViewModel::TOSViewModel;
    BuiltScreen screen = NewScreen(parent, "TOS");
    auto meta = BuildSingleMeta<MV, MVM>(screen, "TOS", ready.tos, &MVM::_modelInitedGE);
    meta.view->_buttonClickedGE = NewChannel(*meta.view, "_buttonClickedGE");
    Wire(meta.view->_buttonClickedGE).To(meta.viewModel, &MVM::ClickedCallback);

    auto widget = WidgetScreens::TOS(parent->GetScene(), screen.root);
    auto* vm = widget.viewModel;
    vm->_panelModelGE = NewShowHideModelChannel(*vm, "_panelModelGE");
    vm->_buttonModelGE = NewButtonModelChannel(*vm, "_buttonModelGE");
    Wire(vm->_panelModelGE).To(meta.view, &MV::PanelShowHideModelInitializedCallback);
    Wire(vm->_buttonModelGE).To(meta.view, &MV::AcceptButtonClickableModelInitializedCallback);
    AddWidget(screen, widget.panel, vm);
    return screen;
}

}  // namespace UI::MetaMVVM::Authoring
