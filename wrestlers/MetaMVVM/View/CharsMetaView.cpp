/*
 * Sits between the meta layer's channels and the pair model. An announced model is stored at once
 * for commands, while its score handlers are added only when this component is enabled; after that
 * the view reports itself ready. Spawning is a timed sequence of placing the pair, waiting some
 * frames and starting it up. The other commands go straight to the stored model and are dropped
 * while there is none.
 */
#include "wrestlers/MetaMVVM/View/CharsMetaView.h"

#include "engine/core/Delegate.h"
#include "engine/core/Errors.h"

namespace Chars::MetaMVVM::View {

using Engine::Bind;

void CharsMetaView::OnEnable() {
    _waitForModels = true;
    announceWhenReady(++_enabling);
}

// Lowering the flag silences a pending ready report and holds back score hooking until the next
// enabling. Forwarded commands do not look at it.
void CharsMetaView::OnDisable() { _waitForModels = false; }

void CharsMetaView::OnDestroy() { _scoreSubscriptions.Clear(); }

// Example: enabled (1), disabled and enabled again (2) before a model arrives. Both waits then
// end, but the first finds 1 != 2 and stops, so ready is raised once.
Engine::Task CharsMetaView::announceWhenReady(uint64_t enabling) {
    co_await Engine::WaitUntil([this] { return _modelInited; });
    if (enabling != _enabling || !_waitForModels) co_return;
    raise(_viewReadyGE, "_viewReadyGE");
}

void CharsMetaView::OnModelInitedCallback(std::shared_ptr<Chars::MVVM::Model::ICharsModel> model) {
    _model = model;
    hookScores(std::move(model));
}

// Remove, then add: a model announced again keeps one handler per score.
Engine::Task CharsMetaView::hookScores(std::shared_ptr<Chars::MVVM::Model::ICharsModel> model) {
    // The model is passed by value, so it stays alive during the wait, and a later announcement
    // cannot change which model gets these handlers.
    co_await Engine::WaitUntil([this] { return _waitForModels; });
    _scoreSubscriptions.Add(model, model->LeftCharScoresCallback(), Bind(this, &CharsMetaView::leftScores));
    _scoreSubscriptions.Add(model, model->RightCharScoresCallback(), Bind(this, &CharsMetaView::rightScores));
    // Set after both handlers are in, as it releases announceWhenReady. It is not reset, so a
    // later enabling reports ready without a new model.
    _modelInited = true;
}

void CharsMetaView::SpawnCallback(bool isBot) { spawn(isBot); }

Engine::Task CharsMetaView::spawn(bool isBot) {
    // The local copy makes the startup command go to the model that got the spawn, even if another
    // one is announced during the delay.
    auto model = _model;
    if (!model) co_return;
    // With nobody listening for spawns, the storage and map index are not read, so a missing
    // storage throws only when a position is needed. The startup command follows either way.
    if (!model->SpawnCharsCommand().Empty()) {
        if (!_spawnStorage) throw Engine::NullReferenceError("CharsMetaView on \"" + Name() + "\" has no _spawnStorage");
        model->SpawnCharsCommand().Invoke(_spawnStorage->At(_activeMapIndex.Value()), isBot);
    }
    co_await Engine::Frames(kStartupDelayFrames);
    model->StartupCharsCommand().Invoke();
}

void CharsMetaView::ReleaseCallback() {
    if (_model) _model->ReleaseCharsCommand().Invoke();
}
void CharsMetaView::DestroyCallback() {
    if (_model) _model->DestroyCharsCommand().Invoke();
}
void CharsMetaView::BotActiveCallback(bool active) { _isBot = active; }

void CharsMetaView::LeftPressedCallback() {
    if (_model) _model->OpenLeftCharLegCommand().Invoke();
}
void CharsMetaView::RightPressedCallback() {
    if (_model) _model->OpenRightCharLegCommand().Invoke();
}
void CharsMetaView::LeftReleasedCallback() {
    if (_model) _model->CloseLeftCharLegCommand().Invoke();
}
void CharsMetaView::RightReleasedCallback() {
    if (_model) _model->CloseRightCharLegCommand().Invoke();
}
void CharsMetaView::LockCharsCallback() {
    if (_model) _model->LockCharsCommand().Invoke();
}
void CharsMetaView::UnlockCharsCallback() {
    if (_model) _model->UnlockCharsCommand().Invoke();
}

// The mode is read when the score arrives, so a BotActiveCallback change applies from the next
// left score on.
void CharsMetaView::leftScores() {
    if (_isBot) raise(_blackScoresGE, "_blackScoresGE");
    else raise(_redScoresGE, "_redScoresGE");
}
void CharsMetaView::rightScores() { raise(_blueScoresGE, "_blueScoresGE"); }

void CharsMetaView::raise(const std::shared_ptr<Core::Events::GameEvent>& channel, const char* field) const {
    if (!channel) throw Engine::NullReferenceError("CharsMetaView on \"" + Name() + "\" has no " + field);
    channel->Raise(Name());
}

}  // namespace Chars::MetaMVVM::View
