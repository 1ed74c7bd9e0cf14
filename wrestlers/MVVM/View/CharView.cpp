/*
 * Keeps a transform and a rigidbody for each of five limbs, as their callbacks deliver them, and
 * switches the body type of those bodies together. A limb that has not reported is left out of the
 * switch.
 */
#include "wrestlers/MVVM/View/CharView.h"

namespace Chars::MVVM::View {

namespace {
void Store(Engine::Transform* t, Engine::Ref<Engine::Transform>& trs, Engine::Ref<Engine::Rigidbody2D>& rb) {
    trs = t;
    // A null transform clears both references, so a limb's body never outlasts its transform here.
    rb = t ? t->Object().GetComponent<Engine::Rigidbody2D>() : nullptr;
}
}  // namespace

void CharView::HeadTrsCallback(Engine::Transform* t) { Store(t, _headTrs, _headRb); }
void CharView::BodyTrsCallback(Engine::Transform* t) { Store(t, _bodyTrs, _bodyRb); }
void CharView::ArmTrsCallback(Engine::Transform* t) { Store(t, _armTrs, _armRb); }
void CharView::UpperLegTrsCallback(Engine::Transform* t) { Store(t, _upperLegTrs, _upperLegRb); }
void CharView::LowerLegTrsCallback(Engine::Transform* t) { Store(t, _lowerLegTrs, _lowerLegRb); }

void CharView::setAll(Engine::RigidbodyType2D type) {
    for (auto* rb : {&_headRb, &_bodyRb, &_armRb, &_lowerLegRb, &_upperLegRb})
        if (*rb) (*rb)->SetBodyType(type);
}

// Static bodies are not moved by forces or gravity, which holds the pose until the unlock.
void CharView::LockCharCallback() { setAll(Engine::RigidbodyType2D::Static); }

void CharView::UnlockCharCallback() { setAll(Engine::RigidbodyType2D::Dynamic); }

}  // namespace Chars::MVVM::View
