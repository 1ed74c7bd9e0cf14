/*
 * On start and on each pool restart, announces the torso's transform and then sets its centre of
 * mass; each collision that begins with the ground layer raises an event, with no once-only flag.
 */
#include "wrestlers/MVVM/View/CharBodyView.h"

#include "engine/physics/Physics.h"

namespace Chars::MVVM::View {

void CharBodyView::Start() {
    if (_passCharBodyTransformGE) _passCharBodyTransformGE->Raise(&GetTransform(), Name());
    auto* rb = GetComponent<Engine::Rigidbody2D>();
    if (rb && _centerOfMass) rb->SetCenterOfMass(_centerOfMass->transform.localPosition.XY());
}

void CharBodyView::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (collision.gameObject->layer != _groundLayerIndex) return;
    if (_touchGroundGE) _touchGroundGE->Raise(Name());
}

}  // namespace Chars::MVVM::View
