// The arena meta model the round set-up uses: spawn arena `index`, destroy
// the current one.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Delegate.h"
#include "foundation/Events/ModelReadyChannel.h"

namespace Map::MetaMVVM::Model {

// Carries arena requests by index as two delegates, for code that knows an arena's number but not
// its storage entry. Callers invoke them and subscribers do the work; the model neither checks the
// index nor remembers the current arena. The event types below announce it through a shared
// pointer to the interface.
class IMapModel {
public:
    virtual ~IMapModel() = default;
    // The index is passed on as given, so its range has to be checked by whoever resolves it to an
    // entry.
    virtual Engine::Delegate<void(int32_t)>& SpawnCommand() = 0;
    virtual Engine::Delegate<void()>& DestroyCommand() = 0;
};

class MapModel final : public IMapModel {
public:
    Engine::Delegate<void(int32_t)>& SpawnCommand() override { return _spawnCommand; }
    Engine::Delegate<void()>& DestroyCommand() override { return _destroyCommand; }

private:
    Engine::Delegate<void(int32_t)> _spawnCommand;
    Engine::Delegate<void()> _destroyCommand;
};

}  // namespace Map::MetaMVVM::Model

namespace ScriptableObjects::Events {

// Announces a ready IMapModel.
class GenericMapMetaModelT0GameEventListener
    : public Core::Events::ModelReadyT0GameEventListener<
          std::shared_ptr<Map::MetaMVVM::Model::IMapModel>, "GenericMapMetaModelT0GameEvent"> {};
class GenericMapMetaModelT0GameEvent
    : public Core::Events::ModelReadyT0GameEvent<std::shared_ptr<Map::MetaMVVM::Model::IMapModel>,
                                                 GenericMapMetaModelT0GameEventListener> {};

}  // namespace ScriptableObjects::Events
