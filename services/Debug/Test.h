// Logs "Collision. <other object>" when a collision of its object begins.
#pragma once
#include "engine/physics/Physics.h"
#include "engine/core/Scene.h"

namespace Services {

class Test : public Engine::Component {
public:
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
};

}  // namespace Services
