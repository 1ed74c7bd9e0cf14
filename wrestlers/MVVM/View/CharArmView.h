// The arm of a wrestler. Its body is made kinematic as soon as the component
// wakes, so the arm (and the wrestler hanging from it) stays where the pair
// was placed until the wrestler is released.
#pragma once
#include <memory>

#include "engine/physics/Physics.h"
#include "engine/core/Scene.h"
#include "engine/physics/TemplatePool.h"
#include "foundation/Events/Channels.h"

namespace Chars::MVVM::View {

class CharArmView : public Engine::Component, public Engine::IPooledPart {
public:
    // Authored in the wrestler pair template.
    Engine::Ref<Engine::Rigidbody2D> _rb;
    std::shared_ptr<Core::Events::TransformGameEvent> _passCharArmTransformGE;

    void Awake() override;
    void Start() override;
    // A kept pair: its pose and kinematic arm come back with the pool.
    void OnPoolRetired() override {}
    void OnPoolRestart() override { Start(); }

    // The arm falls free: its body becomes dynamic.
    void OnReleaseCharArmCallback();
};

}  // namespace Chars::MVVM::View
