// The arena meta model the round set-up uses: spawn arena `index`, destroy
// the current one.
#pragma once
#include <cstdint>

#include "engine/core/Delegate.h"

namespace Map::MetaMVVM::Model {

class IMapModel {
public:
    virtual ~IMapModel() = default;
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
