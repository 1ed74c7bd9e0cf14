/*
 * Builds the fixed part of the wrestlers' machinery, the meta view, the meta view model and the
 * pair view model, and joins them by channels. Commands run from the meta view model to the meta
 * view, and the pair view model raises those meant for the pair itself; scores travel the other
 * way. The wrestlers are not made here: they come with a spawn command, so what passes between
 * them and these objects uses channels found by asset path. The fields are filled before the
 * wiring, because Wire() takes each channel from its field.
 */
#include "scenes/WrestlerLayers.h"

#include "engine/core/Assets.h"
#include "foundation/Events/PrivateChannel.h"
#include "scenes/ArenaLayers.h"
#include "scenes/AssetPaths.h"
#include "scenes/CharsTemplates.h"
#include "foundation/Events/Wire.h"
#include "wrestlers/MVVM/Model/ICharsModel.h"
#include "wrestlers/MetaMVVM/Model/ICharsModel.h"

namespace Scenes {

using Core::Events::Wire;

using Chars::MetaMVVM::View::CharsMetaView;
using Chars::MetaMVVM::ViewModel::CharsMetaViewModel;
using Chars::MVVM::ViewModel::CharsViewModel;
using Core::Events::GameEvent;
using Core::Events::GenericBoolT0GameEvent;

//   Raised by           Channel                              Heard by
//   CharsViewModel      _modelInitedGE (pair model)          CharsMetaView.OnModelInitedCallback
//   CharsMetaView       _viewReadyGE                         CharsMetaViewModel.MetaViewReadyCallback
//   CharsMetaViewModel  _spawnGE (isBot)                     CharsMetaView.SpawnCallback
//   CharsMetaViewModel  _releaseGE / _destroyGE              CharsMetaView.ReleaseCallback / DestroyCallback
//   CharsMetaViewModel  _botActiveGE (active)                CharsMetaView.BotActiveCallback
//   CharsMetaViewModel  _leftPressedGE / _rightPressedGE     CharsMetaView.LeftPressedCallback / RightPressedCallback
//   CharsMetaViewModel  _leftReleasedGE / _rightReleasedGE   CharsMetaView.LeftReleasedCallback / RightReleasedCallback
//   CharsMetaViewModel  _lockCharsGE / _unlockCharsGE        CharsMetaView.LockCharsCallback / UnlockCharsCallback
//   CharsMetaView       _blackScoresGE / _blueScoresGE / _redScoresGE
//                                                            CharsMetaViewModel.BlackScoresCallback / Blue... / Red...
//   CharsView (pair)    _passGOGE (pair root)                CharsViewModel.CharsObjectCallback
//   CharsView (pair)    _leftScoresGE / _rightScoresGE       CharsViewModel.LeftCharScoresCallback / Right...
//   CharsMetaViewModel  _modelInitedGE (meta model)          the match flow (metaModelInitedGE)
// The pair-wide commands of CharsViewModel are heard inside the pair
// templates (CharsTemplates).
WrestlerLayers WrestlerLayers::Build(Engine::Scene& scene, Engine::SceneObject* parent) {
    // The returned catalog is not used, so the call counts only for what it does on the way, ahead
    // of the template registration.
    ArenaLayers::Catalog();
    CharsTemplates::Register();
    auto& db = Engine::AssetDatabase::Instance();
    WrestlerLayers layers;

    Engine::SceneObject* root = scene.CreateObject("Chars", parent);
    // The meta view comes first: it must be listening when the pair view
    // model announces its model on being enabled.
    auto* metaView = layers.metaView = scene.CreateObject("CharsMetaView", root)->AddComponent<CharsMetaView>();
    auto* metaVm = layers.metaViewModel =
        scene.CreateObject("CharsMetaViewModel", root)->AddComponent<CharsMetaViewModel>();
    auto* vm = layers.viewModel = scene.CreateObject("CharsViewModel", root)->AddComponent<CharsViewModel>();

    // Whoever asks the database for the same path gets the same channel. That is how a pair
    // spawned later can hear these commands without knowing this view model.
    vm->_startupCharViewsGE = db.GetOrCreate<GameEvent>(AssetPaths::kStartupCharViewsGE);
    vm->_releaseCharsGE = db.GetOrCreate<GameEvent>(AssetPaths::kReleaseCharsGE);
    vm->_openLeftCharLegGE = db.GetOrCreate<GameEvent>(AssetPaths::kOpenLeftCharLegGE);
    vm->_closeLeftCharLegGE = db.GetOrCreate<GameEvent>(AssetPaths::kCloseLeftCharLegGE);
    vm->_openRightCharLegGE = db.GetOrCreate<GameEvent>(AssetPaths::kOpenRightCharLegGE);
    vm->_closeRightCharLegGE = db.GetOrCreate<GameEvent>(AssetPaths::kCloseRightCharLegGE);
    vm->_lockCharsGE = db.GetOrCreate<GameEvent>(AssetPaths::kLockCharsGE);
    vm->_unlockCharsGE = db.GetOrCreate<GameEvent>(AssetPaths::kUnlockCharsGE);
    // A private channel belongs to the component it is made for. It will do here because both ends
    // are at hand in this function and nobody has to look it up by path.
    vm->_modelInitedGE = Core::Events::PrivateChannel<ScriptableObjects::Events::GenericCharsModelT0GameEvent>(
        *vm, "_modelInitedGE");

    metaView->_viewReadyGE = Core::Events::PrivateChannel<GameEvent>(*metaView, "_viewReadyGE");
    // One channel per colour, while the pair reports by side (left or right, wired at the end).
    // The step from side to colour therefore lies between the pair view model and these channels.
    metaView->_blackScoresGE = Core::Events::PrivateChannel<GameEvent>(*metaView, "_blackScoresGE");
    metaView->_blueScoresGE = Core::Events::PrivateChannel<GameEvent>(*metaView, "_blueScoresGE");
    metaView->_redScoresGE = Core::Events::PrivateChannel<GameEvent>(*metaView, "_redScoresGE");
    // Also handed out through `layers`, so that the scene's driver can set the arena before it
    // asks for a spawn; SandboxDirector does so in run().
    layers.activeMapIndex = db.GetOrCreate<Core::Variables::IntVariable>(AssetPaths::kActiveMapIndex);
    // As long as UseConstant is on, the variable given on the next line would not be the one in
    // use.
    metaView->_activeMapIndex.UseConstant = false;
    metaView->_activeMapIndex.Variable = layers.activeMapIndex;
    // Get and not GetOrCreate: the storage is content that must already be in the database, as an
    // empty one made here would hold no wrestlers.
    metaView->_spawnStorage = db.Get<Chars::CharStorage>(AssetPaths::kCharStorage);

    // The channel's type fixes its payload: the spawn and bot-active channels carry a bool for
    // their callbacks, the plain GameEvent ones carry nothing.
    metaVm->_spawnGE = Core::Events::PrivateChannel<GenericBoolT0GameEvent>(*metaVm, "_spawnGE");
    metaVm->_releaseGE = Core::Events::PrivateChannel<GameEvent>(*metaVm, "_releaseGE");
    metaVm->_destroyGE = Core::Events::PrivateChannel<GameEvent>(*metaVm, "_destroyGE");
    metaVm->_leftPressedGE = Core::Events::PrivateChannel<GameEvent>(*metaVm, "_leftPressedGE");
    metaVm->_leftReleasedGE = Core::Events::PrivateChannel<GameEvent>(*metaVm, "_leftReleasedGE");
    metaVm->_rightPressedGE = Core::Events::PrivateChannel<GameEvent>(*metaVm, "_rightPressedGE");
    metaVm->_rightReleasedGE = Core::Events::PrivateChannel<GameEvent>(*metaVm, "_rightReleasedGE");
    metaVm->_botActiveGE = Core::Events::PrivateChannel<GenericBoolT0GameEvent>(*metaVm, "_botActiveGE");
    metaVm->_lockCharsGE = Core::Events::PrivateChannel<GameEvent>(*metaVm, "_lockCharsGE");
    metaVm->_unlockCharsGE = Core::Events::PrivateChannel<GameEvent>(*metaVm, "_unlockCharsGE");
    metaVm->_modelInitedGE = Core::Events::PrivateChannel<ScriptableObjects::Events::GenericCharsMetaModelT0GameEvent>(
        *metaVm, "_modelInitedGE");
    // The same channel object, not a second one, so a listener the caller wires to it after Build
    // hears what the meta view model raises.
    layers.metaModelInitedGE = metaVm->_modelInitedGE;

    // This wire and the next carry the start-up: the pair view model announces its model to the
    // meta view, the meta view reports ready to the meta view model, and that one announces the
    // meta model on metaModelInitedGE. If either is missing, a director waiting for the meta model
    // never starts.
    Wire(vm->_modelInitedGE).To(metaView, &CharsMetaView::OnModelInitedCallback);
    Wire(metaView->_viewReadyGE).To(metaVm, &CharsMetaViewModel::MetaViewReadyCallback);
    // From here to the unlock wire, each command of the meta view model goes to the one meta view
    // callback that carries it out.
    Wire(metaVm->_spawnGE).To(metaView, &CharsMetaView::SpawnCallback);
    Wire(metaVm->_releaseGE).To(metaView, &CharsMetaView::ReleaseCallback);
    Wire(metaVm->_destroyGE).To(metaView, &CharsMetaView::DestroyCallback);
    Wire(metaVm->_botActiveGE).To(metaView, &CharsMetaView::BotActiveCallback);
    Wire(metaVm->_leftPressedGE).To(metaView, &CharsMetaView::LeftPressedCallback);
    Wire(metaVm->_rightPressedGE).To(metaView, &CharsMetaView::RightPressedCallback);
    Wire(metaVm->_leftReleasedGE).To(metaView, &CharsMetaView::LeftReleasedCallback);
    Wire(metaVm->_rightReleasedGE).To(metaView, &CharsMetaView::RightReleasedCallback);
    Wire(metaVm->_lockCharsGE).To(metaView, &CharsMetaView::LockCharsCallback);
    Wire(metaVm->_unlockCharsGE).To(metaView, &CharsMetaView::UnlockCharsCallback);
    // Scores come back up here, by colour. In the sandbox they end in SandboxDirector::scores(),
    // which listens to the meta model.
    Wire(metaView->_blackScoresGE).To(metaVm, &CharsMetaViewModel::BlackScoresCallback);
    Wire(metaView->_blueScoresGE).To(metaVm, &CharsMetaViewModel::BlueScoresCallback);
    Wire(metaView->_redScoresGE).To(metaVm, &CharsMetaViewModel::RedScoresCallback);
    // Each new pair passes its root object through this channel. The listener sits on the view
    // model, which stays while pairs come and go, so it needs no new wiring for a new round.
    Wire(db.GetOrCreate<Core::Events::SceneObjectGameEvent>(AssetPaths::kPassCharsGE))
        .To(vm, &CharsViewModel::CharsObjectCallback);
    // Found by path for the same reason: the pair that raises these does not exist yet.
    Wire(db.GetOrCreate<GameEvent>(AssetPaths::kLeftScoresGE)).To(vm, &CharsViewModel::LeftCharScoresCallback);
    Wire(db.GetOrCreate<GameEvent>(AssetPaths::kRightScoresGE)).To(vm, &CharsViewModel::RightCharScoresCallback);
    return layers;
}

}  // namespace Scenes
