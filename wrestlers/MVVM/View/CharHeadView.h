// The head of a wrestler: hands its transform to its CharView at start and
// reports its first touch of the ground, once in its life.
#pragma once
#include <memory>

#include "engine/core/Scene.h"
#include "engine/physics/TemplatePool.h"
#include "foundation/Events/Channels.h"
#include "foundation/Events/GameEvent.h"

namespace Chars::MVVM::View {

class CharHeadView : public Engine::Component, public Engine::IPooledPart {
public:
    // Authored in the wrestler pair template.
    std::shared_ptr<Core::Events::TransformGameEvent> _passCharHeadTransformGE;
    std::shared_ptr<Core::Events::GameEvent> _smashedGE;
    int _groundLayerIndex = 9;

    bool IsTriggered() const { return _isTriggered; }
    // Where the head first touched the ground (world), once it has.
    Engine::Vec2 ContactPoint() const { return _contactPoint; }

    void Start() override;
    // A kept pair's head reports its first touch again.
    void OnPoolRetired() override { _isTriggered = false; }
    void OnPoolRestart() override { Start(); }
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

private:
    bool _isTriggered = false;
    Engine::Vec2 _contactPoint{};
};

}  // namespace Chars::MVVM::View
