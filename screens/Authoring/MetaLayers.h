// The meta half of every screen: its meta view(s) and meta view model on
// objects under the screen's root, their channels, and the wiring between
// them. The screen builders (ScreenBuilders.h) add the authored widget half
// and wire its widget models into these meta views.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "screens/Authoring/ScreenReadyChannels.h"
#include "foundation/Events/PrivateChannel.h"
#include "foundation/Events/Wire.h"
#include "screens/View/GamePlay/PlayerButtonArrowPopupMetaView.h"
#include "screens/View/GamePlay/PlayerButtonPopupMetaView.h"
#include "screens/View/GamePlay/ScoreStarsHolderPopupMetaView.h"
#include "screens/View/PausePopupMetaView.h"
#include "screens/ViewModel/GamePlay/PlayerButtonArrowPopupViewModel.h"
#include "screens/ViewModel/GamePlay/PlayerButtonPopupViewModel.h"
#include "screens/ViewModel/GamePlay/ScoreStarsHolderPopupViewModel.h"
#include "screens/ViewModel/PausePopupViewModel.h"
#include "ui/MVVM/Model/IButtonModel.h"
#include "ui/MVVM/Model/IShowHideModel.h"

namespace UI::MetaMVVM::Authoring {

using Core::Events::Wire;

// The objects of one screen by layer, in the order a screen group lists them.
struct BuiltScreen {
    Engine::SceneObject* root = nullptr;
    std::vector<Engine::SceneObject*> views, metaViews, viewModels, metaViewModels;
};

// The channels one screen makes for itself, named "<owner's object>/<field>"
// in the raise trace (foundation/Events/PrivateChannel.h).
inline std::shared_ptr<Core::Events::GameEvent> NewChannel(const Engine::Component& owner, const char* field) {
    return Core::Events::PrivateChannel(owner, field);
}
inline std::shared_ptr<ScriptableObjects::Events::GenericShowHideModelT0GameEvent> NewShowHideModelChannel(
    const Engine::Component& owner, const char* field) {
    return Core::Events::PrivateChannel<ScriptableObjects::Events::GenericShowHideModelT0GameEvent>(owner, field);
}
inline std::shared_ptr<ScriptableObjects::Events::GenericClickableModelT0GameEvent> NewButtonModelChannel(
    const Engine::Component& owner, const char* field) {
    return Core::Events::PrivateChannel<ScriptableObjects::Events::GenericClickableModelT0GameEvent>(owner, field);
}
// The root of one screen, filling its parent; the meta half goes first under
// it, so its listeners are on before the widget view models announce.
inline BuiltScreen NewScreen(Engine::SceneObject* parent, const std::string& name) {
    BuiltScreen screen;
    screen.root = parent->GetScene().CreateObject(name, parent);
    return screen;
}
inline Engine::SceneObject* Child(Engine::SceneObject* parent, const std::string& name) {
    return parent->GetScene().CreateObject(name, parent);
}

// Records a widget's panel and view model objects in the screen's layer lists.
template <class Panel, class VM>
void AddWidget(BuiltScreen& screen, Panel* panel, VM* viewModel) {
    screen.views.push_back(&panel->Object());
    screen.viewModels.push_back(&viewModel->Object());
}

template <class MV, class MVM>
struct MetaPair {
    MV* view = nullptr;
    MVM* viewModel = nullptr;
};

// A screen with one meta view of the ShowHideMetaView shape and one meta view
// model with _showGE, _hideGE and ShowedCallback/HidedCallback forwarders.
template <class MV, class MVM, class ReadyChannel>
MetaPair<MV, MVM> BuildSingleMeta(BuiltScreen& screen, const std::string& name,
                                  const std::shared_ptr<ReadyChannel>& readyChannel,
                                  std::shared_ptr<ReadyChannel> MVM::*readyField) {
    auto* vmObject = Child(screen.root, name + "MetaViewModel");
    auto* vObject = Child(screen.root, name + "MetaView");
    MetaPair<MV, MVM> meta{vObject->AddComponent<MV>(), vmObject->AddComponent<MVM>()};
    meta.viewModel->_showGE = NewChannel(*meta.viewModel, "_showGE");
    meta.viewModel->_hideGE = NewChannel(*meta.viewModel, "_hideGE");
    meta.viewModel->*readyField = readyChannel;
    meta.view->_viewShowedGE = NewChannel(*meta.view, "_viewShowedGE");
    meta.view->_viewHidedGE = NewChannel(*meta.view, "_viewHidedGE");
    meta.view->_viewReadyGE = NewChannel(*meta.view, "_viewReadyGE");
    Wire(meta.viewModel->_showGE).To(meta.view, &MV::ShowViewCallback);
    Wire(meta.viewModel->_hideGE).To(meta.view, &MV::HideViewCallback);
    Wire(meta.view->_viewReadyGE).To(meta.viewModel, &MVM::MetaViewReadyCallback);
    Wire(meta.view->_viewShowedGE).To(meta.viewModel, &MVM::ShowedCallback);
    Wire(meta.view->_viewHidedGE).To(meta.viewModel, &MVM::HidedCallback);
    screen.metaViewModels.push_back(vmObject);
    screen.metaViews.push_back(vObject);
    return meta;
}

// A colour-multiplexed screen: one meta view with three machines.
template <class MV, class MVM, class ReadyChannel>
MetaPair<MV, MVM> BuildColourMeta(BuiltScreen& screen, const std::string& name,
                                  const std::shared_ptr<ReadyChannel>& readyChannel) {
    auto* vmObject = Child(screen.root, name + "MetaViewModel");
    auto* vObject = Child(screen.root, name + "MetaView");
    MetaPair<MV, MVM> meta{vObject->AddComponent<MV>(), vmObject->AddComponent<MVM>()};
    auto* vm = meta.viewModel;
    auto* v = meta.view;
    vm->_showBlackGE = NewChannel(*vm, "_showBlackGE");
    vm->_hideBlackGE = NewChannel(*vm, "_hideBlackGE");
    vm->_showBlueGE = NewChannel(*vm, "_showBlueGE");
    vm->_hideBlueGE = NewChannel(*vm, "_hideBlueGE");
    vm->_showRedGE = NewChannel(*vm, "_showRedGE");
    vm->_hideRedGE = NewChannel(*vm, "_hideRedGE");
    v->_blackViewShowedGE = NewChannel(*v, "_blackViewShowedGE");
    v->_blueViewShowedGE = NewChannel(*v, "_blueViewShowedGE");
    v->_redViewShowedGE = NewChannel(*v, "_redViewShowedGE");
    v->_blackViewHidedGE = NewChannel(*v, "_blackViewHidedGE");
    v->_blueViewHidedGE = NewChannel(*v, "_blueViewHidedGE");
    v->_redViewHidedGE = NewChannel(*v, "_redViewHidedGE");
    v->_viewReadyGE = NewChannel(*v, "_viewReadyGE");
    vm->_modelInitedGE = readyChannel;
    Wire(vm->_showBlackGE).To(v, &MV::ShowBlackViewCallback);
    Wire(vm->_showBlueGE).To(v, &MV::ShowBlueViewCallback);
    Wire(vm->_showRedGE).To(v, &MV::ShowRedViewCallback);
    Wire(vm->_hideBlackGE).To(v, &MV::HideBlackViewCallback);
    Wire(vm->_hideBlueGE).To(v, &MV::HideBlueViewCallback);
    Wire(vm->_hideRedGE).To(v, &MV::HideRedViewCallback);
    Wire(v->_viewReadyGE).To(vm, &MVM::MetaViewReadyCallback);
    Wire(v->_blackViewShowedGE).To(vm, &MVM::BlackShowedCallback);
    Wire(v->_blueViewShowedGE).To(vm, &MVM::BlueShowedCallback);
    Wire(v->_redViewShowedGE).To(vm, &MVM::RedShowedCallback);
    Wire(v->_blackViewHidedGE).To(vm, &MVM::BlackHidedCallback);
    Wire(v->_blueViewHidedGE).To(vm, &MVM::BlueHidedCallback);
    Wire(v->_redViewHidedGE).To(vm, &MVM::RedHidedCallback);
    screen.metaViewModels.push_back(vmObject);
    screen.metaViews.push_back(vObject);
    return meta;
}

// The pause popup's meta layer (its own names for everything).
MetaPair<PausePopupMetaView, ViewModel::PausePopupViewModel> BuildPauseMeta(BuiltScreen& screen,
                                                                           const ScreenReadyChannels& ready);

// Instance-multiplexed screens: one meta view per player (Blue, Red) or per
// colour (Black, Blue, Red), one meta view model.
struct PlayerButtonMeta {
    std::array<View::GamePlay::PlayerButtonPopupMetaView*, 2> views{};  // Blue, Red
    ViewModel::GamePlay::PlayerButtonPopupViewModel* viewModel = nullptr;
};
PlayerButtonMeta BuildPlayerButtonMeta(BuiltScreen& screen, const ScreenReadyChannels& ready);

struct PlayerButtonArrowMeta {
    std::array<View::GamePlay::PlayerButtonArrowPopupMetaView*, 2> views{};  // Blue, Red
    ViewModel::GamePlay::PlayerButtonArrowPopupViewModel* viewModel = nullptr;
};
PlayerButtonArrowMeta BuildPlayerButtonArrowMeta(BuiltScreen& screen, const ScreenReadyChannels& ready);

struct ScoreStarsHolderMeta {
    std::array<View::GamePlay::ScoreStarsHolderPopupMetaView*, 3> views{};  // Black, Blue, Red
    ViewModel::GamePlay::ScoreStarsHolderPopupViewModel* viewModel = nullptr;
};
ScoreStarsHolderMeta BuildScoreStarsHolderMeta(BuiltScreen& screen, const ScreenReadyChannels& ready);

}  // namespace UI::MetaMVVM::Authoring
