/*
 * Drives the hip motor between its two stop angles, with signs opposite to the knee's. Commands
 * set speed and direction; Update then either stops the motor at the current direction's stop or,
 * if it stands still short of it, repeats the last command.
 */
#include "wrestlers/MVVM/View/CharUpperLegView.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"

namespace Chars::MVVM::View {

void CharUpperLegView::Start() {
    if (_passCharUpperLegTransformGE) _passCharUpperLegTransformGE->Raise(&GetTransform(), Name());
    PrepareJoint();
}

void CharUpperLegView::OnCharOpenJointCallback() {
    const float s = Engine::Time::FixedDeltaTime();
    if (_charType == CharType::Right) SetMotorSpeed(-s * _maxMotorSpeed);
    else if (_charType == CharType::Left) SetMotorSpeed(s * _maxMotorSpeed);
    // Update does not test _done here; the flag only shows in Done() and the status log.
    _done = false;
    _opening = true;
}

void CharUpperLegView::OnCharCloseJointCallback() {
    const float s = Engine::Time::FixedDeltaTime();
    if (_charType == CharType::Right) SetMotorSpeed(s * _maxMotorSpeed);
    else if (_charType == CharType::Left) SetMotorSpeed(-s * _maxMotorSpeed);
    _done = false;
    _opening = false;
}

void CharUpperLegView::Update() {
    if (Engine::Input::GetKeyDown(SDLK_a))
        LogStatus("LeftCharUpperLeg_JointAngle:{0} motorSpeed?:{1}", "RightCharUpperLeg_JointAngle:{0} motorSpeed?:{1}");
    if (!KnownSide() || !_joint) return;
    const float angle = JointAngle();
    const bool right = _charType == CharType::Right;
    if (_opening) {
        if (right ? angle <= _minJointAngle : angle >= _minJointAngle) stopMotor(_minMotorSpeed);
        else if (MotorSpeed() == 0) OnCharOpenJointCallback();
    } else {
        // A closed right leg rests at 80 with speed 0. Pushed back to 75, it fails the stop test
        // and is closed again at 0.02 x 10000 = 200 degrees per second.
        if (right ? angle >= _maxJointAngle : angle <= -_maxJointAngle) stopMotor(_minMotorSpeed);
        else if (MotorSpeed() == 0) OnCharCloseJointCallback();
    }
}

}  // namespace Chars::MVVM::View
