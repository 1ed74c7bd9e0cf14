// The arena widget model: spawn an arena entry, destroy the current arena.
#pragma once
#include "engine/core/Delegate.h"
#include "foundation/Types/MapData.h"

namespace Map::MVVM::Model {

class IMapModel {
public:
    virtual ~IMapModel() = default;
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
