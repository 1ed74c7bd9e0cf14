// Animator controllers: the data an Animator plays. A controller is a small
// graph of named states; a state shows a clip (a from/to pose of scale, alpha
// and offset over a duration with easing) or holds a fixed pose, carries
// state behaviours by kind name, and leaves on named triggers or when its
// clip has ended.
//
// JSON (assets/ui/animators/*.json):
//   { "entry": "Startup",
//     "states": [
//       { "name": "Startup", "pose": { "alpha": 0, "scale": [0.6, 0.6] },
//         "transitions": [ { "onEnd": true, "to": "AfterStartup" } ] },
//       { "name": "Show", "clip": { "duration": 250, "ease": "OutBack",
//                                   "to": { "alpha": 1, "scale": [1, 1], "offset": [0, 0] } },
//         "behaviours": [ "SomeBehaviourKind" ],
//         "transitions": [ { "onEnd": true, "to": "AfterShow" }, { "trigger": "HIDE", "to": "Hide" } ] } ] }
// A clip without "from" starts from the pose the item has when the state is
// entered. Durations are milliseconds of game time. Eases: Linear, InQuad,
// OutQuad, InOutQuad, InCubic, OutCubic, OutBack. The ranges (each file's
// "_comment" states them too): duration 0 to 60000 ms, alpha 0 to 1, scale
// -100 to 100, offset -10000 to 10000; outside them is an AssetError naming
// the file, the state, the key and the range.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, OutBack };

// What an animation does to an item: applied by RectTransform to the item and its children.
struct AnimPose {
    Vec2 scale{1, 1};
    float alpha = 1;
    Vec2 offset{0, 0};  // reference pixels, y down
    static AnimPose Lerp(const AnimPose& a, const AnimPose& b, float t);
};

struct AnimationClip {
    float durationMs = 0;
    Ease ease = Ease::Linear;
    std::optional<AnimPose> from;  // unset: the pose at state entry
    AnimPose to;
    static float Apply(Ease ease, float t);  // t in [0, 1]
};

struct AnimatorTransition {
    std::string trigger;  // empty: taken when the state's clip has ended
    std::string target;
};

struct AnimatorStateDef {
    std::string name;
    std::optional<AnimationClip> clip;
    std::optional<AnimPose> pose;         // a held pose (when there is no clip)
    std::vector<std::string> behaviours;  // behaviour kind names
    std::vector<AnimatorTransition> transitions;
};

class AnimatorController {
public:
    std::string name;
    std::string entry;
    std::vector<AnimatorStateDef> states;

    // Index of a state by name, -1 when missing.
    int IndexOf(const std::string& stateName) const;
    // Parses and checks a controller; std::runtime_error naming `sourceName` on a fault.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& j, const std::string& sourceName);
    // Loads assets/<relativePath> once and keeps it in the AssetDatabase under that path.
    static std::shared_ptr<const AnimatorController> Load(const std::string& relativePath);
};

}  // namespace Engine
