// One arena as authored in assets/arenas/arenas.json: where its template is
// registered and placed, where the wrestler pair starts, its floor shapes
// (ground layer) and its look.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Map {

// A floor piece, in the arena's local coordinates.
struct FloorShape {
    enum class Kind { Box, Polygon, Chain };
    Kind kind = Kind::Box;
    // Box: its centre, size and rotation. Polygon: a convex outline. Chain: a
    // line of edges walked left to right, filled down to the arena's floor bottom.
    Engine::Vec2 center{};
    Engine::Vec2 size{};
    float angle = 0;  // degrees
    std::vector<Engine::Vec2> points;

    // The outline to draw and, for boxes, to build the collider from.
    // The outline moved by `by`, into `out` (cleared first).
    void Outline(Engine::Vec2 by, std::vector<Engine::Vec2>& out) const;
};

// A backdrop shape drawn behind the floor.
struct BackdropShape {
    enum class Kind { Circle, Polygon, Rect };
    Kind kind = Kind::Rect;
    Engine::Vec2 center{};
    float radius = 0;
    std::vector<Engine::Vec2> points;  // polygon outline, or rect corners
    Engine::Color color{};
};

struct ArenaDefinition {
    int index = 0;
    std::string name;
    std::string address;           // the template's asset path (MapAddress)
    Engine::Vec3 position{};       // where the template is instantiated
    Engine::Vec3 charsPosition{};  // where the wrestler pair is instantiated
    float friction = 0.6f;
    float floorBottom = -3.0f;     // chains are filled down to here
    Engine::Color skyTop{}, skyBottom{}, floorColor{}, edgeColor{};
    std::vector<FloorShape> floors;
    std::vector<BackdropShape> backdrop;
};

// The view every arena is authored to fit, and the walls that keep the
// wrestlers inside it.
struct ArenaFrame {
    Engine::Vec2 viewCenter{0, 2.5f};
    float viewSize = 5.0f;  // half the view height
    float wallInnerX = 8.4f;
    float wallWidth = 0.6f;
    float wallFriction = 0.3f;
    Engine::Color wallColor{60, 60, 70, 255};
};

}  // namespace Map
