#include "scenes/SandboxAutoplay.h"

#include "engine/core/Game.h"
#include "engine/core/Time.h"

namespace Scenes {

int64_t SandboxAutoplay::draw() { return std::uniform_int_distribution<int64_t>(kMinGameMs, kMaxGameMs)(_random); }

void SandboxAutoplay::Start() {
    _random.seed(seed);
    for (auto& key : _keys) {
        key.down = false;
        key.dueMs = startMs + draw();
    }
}

// Every event due by now goes out in time order; the next one for that key is
// drawn from its due time, not from this frame's, so the frame rate does not
// shift the sequence.
void SandboxAutoplay::Update() {
    const int64_t now = Engine::Time::GameTimeMs();
    for (;;) {
        Key& key = _keys[1].dueMs < _keys[0].dueMs ? _keys[1] : _keys[0];
        if (key.dueMs > now) break;
        key.down = !key.down;
        Engine::InputEvent e;
        e.type = key.down ? Engine::InputEventType::KeyDown : Engine::InputEventType::KeyUp;
        e.key = key.code;
        Engine::Game::Current().PostInput(e);
        key.dueMs += draw();
    }
}

}  // namespace Scenes
