// The authored values of one wrestler's ragdoll, read once from
// assets/wrestlers/rig.json. Positions are metres in the wrestler's frame
// (origin on the ground under the hip) for the wrestler standing on the right
// and facing left; the left wrestler is built as its mirror image.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Chars::Rig {

struct LimbConfig {
    enum class Shape { Box, Circle, Polygon };
    Shape shape = Shape::Box;
    Engine::Vec2 size{0.5f, 0.5f};        // box
    float radius = 0.25f;                 // circle
    std::vector<Engine::Vec2> points;     // polygon: a convex outline in the limb's frame
    Engine::Vec2 position{};
    float angle = 0;  // degrees
    float mass = 1;   // kilograms
    float friction = 0.5f;
    float restitution = 0;
    float angularDrag = 0.05f;
    float linearDrag = 0;
    bool hasCenterOfMass = false;
    Engine::Vec2 centerOfMass{};  // in the limb's own frame
    bool operator==(const LimbConfig&) const = default;
};

struct JointConfig {
    Engine::Vec2 anchor{};  // in the wrestler's frame
    float lower = 0, upper = 0;  // limits, degrees
    float maxMotorTorque = 0;
    bool operator==(const JointConfig&) const = default;
};

struct RigConfig {
    int wrestlerLayer = 8;
    int groundLayer = 9;
    float halfSpacing = 0;  // each wrestler's distance from the pair's origin (the constructor sets it)
    LimbConfig head, body, arm, upperLeg, lowerLeg;
    JointConfig neck, shoulder, hip, knee;

    RigConfig();  // the built-in values (the same as the shipped file)
    bool operator==(const RigConfig&) const = default;

    // The values from assets/wrestlers/rig.json, read on first use. A file
    // that is missing or broken is logged and the built-in values are used.
    static const RigConfig& Get();
    // Reads a rig file's values over the built-in ones; throws
    // std::runtime_error naming `source` and the bad entry.
    static RigConfig FromJson(const nlohmann::json& j, const std::string& source);
};

}  // namespace Chars::Rig
