// The arena meta view: joins the widget model, tells the meta view model it
// is ready, and turns an arena index into that arena's storage entry.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Task.h"
#include "foundation/Events/GameEvent.h"
#include "arenas/MVVM/Model/MapModel.h"
#include "arenas/MapStorage.h"

namespace Map::MetaMVVM::View {

class MapMetaView : public Engine::Component {
public:
    // Authored.
    std::shared_ptr<MapStorage> _mapDB;
    std::shared_ptr<Core::Events::GameEvent> _viewReadyGE;

    // Waits for the widget model, then raises _viewReadyGE (once per enabling).
    void OnEnable() override;
    void OnDisable() override;

    void OnMapModelInitedCallback(std::shared_ptr<Map::MVVM::Model::IMapModel> model);
    // An index outside the storage is the list's out-of-range error; nothing spawns.
    void SpawnMapCallback(int32_t id);
    void DestroyMapCallback();

    bool Inited() const { return _inited; }

private:
    Engine::Task announceWhenReady(uint64_t enabling);
    Engine::Task markInited();

    bool _inited = false;
    bool _waitForModels = false;
    uint64_t _enabling = 0;  // counts enablings, so a stale wait raises nothing
    std::shared_ptr<Map::MVVM::Model::IMapModel> _model;
};

}  // namespace Map::MetaMVVM::View
