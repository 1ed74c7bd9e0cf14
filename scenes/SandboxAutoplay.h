// Autoplay for the sandbox: both wrestlers' buttons pressed and released at
// random through the same input path a keyboard uses.
//
// Each press or release is drawn from the seed only when the one before it is
// due, so a seed plays the same game however long the run lasts (a longer run
// only goes on further), and a run of any length holds two pending events.
#pragma once
#include <SDL2/SDL_keycode.h>

#include <cstdint>
#include <random>

#include "engine/core/Scene.h"

namespace Scenes {

class SandboxAutoplay : public Engine::Component {
public:
    // Each hold and each pause lasts between these, in game time.
    static constexpr int64_t kMinGameMs = 150;
    static constexpr int64_t kMaxGameMs = 1500;

    uint32_t seed = 1;
    int64_t startMs = 0;  // game time the first holds and pauses count from

    void Start() override;
    void Update() override;

private:
    struct Key {
        SDL_Keycode code;
        bool down = false;
        int64_t dueMs = 0;
    };
    int64_t draw();

    std::mt19937 _random;
    // L steers Blue, S the left wrestler; on a tie L goes first.
    Key _keys[2] = {{SDLK_l}, {SDLK_s}};
};

}  // namespace Scenes
