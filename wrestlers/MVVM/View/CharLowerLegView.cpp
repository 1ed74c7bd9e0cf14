/*
 * Drives the knee motor from open and close commands, which set a speed and remember the direction
 * in _opening. Update compares the angle with the stop for that direction and, at the first stop,
 * zeroes the speed and sets _done. Ground contacts are reported separately, at both begin and end.
 */
#include "wrestlers/MVVM/View/CharLowerLegView.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "foundation/Events/GameEvent.h"

namespace Chars::MVVM::View {

void CharLowerLegView::Start() {
    if (_passCharLowerLegTransformGE) _passCharLowerLegTransformGE->Raise(&GetTransform(), Name());
    PrepareJoint();
}

void CharLowerLegView::OnCharOpenJointCallback() {
    const float s = Engine::Time::FixedDeltaTime();
    // With a 0.02 s step this is 0.02 x 40000 = 800 degrees per second, positive on the right and
    // negative on the left.
    if (_charType == CharType::Right) SetMotorSpeed(s * _maxMotorSpeed);
    else if (_charType == CharType::Left) SetMotorSpeed(-s * _maxMotorSpeed);
    _opening = true;
}

void CharLowerLegView::OnCharCloseJointCallback() {
    const float s = Engine::Time::FixedDeltaTime();
    if (_charType == CharType::Right) SetMotorSpeed(-s * _maxMotorSpeed);
    else if (_charType == CharType::Left) SetMotorSpeed(s * _maxMotorSpeed);
    _opening = false;
}

void CharLowerLegView::Update() {
    if (Engine::Input::GetKeyDown(SDLK_a))
        LogStatus("LeftCharLowerLeg_JointAngle:{0} motorSpeed?:{1}", "RightCharLowerLeg_JointAngle:{0} motorSpeed?:{1}");
    // The commands do not clear _done, so after the first stop they still set the speed but no
    // angle check zeroes it again.
    if (_done) return;
    if (!KnownSide() || !_joint) return;
    const float angle = JointAngle();
    const bool right = _charType == CharType::Right;
    if (_opening) {
        if (right ? angle >= _minJointAngle : angle <= _minJointAngle) stopMotor(_minMotorSpeed);
        else if (MotorSpeed() == 0) OnCharOpenJointCallback();
    } else {
        // A right leg at -20 with speed 0 is sent off at -800; at -150 or below it is stopped.
        if (right ? angle <= -_maxJointAngle : angle >= _maxJointAngle) stopMotor(_minMotorSpeed);
        else if (MotorSpeed() == 0) OnCharCloseJointCallback();
    }
}

void CharLowerLegView::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (collision.gameObject->layer == _groundLayerIndex && _onGroundTouchGE) _onGroundTouchGE->Raise(Name());
}

void CharLowerLegView::OnCollisionExit2D(const Engine::Collision2D& collision) {
    if (collision.gameObject->layer == _groundLayerIndex && _onGroundUnTouchGE) _onGroundUnTouchGE->Raise(Name());
}

}  // namespace Chars::MVVM::View
