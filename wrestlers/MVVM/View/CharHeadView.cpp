/*
 * Announces the head's transform at start, then raises one event for the first ground contact;
 * _isTriggered blocks repeats until Start or retirement clears it.
 */
#include "wrestlers/MVVM/View/CharHeadView.h"

#include "engine/physics/Physics.h"

namespace Chars::MVVM::View {

void CharHeadView::Start() {
    if (_passCharHeadTransformGE) _passCharHeadTransformGE->Raise(&GetTransform(), Name());
    _isTriggered = false;
}

void CharHeadView::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (collision.gameObject->layer != _groundLayerIndex || _isTriggered) return;
    _isTriggered = true;
    _contactPoint = collision.point;
    if (_smashedGE) _smashedGE->Raise(Name());
}

}  // namespace Chars::MVVM::View
