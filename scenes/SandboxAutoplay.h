// Autoplay for the sandbox: both wrestlers' buttons pressed and released at
// random, as input-script lines, so a run plays itself the same way a player
// with a keyboard would.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Input.h"

namespace Scenes {

class SandboxAutoplay {
public:
    // Each hold and each pause lasts between these, in game time.
    static constexpr int64_t kMinGameMs = 150;
    static constexpr int64_t kMaxGameMs = 1500;

    // Key-down/key-up lines for L (Blue) and S (the left wrestler) from
    // `startMs` to `endMs` of real time; game time runs `timeScale` times faster.
    static std::vector<Engine::ScriptedInput> Script(uint32_t seed, int64_t startMs, int64_t endMs, float timeScale);
};

}  // namespace Scenes
