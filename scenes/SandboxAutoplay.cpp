#include "scenes/SandboxAutoplay.h"

#include <algorithm>
#include <random>

namespace Scenes {

std::vector<Engine::ScriptedInput> SandboxAutoplay::Script(uint32_t seed, int64_t startMs, int64_t endMs,
                                                           float timeScale) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int64_t> gameMs(kMinGameMs, kMaxGameMs);
    const float scale = timeScale > 0 ? timeScale : 1.0f;
    std::vector<Engine::ScriptedInput> out;
    for (SDL_Keycode key : {SDLK_l, SDLK_s}) {
        bool down = false;
        for (int64_t t = startMs + static_cast<int64_t>(gameMs(rng) / scale); t < endMs;
             t += static_cast<int64_t>(gameMs(rng) / scale)) {
            down = !down;
            Engine::ScriptedInput line;
            line.ms = t;
            line.event.type = down ? Engine::InputEventType::KeyDown : Engine::InputEventType::KeyUp;
            line.event.key = key;
            out.push_back(line);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.ms < b.ms; });
    return out;
}

}  // namespace Scenes
