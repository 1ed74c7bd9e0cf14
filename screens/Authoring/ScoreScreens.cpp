// The score and result popups: the round-win announcement, the rows of five
// score stars, the wins star and the won popup, each with one look per
// wrestler colour. Each is its meta half plus the authored widget half, joined
// by the widget models' announcement channels.
#include "screens/Authoring/ScreenBuilders.h"
#include "screens/View/GamePlay/ScoresPopupMetaView.h"
#include "screens/View/GamePlay/WinsStarPopupMetaView.h"
#include "screens/View/GamePlay/WonPopupMetaView.h"
#include "screens/ViewModel/GamePlay/ScoresPopupViewModel.h"
#include "screens/ViewModel/GamePlay/WinsStarPopupViewModel.h"
#include "screens/ViewModel/GamePlay/WonPopupViewModel.h"
#include "ui/Authoring/WidgetScreens.h"

namespace UI::MetaMVVM::Authoring {

using UI::Authoring::WidgetScreens;
namespace MetaViews = View::GamePlay;
namespace MetaViewModels = ViewModel::GamePlay;

namespace {

// Builds four screens, each under its own root below the caller's parent, and returns their
// objects sorted by layer. In each builder the meta half comes first, then the authored widgets;
// fresh show/hide model channels are put on the widget view model and wired to the meta view.
// Scores, WinsStar and Won use one widget view model and one meta view with a callback per colour.
// ScoreStarsHolder instead repeats widget, view model and meta view for each colour. Data runs two
// ways: widget models go up through these channels, and the finished screen model leaves on the
// caller's ready channel.
template <class Widget>
void AddColourWidget(BuiltScreen& screen, const Widget& widget) {
    // A widget with three panels adds three entries to views but one to viewModels below, so the
    // two lists must not be paired by index.
    for (auto* panel : widget.panels) screen.views.push_back(&panel->Object());
    screen.viewModels.push_back(&widget.viewModel->Object());
}

}  // namespace

// Needs a non-null parent, which is dereferenced for its scene. The screen is returned by value,
// but its lists hold plain pointers to objects in that scene.
BuiltScreen BuildScoresScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready) {
    using MV = MetaViews::ScoresPopupMetaView;
    BuiltScreen screen = NewScreen(parent, "Scores");
    // Makes "ScoresMetaViewModel" and "ScoresMetaView" under the root and hands the view model the
    // caller's own ready channel, so a model raised there reaches whoever listens on ready.scores.
    auto meta = BuildColourMeta<MV, MetaViewModels::ScoresPopupViewModel>(screen, "Scores", ready.scores);
    auto widget = WidgetScreens::Scores(parent->GetScene(), screen.root);
    auto* vm = widget.viewModel;
    // Each field needs its channel before the Wire lines below read it, since wiring takes
    // whatever the field holds at that moment.
    vm->_blackModelGE = NewShowHideModelChannel(*vm, "_blackModelGE");
    vm->_blueModelGE = NewShowHideModelChannel(*vm, "_blueModelGE");
    vm->_redModelGE = NewShowHideModelChannel(*vm, "_redModelGE");
    // The three channels share one type, so a black channel wired to the blue callback would still
    // compile; the colour on both sides has to be matched by eye.
    Wire(vm->_blackModelGE).To(meta.view, &MV::BlackPopupShowHideModelInitializedCallback);
    Wire(vm->_blueModelGE).To(meta.view, &MV::BluePopupShowHideModelInitializedCallback);
    Wire(vm->_redModelGE).To(meta.view, &MV::RedPopupShowHideModelInitializedCallback);
    AddColourWidget(screen, widget);
    return screen;
}

// Same steps as the Scores screen, but the widget view model's fields carry "Wins" in their names
// while the meta view's callbacks do not.
BuiltScreen BuildWinsStarScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready) {
    using MV = MetaViews::WinsStarPopupMetaView;
    BuiltScreen screen = NewScreen(parent, "WinsStar");
    auto meta = BuildColourMeta<MV, MetaViewModels::WinsStarPopupViewModel>(screen, "WinsStar", ready.winsStar);
    auto widget = WidgetScreens::WinsStar(parent->GetScene(), screen.root);
    auto* vm = widget.viewModel;
    vm->_blackWinsModelGE = NewShowHideModelChannel(*vm, "_blackWinsModelGE");
    vm->_blueWinsModelGE = NewShowHideModelChannel(*vm, "_blueWinsModelGE");
    vm->_redWinsModelGE = NewShowHideModelChannel(*vm, "_redWinsModelGE");
    Wire(vm->_blackWinsModelGE).To(meta.view, &MV::BlackPopupShowHideModelInitializedCallback);
    Wire(vm->_blueWinsModelGE).To(meta.view, &MV::BluePopupShowHideModelInitializedCallback);
    Wire(vm->_redWinsModelGE).To(meta.view, &MV::RedPopupShowHideModelInitializedCallback);
    AddColourWidget(screen, widget);
    return screen;
}

// Here the meta view's callbacks are named without "Popup", unlike those of Scores and WinsStar,
// so wiring lines can't be copied across unchanged.
BuiltScreen BuildWonScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready) {
    using MV = MetaViews::WonPopupMetaView;
    BuiltScreen screen = NewScreen(parent, "Won");
    auto meta = BuildColourMeta<MV, MetaViewModels::WonPopupViewModel>(screen, "Won", ready.won);
    auto widget = WidgetScreens::Won(parent->GetScene(), screen.root);
    auto* vm = widget.viewModel;
    vm->_blackPopupModelGE = NewShowHideModelChannel(*vm, "_blackPopupModelGE");
    vm->_bluePopupModelGE = NewShowHideModelChannel(*vm, "_bluePopupModelGE");
    vm->_redPopupModelGE = NewShowHideModelChannel(*vm, "_redPopupModelGE");
    Wire(vm->_blackPopupModelGE).To(meta.view, &MV::BlackShowHideModelInitializedCallback);
    Wire(vm->_bluePopupModelGE).To(meta.view, &MV::BlueShowHideModelInitializedCallback);
    Wire(vm->_redPopupModelGE).To(meta.view, &MV::RedShowHideModelInitializedCallback);
    AddColourWidget(screen, widget);
    return screen;
}

// One meta view model serves all three colours, so the whole set of ready channels goes to
// BuildScoreStarsHolderMeta and only the meta views are indexed here.
BuiltScreen BuildScoreStarsHolderScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready) {
    using MV = MetaViews::ScoreStarsHolderPopupMetaView;
    using VM = UI::MVVM::ViewModel::ScoreStarsHolderPopupViewModel;
    BuiltScreen screen = NewScreen(parent, "ScoreStarsHolder");
    auto meta = BuildScoreStarsHolderMeta(screen, ready);
    // Must keep the order of ScoreStarsHolderMeta::views, because c indexes both: c = 1 builds the
    // Blue widget and wires it to views[1], the Blue meta view.
    const CharType colours[3] = {CharType::Black, CharType::Blue, CharType::Red};
    for (int c = 0; c < 3; ++c) {
        auto widget = WidgetScreens::ScoreStarsHolder(parent->GetScene(), colours[c], screen.root);
        auto* vm = widget.viewModel;
        // Three channels per pass, nine for the screen. The names are taken from each colour's own
        // view model, as the channels belong to it.
        vm->_holderModelGE = NewShowHideModelChannel(*vm, "_holderModelGE");
        vm->_scoreStarsModelGE = NewShowHideModelChannel(*vm, "_scoreStarsModelGE");
        vm->_scoreStarEffectsModelGE = NewShowHideModelChannel(*vm, "_scoreStarEffectsModelGE");
        Wire(vm->_holderModelGE).To(meta.views[c], &MV::HolderPopupShowHideModelInitializedCallback);
        Wire(vm->_scoreStarsModelGE).To(meta.views[c], &MV::ScoreStarsShowHideModelInitializedCallback);
        Wire(vm->_scoreStarEffectsModelGE).To(meta.views[c], &MV::ScoreStarEffectsShowHideModelInitializedCallback);
        // A reset goes straight from the colour's meta view to its widget view model.
        Wire(meta.views[c]->_resetHolderGE).To(vm, &VM::ResetHolder);
        // Runs once per colour, so views and viewModels each end with three entries in Black,
        // Blue, Red order.
        AddWidget(screen, widget.panel, vm);
    }
    return screen;
}

}  // namespace UI::MetaMVVM::Authoring
