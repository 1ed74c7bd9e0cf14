// The Box2D side of the physics components. Only the physics sources include
// this, and the benches that measure the engine against bare Box2D (they read
// the engine's world to compare it with their own); game code uses the
// components' own operations. A ctest fails when any other file includes a
// Box2D header or this one.
#pragma once
#include <box2d/box2d.h>

#include "engine/physics/Physics.h"

namespace Engine {

struct PhysicsAccess {
    static b2World& World(Physics2D& physics) { return physics.World(); }
};

}  // namespace Engine
