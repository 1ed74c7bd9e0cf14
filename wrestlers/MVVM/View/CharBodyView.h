// The torso of a wrestler: hands its transform to its CharView, moves its
// body's centre of mass to its marker, and reports every new ground contact.
#pragma once
#include <memory>

#include "engine/core/Scene.h"
#include "engine/physics/TemplatePool.h"
#include "foundation/Events/Channels.h"
#include "foundation/Events/GameEvent.h"

namespace Chars::MVVM::View {

class CharBodyView : public Engine::Component, public Engine::IPooledPart {
public:
    // Authored in the wrestler pair template.
    std::shared_ptr<Core::Events::TransformGameEvent> _passCharBodyTransformGE;
    std::shared_ptr<Core::Events::GameEvent> _touchGroundGE;
    Engine::Ref<Engine::SceneObject> _centerOfMass;
    int _groundLayerIndex = 9;

    void Start() override;
    void OnPoolRetired() override {}
    void OnPoolRestart() override { Start(); }
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
};

}  // namespace Chars::MVVM::View
