/*
 * Prepares the arena data a scene needs, then builds four components that talk only through event
 * channels. The catalog lives in a function-level static, while the templates and storages made
 * from it live in the asset database, so the two can get out of step and are compared on each
 * call. Build relies on that check, creates the objects, gives them channels and storage, and
 * connects listeners last.
 */
#include "scenes/ArenaLayers.h"

#include "arenas/MVVM/Model/MapModel.h"
#include "arenas/MetaMVVM/Model/MapModel.h"
#include "engine/core/Assets.h"
#include "arenas/Authoring/ArenaBuilder.h"
#include "foundation/Events/PrivateChannel.h"
#include "scenes/AssetPaths.h"
#include "foundation/Events/Wire.h"
#include "wrestlers/CharStorage.h"

namespace Scenes {

using Core::Events::Wire;

using namespace Map;

// The catalog is loaded on the first call only, but the database checks run every time. For
// example, if only the spawn storage has gone, the templates and map storage stay and just that
// one is rebuilt. The catalog must hold at least one arena, because the first one's address stands
// for all templates.
const ArenaCatalog& ArenaLayers::Catalog() {
    static const ArenaCatalog catalog = ArenaCatalog::Load();
    auto& db = Engine::AssetDatabase::Instance();
    // Tests may clear the database: register again whatever is missing.
    if (!db.HasTemplate(catalog.arenas.front().address)) ArenaBuilder::RegisterTemplates(catalog);
    if (!db.Has(AssetPaths::kMapStorage)) db.Register(AssetPaths::kMapStorage, ArenaBuilder::MakeMapStorage(catalog));
    if (!db.Has(AssetPaths::kCharStorage)) {
        auto chars = std::make_shared<Chars::CharStorage>();
        chars->SpawnPositions = ArenaBuilder::CharsPositions(catalog);
        db.Register(AssetPaths::kCharStorage, chars);
    }
    return catalog;
}

//   Raised by         Channel              Heard by
//   MapViewModel      _modelInitedGE       MapMetaView.OnMapModelInitedCallback
//   MapMetaView       _viewReadyGE         MapMetaViewModel.MetaViewReadyCallback
//   MapMetaViewModel  _spawnGE (index)     MapMetaView.SpawnMapCallback
//   MapMetaViewModel  _destroyGE           MapMetaView.DestroyMapCallback
//   MapViewModel      _spawnGE (MapData)   MapView.SpawnCallback
//   MapViewModel      _destroyGE           MapView.DestroyMapCallback
//   MapMetaViewModel  _modelInitedGE       the round set-up (metaModelInitedGE)
ArenaLayers ArenaLayers::Build(Engine::Scene& scene, Engine::SceneObject* parent) {
    // Called for its side effect: the map storage must be registered before it is fetched below.
    Catalog();
    auto& db = Engine::AssetDatabase::Instance();
    ArenaLayers layers;
    layers.storage = db.Get<MapStorage>(AssetPaths::kMapStorage);

    Engine::SceneObject* root = scene.CreateObject("Map", parent);
    // The struct keeps plain pointers to these components and does not own them, so they must not
    // be used once their objects are gone.
    layers.viewModel = scene.CreateObject("MapViewModel", root)->AddComponent<MVVM::ViewModel::MapViewModel>();
    layers.view = scene.CreateObject("MapView", root)->AddComponent<MVVM::View::MapView>();
    layers.metaView = scene.CreateObject("MapMetaView", root)->AddComponent<MetaMVVM::View::MapMetaView>();
    layers.metaViewModel =
        scene.CreateObject("MapMetaViewModel", root)->AddComponent<MetaMVVM::ViewModel::MapMetaViewModel>();

    auto* vm = layers.viewModel;
    auto* view = layers.view;
    auto* metaView = layers.metaView;
    auto* metaVm = layers.metaViewModel;
    vm->_spawnGE = Core::Events::PrivateChannel<ScriptableObjects::Events::GenericMapDataT0GameEvent>(*vm, "_spawnGE");
    vm->_destroyGE = Core::Events::PrivateChannel(*vm, "_destroyGE");
    vm->_modelInitedGE = Core::Events::PrivateChannel<ScriptableObjects::Events::GenericMapModelT0GameEvent>(
        *vm, "_modelInitedGE");
    view->_mapDB = layers.storage;
    // Arenas that leave the screen are switched off, not destroyed, which is why the camera
    // backdrop tests whether its arena is still active.
    view->_keepEveryArena = true;
    metaView->_mapDB = layers.storage;
    metaView->_viewReadyGE = Core::Events::PrivateChannel(*metaView, "_viewReadyGE");
    metaVm->_spawnGE = Core::Events::PrivateChannel<Core::Events::GenericIntT0GameEvent>(*metaVm, "_spawnGE");
    metaVm->_destroyGE = Core::Events::PrivateChannel(*metaVm, "_destroyGE");
    metaVm->_modelInitedGE = Core::Events::PrivateChannel<ScriptableObjects::Events::GenericMapMetaModelT0GameEvent>(
        *metaVm, "_modelInitedGE");
    // The one channel of the seven with no listener wired here; the caller subscribes through this
    // shared pointer.
    layers.metaModelInitedGE = metaVm->_modelInitedGE;

    // Wiring comes after every channel is assigned: a channel put into a field later would have
    // none of these listeners.
    Wire(vm->_modelInitedGE).To(metaView, &MetaMVVM::View::MapMetaView::OnMapModelInitedCallback);
    Wire(metaView->_viewReadyGE).To(metaVm, &MetaMVVM::ViewModel::MapMetaViewModel::MetaViewReadyCallback);
    Wire(metaVm->_spawnGE).To(metaView, &MetaMVVM::View::MapMetaView::SpawnMapCallback);
    Wire(metaVm->_destroyGE).To(metaView, &MetaMVVM::View::MapMetaView::DestroyMapCallback);
    Wire(vm->_spawnGE).To(view, &MVVM::View::MapView::SpawnCallback);
    Wire(vm->_destroyGE).To(view, &MVVM::View::MapView::DestroyMapCallback);
    return layers;
}

}  // namespace Scenes
