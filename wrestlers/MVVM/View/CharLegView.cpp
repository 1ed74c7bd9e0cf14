/*
 * Holds the joint work both legs share: PrepareJoint finds the hinge and turns its motor on, and
 * the speed helpers then read or write that joint. Without a joint, reads give 0 and writes do
 * nothing.
 */
#include "wrestlers/MVVM/View/CharLegView.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Chars::MVVM::View {

void CharLegView::PrepareJoint() {
    auto* rb = GetComponent<Engine::Rigidbody2D>();
    if (rb && _centerOfMass) rb->SetCenterOfMass(_centerOfMass->transform.localPosition.XY());
    _joint = GetComponent<Engine::HingeJoint2D>();
    if (_joint) _joint->SetUseMotor(true);
}

void CharLegView::SetMotorSpeed(float speed) {
    if (!_joint) return;  // no command reaches a leg before its start
    // The motor settings are read, changed and written back whole, so everything but the speed
    // keeps its value.
    Engine::JointMotor2D motor = _joint->Motor();
    motor.motorSpeed = speed;
    _joint->SetMotor(motor);
}

float CharLegView::MotorSpeed() const { return _joint ? _joint->Motor().motorSpeed : 0.0f; }

float CharLegView::JointAngle() const { return _joint ? _joint->JointAngle() : 0.0f; }

void CharLegView::stopMotor(float minMotorSpeed) {
    SetMotorSpeed(minMotorSpeed);
    _done = true;
}

void CharLegView::LogStatus(const char* leftFormat, const char* rightFormat) const {
    Engine::Log::Info(fmt::format("Status, _done?:{0} _opening?:{1}", _done, _opening));
    const char* f = _charType == CharType::Left ? leftFormat : rightFormat;
    // Either format gets the angle as {0} and the speed as {1}; it is chosen at run time, hence
    // fmt::runtime.
    Engine::Log::Info(fmt::format(fmt::runtime(f), JointAngle(), MotorSpeed()));
}

}  // namespace Chars::MVVM::View
