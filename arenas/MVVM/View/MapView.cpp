/*
 * Swaps arenas through a pool: the shown one is given back, and the spawn takes the next only once
 * the old handle reads null.
 */
#include "arenas/MVVM/View/MapView.h"

#include "engine/physics/Physics.h"

namespace Map::MVVM::View {

void MapView::Start() {
    if (!_keepEveryArena || !_mapDB) return;
    for (const Map::MapData& entry : _mapDB->MapData)
        _arenas.Give(_arenas.Take(entry.MapAddress, GetScene(), entry.SpawnPosition));
    // Makes the bodies before Retire switches the arenas off.
    Engine::Physics2D::Get().CreatePending();
    _arenas.Retire();
}

void MapView::SpawnCallback(Map::MapData data) { spawn(std::move(data)); }

Engine::Task MapView::spawn(Map::MapData data) {
    if (_map) {
        _arenas.Give(_map);
        // Give does not clear the handle at once; Retire, in LateUpdate or OnDisable, ends this
        // wait.
        co_await Engine::WaitUntil([this] { return _map == nullptr; });
    }
    _map = _arenas.Take(data.MapAddress, GetScene(), data.SpawnPosition);
}

void MapView::DestroyMapCallback() { _arenas.Give(_map); }

void MapView::LateUpdate() { _arenas.Retire(); }
void MapView::OnDisable() { _arenas.Retire(); }

}  // namespace Map::MVVM::View
