#include "arenas/MVVM/View/MapView.h"

#include "engine/Assets.h"

namespace Map::MVVM::View {

void MapView::SpawnCallback(Map::MapData data) { spawn(std::move(data)); }

Engine::Task MapView::spawn(Map::MapData data) {
    if (Engine::SceneObject* old = _map.Get()) {
        GetScene().Destroy(old);
        co_await Engine::WaitUntil([this] { return _map == nullptr; });
    }
    _map = Engine::AssetDatabase::Instance().Instantiate(data.MapAddress, GetScene(), data.SpawnPosition);
}

void MapView::DestroyMapCallback() {
    if (Engine::SceneObject* map = _map.Get()) GetScene().Destroy(map);
}

}  // namespace Map::MVVM::View
