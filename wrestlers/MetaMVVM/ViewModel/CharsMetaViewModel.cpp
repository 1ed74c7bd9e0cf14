/*
 * Translates between the match flow's colours and the wrestlers' left and right sides. A ready
 * signal from the meta view leads to a fresh model, whose commands are bound to private handlers
 * before it is announced. Those handlers raise channels, with button colours reduced to a side.
 * Scores return as one callback per colour and are passed to the current model's ScoresCallback,
 * where Black and Red are first checked against the bot flag that the model's own command sets.
 */
#include "wrestlers/MetaMVVM/ViewModel/CharsMetaViewModel.h"

#include <stdexcept>

#include "engine/core/Delegate.h"
#include "engine/core/Errors.h"
#include "foundation/Memory/ModelBlocks.h"

namespace Chars::MetaMVVM::ViewModel {

using Engine::Bind;

// Later raises and error texts use this copy, so Awake has to run before any of them, and a rename
// afterwards does not show in them.
void CharsMetaViewModel::Awake() { _name = Name(); }

void CharsMetaViewModel::OnDestroy() { _commandSubscriptions.Clear(); }

void CharsMetaViewModel::MetaViewReadyCallback() { createModel(); }

Engine::Task CharsMetaViewModel::createModel() {
    // A ready signal that comes while the component is inactive is held, not lost: the old model
    // stays in use until the enabling, and only then is it replaced.
    co_await Engine::WaitUntil([this] { return IsActiveAndEnabled(); });
    // A model per view-ready signal (every match brings the layer up again);
    // the one before it stops driving the wrestlers.
    _commandSubscriptions.Clear();
    _model = Core::NewModel<Model::CharsModel>();
    _commandSubscriptions.Add(_model, _model->SpawnCommand(), Bind(this, &CharsMetaViewModel::spawn));
    _commandSubscriptions.Add(_model, _model->ReleaseCommand(), Bind(this, &CharsMetaViewModel::release));
    _commandSubscriptions.Add(_model, _model->DestroyCommand(), Bind(this, &CharsMetaViewModel::destroy));
    _commandSubscriptions.Add(_model, _model->BotActiveCommand(), Bind(this, &CharsMetaViewModel::botActive));
    _commandSubscriptions.Add(_model, _model->ButtonPressedCommand(), Bind(this, &CharsMetaViewModel::buttonPressed));
    _commandSubscriptions.Add(_model, _model->ButtonReleasedCommand(), Bind(this, &CharsMetaViewModel::buttonReleased));
    _commandSubscriptions.Add(_model, _model->PauseCharsCommand(), Bind(this, &CharsMetaViewModel::pauseChars));
    _commandSubscriptions.Add(_model, _model->ResumeCharsCommand(), Bind(this, &CharsMetaViewModel::resumeChars));
    if (!_modelInitedGE)
        throw Engine::NullReferenceError("CharsMetaViewModel on \"" + _name + "\" has no _modelInitedGE");
    // Announced after the bindings, so a receiver may send commands such as BotActiveCommand or
    // SpawnCommand straight away.
    _modelInitedGE->Raise(_model, _name);
}

// Needs no mode check, as the right wrestler is Blue with or without a bot.
void CharsMetaViewModel::BlueScoresCallback() {
    if (_model) _model->ScoresCallback().Invoke(CharType::Blue);
}

void CharsMetaViewModel::BlackScoresCallback() {
    // Tested before the model, so a mismatch throws even when there is no model to tell. The flag
    // starts false: until BotActiveCommand has sent true, a Black score is refused and a Red one
    // accepted.
    if (!_isBot) throw std::invalid_argument("Black scores but game is not bot!");
    if (_model) _model->ScoresCallback().Invoke(CharType::Black);
}

void CharsMetaViewModel::RedScoresCallback() {
    if (_isBot) throw std::invalid_argument("Red scores but game is bot!");
    if (_model) _model->ScoresCallback().Invoke(CharType::Red);
}

void CharsMetaViewModel::spawn(bool isBot) { raise(_spawnGE, isBot, "_spawnGE"); }
void CharsMetaViewModel::release() { raise(_releaseGE, "_releaseGE"); }
void CharsMetaViewModel::destroy() { raise(_destroyGE, "_destroyGE"); }

void CharsMetaViewModel::botActive(bool active) {
    // Stored before the raise, so a score arriving while the channel's listeners run is already
    // checked against the new mode.
    _isBot = active;
    raise(_botActiveGE, active, "_botActiveGE");
}

// Black and Red share a side because the left wrestler wears one or the other depending on the
// mode. The mode itself is not checked: a Red press in a bot game still goes to the left.
void CharsMetaViewModel::buttonPressed(CharType type) {
    switch (type) {
        case CharType::Black:
        case CharType::Red: return raise(_leftPressedGE, "_leftPressedGE");
        case CharType::Blue: return raise(_rightPressedGE, "_rightPressedGE");
    }
    // Reached only by a value that matches no case; the error carries its number, so a CharType
    // cast from 99 is reported as "99".
    throw Engine::ArgumentOutOfRangeError("type", std::to_string(static_cast<int>(type)), "CharsMetaViewModel");
}

// Must group the colours exactly as buttonPressed does. If one colour went to different sides, its
// release would close the other wrestler's leg and leave the pressed one open.
void CharsMetaViewModel::buttonReleased(CharType type) {
    switch (type) {
        case CharType::Black:
        case CharType::Red: return raise(_leftReleasedGE, "_leftReleasedGE");
        case CharType::Blue: return raise(_rightReleasedGE, "_rightReleasedGE");
    }
    throw Engine::ArgumentOutOfRangeError("type", std::to_string(static_cast<int>(type)), "CharsMetaViewModel");
}

// To the wrestlers a pause is a lock: the pair stays in place and only the lock channel is raised,
// with resumeChars as its counterpart.
void CharsMetaViewModel::pauseChars() { raise(_lockCharsGE, "_lockCharsGE"); }
void CharsMetaViewModel::resumeChars() { raise(_unlockCharsGE, "_unlockCharsGE"); }

void CharsMetaViewModel::raise(const std::shared_ptr<Core::Events::GameEvent>& channel, const char* field) const {
    if (!channel) throw Engine::NullReferenceError("CharsMetaViewModel on \"" + _name + "\" has no " + field);
    channel->Raise(_name);
}

// Counterpart of the plain raise for channels with a payload: the value goes first, then the
// sender's name. Spawn and bot mode use it, and a missing channel throws before anything is sent.
void CharsMetaViewModel::raise(const std::shared_ptr<Core::Events::GenericBoolT0GameEvent>& channel, bool value,
                               const char* field) const {
    if (!channel) throw Engine::NullReferenceError("CharsMetaViewModel on \"" + _name + "\" has no " + field);
    channel->Raise(value, _name);
}

}  // namespace Chars::MetaMVVM::ViewModel
