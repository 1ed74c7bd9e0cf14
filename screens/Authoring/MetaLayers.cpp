/*
 * Builds the meta halves that need more wiring than a plain pair: the pause popup, the player
 * buttons, their arrows and the score star holders. Each function creates the view model and view
 * objects under screen.root, fills their channels, then wires commands from view model to view and
 * events back. The caller's ready channel goes into the view model's _modelInitedGE, and the
 * objects are added to the screen's lists. Channels must be filled before they are wired or
 * copied. The returned pointers let a caller join the widget half by index: blue then red, or
 * black, blue, red.
 */
#include "screens/Authoring/MetaLayers.h"

namespace UI::MetaMVVM::Authoring {

using View::GamePlay::PlayerButtonArrowPopupMetaView;
using View::GamePlay::PlayerButtonPopupMetaView;
using View::GamePlay::ScoreStarsHolderPopupMetaView;
using ViewModel::GamePlay::PlayerButtonArrowPopupViewModel;
using ViewModel::GamePlay::PlayerButtonPopupViewModel;
using ViewModel::GamePlay::ScoreStarsHolderPopupViewModel;

// A closed loop between one view model and one view: show and hide go down, while ready, showed,
// hided and the two clicks come back. The view is returned so that the screen builder can hand it
// the widget models.
MetaPair<PausePopupMetaView, ViewModel::PausePopupViewModel> BuildPauseMeta(BuiltScreen& screen,
                                                                           const ScreenReadyChannels& ready) {
    using MVM = ViewModel::PausePopupViewModel;
    auto* vmObject = Child(screen.root, "PauseMetaViewModel");
    auto* vObject = Child(screen.root, "PauseMetaView");
    // Braced initialisers run left to right, so the view component is added before the view model
    // component, although their objects were created the other way round.
    MetaPair<PausePopupMetaView, MVM> meta{vObject->AddComponent<PausePopupMetaView>(), vmObject->AddComponent<MVM>()};
    auto* vm = meta.viewModel;
    auto* v = meta.view;
    // Each channel lives in a field of the side that raises it: the view model holds the commands,
    // the view holds the events.
    vm->_showGE = NewChannel(*vm, "_showGE");
    vm->_hideGE = NewChannel(*vm, "_hideGE");
    v->_popupShowedGE = NewChannel(*v, "_popupShowedGE");
    v->_popupHidedGE = NewChannel(*v, "_popupHidedGE");
    v->_mainClickedGE = NewChannel(*v, "_mainClickedGE");
    v->_resumeClickedGE = NewChannel(*v, "_resumeClickedGE");
    v->_viewReadyGE = NewChannel(*v, "_viewReadyGE");
    // This channel comes from the caller instead of NewChannel, so whoever listens on ready.pause
    // hears this view model's announcement.
    vm->_modelInitedGE = ready.pause;
    Wire(vm->_showGE).To(v, &PausePopupMetaView::ShowPopupCallback);
    Wire(vm->_hideGE).To(v, &PausePopupMetaView::HidePopupCallback);
    Wire(v->_viewReadyGE).To(vm, &MVM::MetaViewReadyCallback);
    Wire(v->_popupShowedGE).To(vm, &MVM::ShowedCallback);
    Wire(v->_popupHidedGE).To(vm, &MVM::HidedCallback);
    Wire(v->_mainClickedGE).To(vm, &MVM::MainClickedCallback);
    Wire(v->_resumeClickedGE).To(vm, &MVM::ResumeClickedCallback);
    // The lists take the scene objects, not the components, with view models and views kept apart.
    screen.metaViewModels.push_back(vmObject);
    screen.metaViews.push_back(vObject);
    return meta;
}

// One view model controls two views of the same class. Since the views cannot tell it which colour
// they are, the colour lies in the wiring: the view model has a show and a hide channel per
// colour, and each view's events end in handlers named for its colour.
PlayerButtonMeta BuildPlayerButtonMeta(BuiltScreen& screen, const ScreenReadyChannels& ready) {
    using V = PlayerButtonPopupMetaView;
    using VM = PlayerButtonPopupViewModel;
    PlayerButtonMeta meta;
    auto* vmObject = Child(screen.root, "PlayerButtonMetaViewModel");
    meta.viewModel = vmObject->AddComponent<VM>();
    auto* vm = meta.viewModel;
    vm->_showBlueGE = NewChannel(*vm, "_showBlueGE");
    vm->_hideBlueGE = NewChannel(*vm, "_hideBlueGE");
    vm->_showRedGE = NewChannel(*vm, "_showRedGE");
    vm->_hideRedGE = NewChannel(*vm, "_hideRedGE");
    vm->_modelInitedGE = ready.playerButton;
    screen.metaViewModels.push_back(vmObject);
    for (int p = 0; p < 2; ++p) {
        // Index 0 is blue and 1 is red. The screen builder relies on this order when it joins the
        // widgets.
        auto* vObject = Child(screen.root, p == 0 ? "BluePlayerButtonMetaView" : "RedPlayerButtonMetaView");
        auto* v = meta.views[p] = vObject->AddComponent<V>();
        // Both views use the same field names, but each gets its own channels, so a blue press and
        // a red press stay apart.
        v->_viewShowedGE = NewChannel(*v, "_viewShowedGE");
        v->_viewHidedGE = NewChannel(*v, "_viewHidedGE");
        v->_viewReadyGE = NewChannel(*v, "_viewReadyGE");
        v->_buttonPressedGE = NewChannel(*v, "_buttonPressedGE");
        v->_buttonReleasedGE = NewChannel(*v, "_buttonReleasedGE");
        screen.metaViews.push_back(vObject);
    }
    auto* blue = meta.views[0];
    auto* red = meta.views[1];
    // The wiring waits until after the loop because it needs both views with their channels
    // filled.
    Wire(vm->_showBlueGE).To(blue, &V::ShowViewCallback);
    Wire(vm->_hideBlueGE).To(blue, &V::HideViewCallback);
    Wire(vm->_showRedGE).To(red, &V::ShowViewCallback);
    Wire(vm->_hideRedGE).To(red, &V::HideViewCallback);
    Wire(blue->_viewReadyGE).To(vm, &VM::BlueMetaViewReadyCallback);
    Wire(red->_viewReadyGE).To(vm, &VM::RedMetaViewReadyCallback);
    Wire(blue->_viewShowedGE).To(vm, &VM::BlueButtonShowedCallback);
    Wire(red->_viewShowedGE).To(vm, &VM::RedButtonShowedCallback);
    Wire(blue->_viewHidedGE).To(vm, &VM::BlueButtonHidedCallback);
    Wire(red->_viewHidedGE).To(vm, &VM::RedButtonHidedCallback);
    // Press and release are separate events, so the view model can follow a button being held, not
    // just clicked.
    Wire(blue->_buttonPressedGE).To(vm, &VM::BlueButtonPressedCallback);
    Wire(red->_buttonPressedGE).To(vm, &VM::RedButtonPressedCallback);
    Wire(blue->_buttonReleasedGE).To(vm, &VM::BlueButtonReleasedCallback);
    Wire(red->_buttonReleasedGE).To(vm, &VM::RedButtonReleasedCallback);
    return meta;
}

// Follows the player button layer, with two differences: the view model has a third command per
// colour, for the okay state, and the views send back no press or release.
PlayerButtonArrowMeta BuildPlayerButtonArrowMeta(BuiltScreen& screen, const ScreenReadyChannels& ready) {
    using V = PlayerButtonArrowPopupMetaView;
    using VM = PlayerButtonArrowPopupViewModel;
    PlayerButtonArrowMeta meta;
    auto* vmObject = Child(screen.root, "PlayerButtonArrowMetaViewModel");
    meta.viewModel = vmObject->AddComponent<VM>();
    auto* vm = meta.viewModel;
    vm->_showBlueGE = NewChannel(*vm, "_showBlueGE");
    vm->_showBlueOkayGE = NewChannel(*vm, "_showBlueOkayGE");
    vm->_hideBlueGE = NewChannel(*vm, "_hideBlueGE");
    vm->_showRedGE = NewChannel(*vm, "_showRedGE");
    vm->_showRedOkayGE = NewChannel(*vm, "_showRedOkayGE");
    vm->_hideRedGE = NewChannel(*vm, "_hideRedGE");
    vm->_modelInitedGE = ready.playerButtonArrow;
    screen.metaViewModels.push_back(vmObject);
    for (int p = 0; p < 2; ++p) {
        auto* vObject = Child(screen.root, p == 0 ? "BluePlayerButtonArrowMetaView" : "RedPlayerButtonArrowMetaView");
        auto* v = meta.views[p] = vObject->AddComponent<V>();
        v->_viewShowedGE = NewChannel(*v, "_viewShowedGE");
        v->_viewHidedGE = NewChannel(*v, "_viewHidedGE");
        v->_viewReadyGE = NewChannel(*v, "_viewReadyGE");
        // Not wired in this function, because its listener is the widget panel, which
        // BuildPlayerButtonArrowScreen creates only after this layer is returned.
        v->_showOKGE = NewChannel(*v, "_showOKGE");
        screen.metaViews.push_back(vObject);
    }
    auto* blue = meta.views[0];
    auto* red = meta.views[1];
    Wire(vm->_showBlueGE).To(blue, &V::ShowViewCallback);
    Wire(vm->_hideBlueGE).To(blue, &V::HideViewCallback);
    // The okay command has its own channel beside show and hide, so the view model can ask for it
    // without repeating the show command.
    Wire(vm->_showBlueOkayGE).To(blue, &V::ShowOkayCallback);
    Wire(vm->_showRedGE).To(red, &V::ShowViewCallback);
    Wire(vm->_hideRedGE).To(red, &V::HideViewCallback);
    Wire(vm->_showRedOkayGE).To(red, &V::ShowOkayCallback);
    Wire(blue->_viewReadyGE).To(vm, &VM::BlueMetaViewReadyCallback);
    Wire(red->_viewReadyGE).To(vm, &VM::RedMetaViewReadyCallback);
    Wire(blue->_viewShowedGE).To(vm, &VM::BlueButtonArrowShowedCallback);
    Wire(red->_viewShowedGE).To(vm, &VM::RedButtonArrowShowedCallback);
    Wire(blue->_viewHidedGE).To(vm, &VM::BlueButtonArrowHidedCallback);
    Wire(red->_viewHidedGE).To(vm, &VM::RedButtonArrowHidedCallback);
    return meta;
}

// Three colours share one view model, which holds five command channels for each, 15 in all: show,
// hide, star, star effect and reset. Each view adds six channels of its own. The wiring is the
// same for each colour, so it is written once and driven by a table.
ScoreStarsHolderMeta BuildScoreStarsHolderMeta(BuiltScreen& screen, const ScreenReadyChannels& ready) {
    using V = ScoreStarsHolderPopupMetaView;
    using VM = ScoreStarsHolderPopupViewModel;
    ScoreStarsHolderMeta meta;
    auto* vmObject = Child(screen.root, "ScoreStarsHolderMetaViewModel");
    meta.viewModel = vmObject->AddComponent<VM>();
    auto* vm = meta.viewModel;
    vm->_showHolderBlackGE = NewChannel(*vm, "_showHolderBlackGE");
    vm->_hideHolderBlackGE = NewChannel(*vm, "_hideHolderBlackGE");
    vm->_showHolderBlueGE = NewChannel(*vm, "_showHolderBlueGE");
    vm->_hideHolderBlueGE = NewChannel(*vm, "_hideHolderBlueGE");
    vm->_showHolderRedGE = NewChannel(*vm, "_showHolderRedGE");
    vm->_hideHolderRedGE = NewChannel(*vm, "_hideHolderRedGE");
    vm->_showBlackScoreStarGE = NewChannel(*vm, "_showBlackScoreStarGE");
    vm->_showBlueScoreStarGE = NewChannel(*vm, "_showBlueScoreStarGE");
    vm->_showRedScoreStarGE = NewChannel(*vm, "_showRedScoreStarGE");
    vm->_showBlackScoreStarEffectGE = NewChannel(*vm, "_showBlackScoreStarEffectGE");
    vm->_showBlueScoreStarEffectGE = NewChannel(*vm, "_showBlueScoreStarEffectGE");
    vm->_showRedScoreStarEffectGE = NewChannel(*vm, "_showRedScoreStarEffectGE");
    vm->_resetBlackGE = NewChannel(*vm, "_resetBlackGE");
    vm->_resetBlueGE = NewChannel(*vm, "_resetBlueGE");
    vm->_resetRedGE = NewChannel(*vm, "_resetRedGE");
    vm->_modelInitedGE = ready.scoreStarsHolder;
    screen.metaViewModels.push_back(vmObject);
    // This order fixes the index of each colour in meta.views, and the lanes table below must
    // follow it: 0 black, 1 blue, 2 red.
    static const char* kNames[3] = {"BlackScoreStarsHolderMetaView", "BlueScoreStarsHolderMetaView",
                                    "RedScoreStarsHolderMetaView"};
    for (int c = 0; c < 3; ++c) {
        auto* vObject = Child(screen.root, kNames[c]);
        auto* v = meta.views[c] = vObject->AddComponent<V>();
        v->_viewShowedGE = NewChannel(*v, "_viewShowedGE");
        v->_viewHidedGE = NewChannel(*v, "_viewHidedGE");
        v->_scoreShowedGE = NewChannel(*v, "_scoreShowedGE");
        v->_scoreEffectShowedGE = NewChannel(*v, "_scoreEffectShowedGE");
        // The view model does not listen to this one. The other five view channels are wired back
        // to it in the last loop.
        v->_resetHolderGE = NewChannel(*v, "_resetHolderGE");
        v->_viewReadyGE = NewChannel(*v, "_viewReadyGE");
        screen.metaViews.push_back(vObject);
    }
    // Per colour: the model's commands into that colour's meta view, and its
    // events back into the colour's forwarders.
    struct Lane {
        // A plain pointer that owns nothing; the lane lasts only as long as this function.
        V* view;
        // These are copies of the view model's pointers, taken when the table is built, so the
        // view model's channels must be filled before that. A channel assigned afterwards would
        // not reach the lane.
        std::shared_ptr<Core::Events::GameEvent> show, hide, star, effect, reset;
        // Pointers to member functions let one loop bind a different handler for each colour. The
        // view's own channels need no entry here, since the loop reads them through view.
        void (VM::*ready)();
        void (VM::*holderShowed)();
        void (VM::*holderHided)();
        void (VM::*starShowed)();
        void (VM::*effectShowed)();
    };
    // Entries are matched by position, and neighbours such as show and hide, or starShowed and
    // effectShowed, have the same type, so a swapped pair would still compile and cross the wires.
    // Keep each row in the order of the struct's fields and in one colour: the second row, for
    // instance, pairs views[1] with blue channels and blue handlers.
    const Lane lanes[3] = {
        {meta.views[0], vm->_showHolderBlackGE, vm->_hideHolderBlackGE, vm->_showBlackScoreStarGE,
         vm->_showBlackScoreStarEffectGE, vm->_resetBlackGE, &VM::BlackMetaViewReadyCallback,
         &VM::BlackHolderShowedCallback, &VM::BlackHolderHidedCallback, &VM::BlackScoreStarShowedCallback,
         &VM::BlackScoreStarEffectShowedCallback},
        {meta.views[1], vm->_showHolderBlueGE, vm->_hideHolderBlueGE, vm->_showBlueScoreStarGE,
         vm->_showBlueScoreStarEffectGE, vm->_resetBlueGE, &VM::BlueMetaViewReadyCallback,
         &VM::BlueHolderShowedCallback, &VM::BlueHolderHidedCallback, &VM::BlueScoreStarShowedCallback,
         &VM::BlueScoreStarEffectShowedCallback},
        {meta.views[2], vm->_showHolderRedGE, vm->_hideHolderRedGE, vm->_showRedScoreStarGE,
         vm->_showRedScoreStarEffectGE, vm->_resetRedGE, &VM::RedMetaViewReadyCallback, &VM::RedHolderShowedCallback,
         &VM::RedHolderHidedCallback, &VM::RedScoreStarShowedCallback, &VM::RedScoreStarEffectShowedCallback},
    };
    // Ten wires for each lane, 30 in all: five commands down to the view, then five events back.
    // In the blue lane, _showBlueScoreStarGE leads to ShowScoreStarCallback on views[1], and that
    // view's _scoreShowedGE leads back to BlueScoreStarShowedCallback.
    for (const auto& lane : lanes) {
        Wire(lane.show).To(lane.view, &V::ShowViewCallback);
        Wire(lane.hide).To(lane.view, &V::HideViewCallback);
        Wire(lane.star).To(lane.view, &V::ShowScoreStarCallback);
        Wire(lane.effect).To(lane.view, &V::ShowScoreStarEffectCallback);
        Wire(lane.reset).To(lane.view, &V::ResetHolder);
        Wire(lane.view->_viewReadyGE).To(vm, lane.ready);
        Wire(lane.view->_viewShowedGE).To(vm, lane.holderShowed);
        Wire(lane.view->_viewHidedGE).To(vm, lane.holderHided);
        Wire(lane.view->_scoreShowedGE).To(vm, lane.starShowed);
        Wire(lane.view->_scoreEffectShowedGE).To(vm, lane.effectShowed);
    }
    return meta;
}

}  // namespace UI::MetaMVVM::Authoring
