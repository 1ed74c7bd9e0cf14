/*
 * Serves the pair model's commands for the scene. Spawning takes a pair from the pool, and
 * destroying gives the current one back; the remaining commands are passed on as channel raises. A
 * spawned pair becomes the current one only when it reports itself through CharsObjectCallback,
 * and score reports flow back into the model's callbacks. Pool work is spread over the frame:
 * Update restarts pairs that were taken, LateUpdate retires those given back.
 */
#include "wrestlers/MVVM/ViewModel/CharsViewModel.h"

#include "engine/core/Assets.h"
#include "engine/core/Delegate.h"
#include "engine/core/Errors.h"

namespace Chars::MVVM::ViewModel {

using Engine::Bind;

void CharsViewModel::OnEnable() {
    // Others may still hold the previous model, so its handlers are dropped before it is replaced;
    // otherwise a command on the old model would still spawn or destroy pairs here.
    _commandSubscriptions.Clear();
    _model = std::make_shared<Model::CharsModel>();
    _commandSubscriptions.Add(_model, _model->SpawnCharsCommand(), Bind(this, &CharsViewModel::spawnChars));
    _commandSubscriptions.Add(_model, _model->DestroyCharsCommand(), Bind(this, &CharsViewModel::destroyChars));
    _commandSubscriptions.Add(_model, _model->StartupCharsCommand(), Bind(this, &CharsViewModel::startupChars));
    _commandSubscriptions.Add(_model, _model->ReleaseCharsCommand(), Bind(this, &CharsViewModel::releaseChars));
    _commandSubscriptions.Add(_model, _model->OpenLeftCharLegCommand(), Bind(this, &CharsViewModel::openLeftCharLeg));
    _commandSubscriptions.Add(_model, _model->CloseLeftCharLegCommand(), Bind(this, &CharsViewModel::closeLeftCharLeg));
    _commandSubscriptions.Add(_model, _model->OpenRightCharLegCommand(), Bind(this, &CharsViewModel::openRightCharLeg));
    _commandSubscriptions.Add(_model, _model->CloseRightCharLegCommand(),
                              Bind(this, &CharsViewModel::closeRightCharLeg));
    _commandSubscriptions.Add(_model, _model->LockCharsCommand(), Bind(this, &CharsViewModel::lockChars));
    _commandSubscriptions.Add(_model, _model->UnlockCharsCommand(), Bind(this, &CharsViewModel::unlockChars));
    // Checked last: when the channel is missing, the new model is already in place with its
    // commands bound, but nobody is told about it.
    if (!_modelInitedGE) throw Engine::NullReferenceError("CharsViewModel on \"" + Name() + "\" has no _modelInitedGE");
    _modelInitedGE->Raise(_model, Name());
}

void CharsViewModel::Update() { _pairs.Restart(); }
void CharsViewModel::LateUpdate() { _pairs.Retire(); }
// Retires here as well, so that a pair given back just before the disabling does not stay in play
// waiting for a later LateUpdate.
void CharsViewModel::OnDisable() { _pairs.Retire(); }

// Kept as a pooled handle rather than a plain pointer: a retired pair's object still exists in the
// pool, and only the handle reads as gone.
void CharsViewModel::CharsObjectCallback(Engine::SceneObject* charsObject) {
    _charsObject = Engine::PooledRef(charsObject);
}

// Scores are ignored until the first enabling has made a model. Disabling keeps the model, so a
// score reported after it still gets through.
void CharsViewModel::LeftCharScoresCallback() {
    if (_model) _model->LeftCharScoresCallback().Invoke();
}
void CharsViewModel::RightCharScoresCallback() {
    if (_model) _model->RightCharScoresCallback().Invoke();
}

// The pair is not recorded here: it reports itself once both of its wrestlers
// have announced their models.
void CharsViewModel::spawnChars(Engine::Vec3 position, bool isBot) {
    // A bot game has one human player, so isBot true picks the one-player template and false the
    // two-player one.
    const std::string& address = isBot ? _onePlayerCharsAddress : _twoPlayersCharsAddress;
    _pairs.Take(address, GetScene(), position);
}

void CharsViewModel::destroyChars() {
    // The handle is null before a pair has reported itself and after the last one was retired;
    // there is nothing to give back then.
    if (!_charsObject) return;
    _pairs.Give(_charsObject);
    waitUntilCharsGone();
}

Engine::Task CharsViewModel::waitUntilCharsGone() {
    co_await Engine::WaitUntil([this] { return _charsObject == nullptr; });
}

void CharsViewModel::startupChars() { raise(_startupCharViewsGE, "_startupCharViewsGE"); }
void CharsViewModel::releaseChars() { raise(_releaseCharsGE, "_releaseCharsGE"); }
void CharsViewModel::openLeftCharLeg() { raise(_openLeftCharLegGE, "_openLeftCharLegGE"); }
void CharsViewModel::closeLeftCharLeg() { raise(_closeLeftCharLegGE, "_closeLeftCharLegGE"); }
void CharsViewModel::openRightCharLeg() { raise(_openRightCharLegGE, "_openRightCharLegGE"); }
void CharsViewModel::closeRightCharLeg() { raise(_closeRightCharLegGE, "_closeRightCharLegGE"); }
void CharsViewModel::lockChars() { raise(_lockCharsGE, "_lockCharsGE"); }
void CharsViewModel::unlockChars() { raise(_unlockCharsGE, "_unlockCharsGE"); }

// Shared by the commands that need no pair object: they go out on the channel whether or not a
// pair is currently recorded.
void CharsViewModel::raise(const std::shared_ptr<Core::Events::GameEvent>& channel, const char* field) const {
    if (!channel) throw Engine::NullReferenceError("CharsViewModel on \"" + Name() + "\" has no " + field);
    channel->Raise(Name());
}

}  // namespace Chars::MVVM::ViewModel
