/*
 * Creates the widget model on start, announces it, and forwards its spawn and destroy commands to
 * event channels, throwing when the channel needed is not set.
 */
#include "arenas/MVVM/ViewModel/MapViewModel.h"

#include "engine/core/Delegate.h"
#include "engine/core/Errors.h"

namespace Map::MVVM::ViewModel {

void MapViewModel::Start() {
    _model = std::make_shared<Model::MapModel>();
    // Both commands are bound before the model is announced, so a listener that invokes one during
    // the Raise below is already heard.
    _commandSubscriptions.Add(_model, _model->SpawnCommand(), Engine::Bind(this, &MapViewModel::spawn));
    _commandSubscriptions.Add(_model, _model->DestroyCommand(), Engine::Bind(this, &MapViewModel::destroy));
    if (!_modelInitedGE) throw Engine::NullReferenceError("MapViewModel on \"" + Name() + "\" has no _modelInitedGE");
    _modelInitedGE->Raise(_model, Name());
}

void MapViewModel::spawn(Map::MapData data) {
    if (!_spawnGE) throw Engine::NullReferenceError("MapViewModel on \"" + Name() + "\" has no _spawnGE");
    _spawnGE->Raise(std::move(data), Name());
}

void MapViewModel::destroy() {
    if (!_destroyGE) throw Engine::NullReferenceError("MapViewModel on \"" + Name() + "\" has no _destroyGE");
    _destroyGE->Raise(Name());
}

}  // namespace Map::MVVM::ViewModel
