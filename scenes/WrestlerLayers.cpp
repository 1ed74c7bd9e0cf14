#include "scenes/WrestlerLayers.h"

#include "engine/core/Assets.h"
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

    vm->_startupCharViewsGE = db.GetOrCreate<GameEvent>(AssetPaths::kStartupCharViewsGE);
    vm->_releaseCharsGE = db.GetOrCreate<GameEvent>(AssetPaths::kReleaseCharsGE);
    vm->_openLeftCharLegGE = db.GetOrCreate<GameEvent>(AssetPaths::kOpenLeftCharLegGE);
    vm->_closeLeftCharLegGE = db.GetOrCreate<GameEvent>(AssetPaths::kCloseLeftCharLegGE);
    vm->_openRightCharLegGE = db.GetOrCreate<GameEvent>(AssetPaths::kOpenRightCharLegGE);
    vm->_closeRightCharLegGE = db.GetOrCreate<GameEvent>(AssetPaths::kCloseRightCharLegGE);
    vm->_lockCharsGE = db.GetOrCreate<GameEvent>(AssetPaths::kLockCharsGE);
    vm->_unlockCharsGE = db.GetOrCreate<GameEvent>(AssetPaths::kUnlockCharsGE);
    vm->_modelInitedGE = std::make_shared<ScriptableObjects::Events::GenericCharsModelT0GameEvent>();

    metaView->_viewReadyGE = std::make_shared<GameEvent>();
    metaView->_blackScoresGE = std::make_shared<GameEvent>();
    metaView->_blueScoresGE = std::make_shared<GameEvent>();
    metaView->_redScoresGE = std::make_shared<GameEvent>();
    layers.activeMapIndex = db.GetOrCreate<Core::Variables::IntVariable>(AssetPaths::kActiveMapIndex);
    metaView->_activeMapIndex.UseConstant = false;
    metaView->_activeMapIndex.Variable = layers.activeMapIndex;
    metaView->_spawnStorage = db.Get<Chars::CharStorage>(AssetPaths::kCharStorage);

    metaVm->_spawnGE = std::make_shared<GenericBoolT0GameEvent>();
    metaVm->_releaseGE = std::make_shared<GameEvent>();
    metaVm->_destroyGE = std::make_shared<GameEvent>();
    metaVm->_leftPressedGE = std::make_shared<GameEvent>();
    metaVm->_leftReleasedGE = std::make_shared<GameEvent>();
    metaVm->_rightPressedGE = std::make_shared<GameEvent>();
    metaVm->_rightReleasedGE = std::make_shared<GameEvent>();
    metaVm->_botActiveGE = std::make_shared<GenericBoolT0GameEvent>();
    metaVm->_lockCharsGE = std::make_shared<GameEvent>();
    metaVm->_unlockCharsGE = std::make_shared<GameEvent>();
    metaVm->_modelInitedGE = std::make_shared<ScriptableObjects::Events::GenericCharsMetaModelT0GameEvent>();
    layers.metaModelInitedGE = metaVm->_modelInitedGE;

    Wire(vm->_modelInitedGE).To(metaView, &CharsMetaView::OnModelInitedCallback);
    Wire(metaView->_viewReadyGE).To(metaVm, &CharsMetaViewModel::MetaViewReadyCallback);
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
    Wire(metaView->_blackScoresGE).To(metaVm, &CharsMetaViewModel::BlackScoresCallback);
    Wire(metaView->_blueScoresGE).To(metaVm, &CharsMetaViewModel::BlueScoresCallback);
    Wire(metaView->_redScoresGE).To(metaVm, &CharsMetaViewModel::RedScoresCallback);
    Wire(db.GetOrCreate<Core::Events::SceneObjectGameEvent>(AssetPaths::kPassCharsGE))
        .To(vm, &CharsViewModel::CharsObjectCallback);
    Wire(db.GetOrCreate<GameEvent>(AssetPaths::kLeftScoresGE)).To(vm, &CharsViewModel::LeftCharScoresCallback);
    Wire(db.GetOrCreate<GameEvent>(AssetPaths::kRightScoresGE)).To(vm, &CharsViewModel::RightCharScoresCallback);
    return layers;
}

}  // namespace Scenes
