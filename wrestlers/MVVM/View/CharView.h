// One wrestler's hold on its five limbs: filled from the limbs' transform
// channels at start, used to freeze and unfreeze the whole rig.
#pragma once
#include "engine/physics/Physics.h"
#include "engine/core/Scene.h"

namespace Chars::MVVM::View {

class CharView : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> _headTrs, _bodyTrs, _armTrs, _upperLegTrs, _lowerLegTrs;
    Engine::Ref<Engine::Rigidbody2D> _headRb, _bodyRb, _armRb, _upperLegRb, _lowerLegRb;

    void HeadTrsCallback(Engine::Transform* transform);
    void BodyTrsCallback(Engine::Transform* transform);
    void ArmTrsCallback(Engine::Transform* transform);
    void UpperLegTrsCallback(Engine::Transform* transform);
    void LowerLegTrsCallback(Engine::Transform* transform);

    // Head, body, arm, lower leg and upper leg become static, in that order.
    void LockCharCallback();
    // The same five become dynamic, the arm included, released or not.
    void UnlockCharCallback();

private:
    void setAll(Engine::RigidbodyType2D type);
};

}  // namespace Chars::MVVM::View
