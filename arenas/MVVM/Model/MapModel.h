// The arena widget model: spawn an arena entry, destroy the current arena.
#pragma once
#include <memory>

#include "engine/core/Delegate.h"
#include "foundation/Events/ModelReadyChannel.h"
#include "foundation/Types/MapData.h"

namespace Map::MVVM::Model {

// Carries arena requests as two delegates: a caller invokes the spawn command with a whole map
// entry, or the destroy command with nothing, and the subscribers act on it. The model keeps no
// record of which arena is shown. The event types below pass it on as a shared pointer to the
// interface, so receivers do not depend on the concrete class.
class IMapModel {
public:
    virtual ~IMapModel() = default;
    // Returned by reference, so subscribers and callers use the one delegate the model owns; the
    // reference must not outlive the model.
    virtual Engine::Delegate<void(Map::MapData)>& SpawnCommand() = 0;
    virtual Engine::Delegate<void()>& DestroyCommand() = 0;
};

class MapModel final : public IMapModel {
public:
    Engine::Delegate<void(Map::MapData)>& SpawnCommand() override { return _spawnCommand; }
    Engine::Delegate<void()>& DestroyCommand() override { return _destroyCommand; }

private:
    Engine::Delegate<void(Map::MapData)> _spawnCommand;
    Engine::Delegate<void()> _destroyCommand;
};

}  // namespace Map::MVVM::Model

namespace ScriptableObjects::Events {

// Announces a ready IMapModel.
class GenericMapModelT0GameEventListener
    : public Core::Events::ModelReadyT0GameEventListener<
          std::shared_ptr<Map::MVVM::Model::IMapModel>, "GenericMapModelT0GameEvent"> {};
class GenericMapModelT0GameEvent
    : public Core::Events::ModelReadyT0GameEvent<std::shared_ptr<Map::MVVM::Model::IMapModel>,
                                                 GenericMapModelT0GameEventListener> {};

// Announces an arena entry (copied).
class GenericMapDataT0GameEventListener
    : public Core::Events::ModelReadyT0GameEventListener<Map::MapData, "GenericMapDataT0GameEvent"> {};
class GenericMapDataT0GameEvent
    : public Core::Events::ModelReadyT0GameEvent<Map::MapData, GenericMapDataT0GameEventListener> {};

}  // namespace ScriptableObjects::Events
