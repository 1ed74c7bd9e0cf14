/*
 * Builds a new meta model for each view-ready signal, binds its commands to the spawn and destroy
 * channels, and then announces it. A channel that is not set throws when it is needed, not at
 * start.
 */
#include "arenas/MetaMVVM/ViewModel/MapMetaViewModel.h"

#include "engine/core/Delegate.h"
#include "engine/core/Errors.h"
#include "foundation/Memory/ModelBlocks.h"

namespace Map::MetaMVVM::ViewModel {

void MapMetaViewModel::MetaViewReadyCallback() { createModel(); }

Engine::Task MapMetaViewModel::createModel() {
    // A signal received while disabled is held here until this is enabled.
    co_await Engine::WaitUntil([this] { return IsActiveAndEnabled(); });
    // A model per view-ready signal: every match brings the layer up again.
    _model = Core::NewModel<Model::MapModel>();
    // Without this, commands on the replaced model would still raise the channels.
    _commandSubscriptions.Clear();
    _commandSubscriptions.Add(_model, _model->SpawnCommand(), Engine::Bind(this, &MapMetaViewModel::spawn));
    _commandSubscriptions.Add(_model, _model->DestroyCommand(), Engine::Bind(this, &MapMetaViewModel::destroy));
    if (!_modelInitedGE)
        throw Engine::NullReferenceError("MapMetaViewModel on \"" + Name() + "\" has no _modelInitedGE");
    // Raised last, so a listener can invoke the commands straight away.
    _modelInitedGE->Raise(_model, Name());
}

void MapMetaViewModel::spawn(int32_t id) {
    if (!_spawnGE) throw Engine::NullReferenceError("MapMetaViewModel on \"" + Name() + "\" has no _spawnGE");
    _spawnGE->Raise(id, Name());
}

void MapMetaViewModel::destroy() {
    if (!_destroyGE) throw Engine::NullReferenceError("MapMetaViewModel on \"" + Name() + "\" has no _destroyGE");
    _destroyGE->Raise(Name());
}

}  // namespace Map::MetaMVVM::ViewModel
