// Shows one arena at a time: spawning removes the arena on screen first and
// waits until it is gone, then instantiates the entry's template.
//
// Arenas are kept rather than built again: a removed arena is switched off at
// the end of the frame (its handle then reads as gone) and a later spawn of
// the same entry switches it back on (TemplatePool).
#pragma once
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Task.h"
#include "engine/physics/TemplatePool.h"
#include "foundation/Types/MapData.h"
#include "arenas/MapStorage.h"

namespace Map::MVVM::View {

class MapView : public Engine::Component {
public:
    // Authored.
    std::shared_ptr<MapStorage> _mapDB;
    // Makes every arena of _mapDB when the view starts (scene load), bodies
    // included, and keeps them switched off, so no round builds one later.
    bool _keepEveryArena = false;

    void Start() override;

    void SpawnCallback(Map::MapData data);
    void DestroyMapCallback();

    // Removed arenas leave at the end of the frame (or when this is disabled).
    void LateUpdate() override;
    void OnDisable() override;

    Engine::SceneObject* CurrentMap() const { return _map.Get(); }
    // Arenas made so far, shown or kept.
    size_t ArenaInstanceCount() const { return _arenas.InstanceCount(); }

private:
    Engine::Task spawn(Map::MapData data);

    Engine::PooledRef _map;
    Engine::TemplatePool _arenas;
};

}  // namespace Map::MVVM::View
