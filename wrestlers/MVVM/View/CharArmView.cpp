/*
 * Switches the arm's body between held and falling, and announces its transform in Start, which a
 * pool restart calls again.
 */
#include "wrestlers/MVVM/View/CharArmView.h"

namespace Chars::MVVM::View {

void CharArmView::Awake() {
    if (_rb) _rb->SetBodyType(Engine::RigidbodyType2D::Kinematic);
}

void CharArmView::Start() {
    if (_passCharArmTransformGE) _passCharArmTransformGE->Raise(&GetTransform(), Name());
}

void CharArmView::OnReleaseCharArmCallback() {
    if (_rb) _rb->SetBodyType(Engine::RigidbodyType2D::Dynamic);
}

}  // namespace Chars::MVVM::View
