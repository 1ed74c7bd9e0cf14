/*
 * Joins the widget model to the meta layer: announces readiness once a model has arrived while
 * enabled, then turns index commands into widget model commands.
 */
#include "arenas/MetaMVVM/View/MapMetaView.h"

#include "engine/core/Errors.h"

namespace Map::MetaMVVM::View {

void MapMetaView::OnEnable() {
    _waitForModels = true;
    announceWhenReady(++_enabling);
}

void MapMetaView::OnDisable() { _waitForModels = false; }

Engine::Task MapMetaView::announceWhenReady(uint64_t enabling) {
    co_await Engine::WaitUntil([this] { return _inited; });
    // Disabling and enabling again before a model arrives leaves two waits, numbered 1 and 2;
    // _enabling is 2, so only the second raises.
    if (enabling != _enabling || !_waitForModels) co_return;
    if (!_viewReadyGE) throw Engine::NullReferenceError("MapMetaView on \"" + Name() + "\" has no _viewReadyGE");
    _viewReadyGE->Raise(Name());
}

void MapMetaView::OnMapModelInitedCallback(std::shared_ptr<Map::MVVM::Model::IMapModel> model) {
    _model = std::move(model);
    markInited();
}

Engine::Task MapMetaView::markInited() {
    // A model that arrives while disabled is stored at once but counts as joined only after
    // enabling.
    co_await Engine::WaitUntil([this] { return _waitForModels; });
    _inited = true;
}

void MapMetaView::SpawnMapCallback(int32_t id) {
    if (!_mapDB) throw Engine::NullReferenceError("MapMetaView on \"" + Name() + "\" has no _mapDB");
    // Looked up before the model check, so a bad index throws even with no model.
    const Map::MapData& entry = _mapDB->At(id);
    if (_model) _model->SpawnCommand().Invoke(entry);
}

void MapMetaView::DestroyMapCallback() {
    if (_model) _model->DestroyCommand().Invoke();
}

}  // namespace Map::MetaMVVM::View
