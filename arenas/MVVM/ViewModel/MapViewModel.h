// The arena widget view model: creates the widget model when it starts and
// turns its commands into the spawn and destroy channels MapView hears.
#pragma once
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"
#include "foundation/Events/GameEvent.h"
#include "arenas/MVVM/Model/MapModel.h"

namespace Map::MVVM::ViewModel {

class MapViewModel : public Engine::Component {
public:
    // Authored.
    std::shared_ptr<ScriptableObjects::Events::GenericMapDataT0GameEvent> _spawnGE;
    std::shared_ptr<Core::Events::GameEvent> _destroyGE;
    std::shared_ptr<ScriptableObjects::Events::GenericMapModelT0GameEvent> _modelInitedGE;

    void Start() override;

    const std::shared_ptr<Model::MapModel>& CurrentModel() const { return _model; }

private:
    void spawn(Map::MapData data);
    void destroy();

    std::shared_ptr<Model::MapModel> _model;
    // Its commands reach this view model until it is destroyed.
    Engine::Subscriptions _commandSubscriptions;
};

}  // namespace Map::MVVM::ViewModel
