// The arena layers of a scene: the widget layer (MapViewModel, MapView) and
// the meta layer (MapMetaView, MapMetaViewModel), wired to each other, plus
// the arena templates and storages they need.
#pragma once
#include <memory>

#include "arenas/MetaMVVM/Model/MapModel.h"
#include "engine/core/Scene.h"
#include "arenas/MVVM/View/MapView.h"
#include "arenas/MVVM/ViewModel/MapViewModel.h"
#include "arenas/MetaMVVM/View/MapMetaView.h"
#include "arenas/MetaMVVM/ViewModel/MapMetaViewModel.h"
#include "arenas/Authoring/ArenaCatalog.h"

namespace Scenes {

struct ArenaLayers {
    Map::MVVM::ViewModel::MapViewModel* viewModel = nullptr;
    Map::MVVM::View::MapView* view = nullptr;
    Map::MetaMVVM::View::MapMetaView* metaView = nullptr;
    Map::MetaMVVM::ViewModel::MapMetaViewModel* metaViewModel = nullptr;
    // Announces the arena meta model to the round set-up.
    std::shared_ptr<ScriptableObjects::Events::GenericMapMetaModelT0GameEvent> metaModelInitedGE;
    std::shared_ptr<Map::MapStorage> storage;

    // Loads the arena definitions and registers their templates, the arena
    // storage and the wrestlers' spawn storage (once per process).
    static const Map::ArenaCatalog& Catalog();
    static ArenaLayers Build(Engine::Scene& scene, Engine::SceneObject* parent = nullptr);
};

}  // namespace Scenes
