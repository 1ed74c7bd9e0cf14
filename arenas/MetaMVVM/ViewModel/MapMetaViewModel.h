// Creates the arena meta model once the meta view is ready and turns its
// commands into the spawn (index) and destroy channels.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"
#include "engine/core/Task.h"
#include "foundation/Events/Channels.h"
#include "foundation/Events/GameEvent.h"
#include "arenas/MetaMVVM/Model/MapModel.h"

namespace Map::MetaMVVM::ViewModel {

class MapMetaViewModel : public Engine::Component {
public:
    // Authored.
    std::shared_ptr<Core::Events::GenericIntT0GameEvent> _spawnGE;
    std::shared_ptr<Core::Events::GameEvent> _destroyGE;
    std::shared_ptr<ScriptableObjects::Events::GenericMapMetaModelT0GameEvent> _modelInitedGE;

    // Once enabled: a new meta model, announced on _modelInitedGE.
    void MetaViewReadyCallback();

    const std::shared_ptr<Model::MapModel>& CurrentModel() const { return _model; }

private:
    Engine::Task createModel();
    void spawn(int32_t id);
    void destroy();

    std::shared_ptr<Model::MapModel> _model;
    // The current model's commands reach this view model until it is
    // replaced or this is destroyed.
    Engine::Subscriptions _commandSubscriptions;
};

}  // namespace Map::MetaMVVM::ViewModel
