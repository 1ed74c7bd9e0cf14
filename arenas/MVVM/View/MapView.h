// Shows one arena at a time: spawning removes the arena on screen first and
// waits until it is gone, then instantiates the entry's template.
#pragma once
#include <memory>

#include "engine/Scene.h"
#include "engine/Task.h"
#include "foundation/Types/MapData.h"
#include "arenas/MapStorage.h"

namespace Map::MVVM::View {

class MapView : public Engine::Component {
public:
    // Authored.
    std::shared_ptr<MapStorage> _mapDB;

    void SpawnCallback(Map::MapData data);
    void DestroyMapCallback();

    Engine::SceneObject* CurrentMap() const { return _map.Get(); }

private:
    Engine::Task spawn(Map::MapData data);

    Engine::Ref<Engine::SceneObject> _map;
};

}  // namespace Map::MVVM::View
