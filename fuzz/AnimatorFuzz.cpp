// Animator controllers: any JSON document is either a controller whose
// entry and transitions name its own states, or an error naming the file.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/animation/AnimationController.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (doc.is_discarded()) return 0;
    try {
        const auto controller = Engine::AnimatorController::FromJson(doc, "fuzz-animator.json");
        Fuzz::Check(controller->IndexOf(controller->entry) >= 0, "entry state missing");
        for (const auto& state : controller->states) {
            for (const auto& t : state.transitions)
                Fuzz::Check(controller->IndexOf(t.target) >= 0, "transition to a missing state");
            if (state.clip) {
                // Play the clip through its ease, as the animator does.
                for (float t : {0.0f, 0.5f, 1.0f}) (void)Engine::AnimationClip::Apply(state.clip->ease, t);
                Fuzz::Check(state.clip->durationMs >= 0, "negative duration");
            }
        }
    } catch (const std::runtime_error& e) {
        Fuzz::Check(Fuzz::Contains(e.what(), "fuzz-animator.json"), std::string("error without the file: ") + e.what());
    }
    return 0;
}
