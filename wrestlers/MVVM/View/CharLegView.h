// What the two leg components share: the leg side, the centre-of-mass marker,
// the hinge joint on the leg's own object and the motor cycle's flags.
//
// A leg drives its joint between an open and a close stop angle. Commands set
// only the motor speed (the maximum torque stays as authored); the frame
// update stops the motor at a stop angle and restarts a stopped motor in the
// last commanded direction. The concrete legs fix the speeds, the stop angles,
// and whether the leg latches after its first stop.
#pragma once
#include <memory>
#include <string>

#include "engine/physics/Physics.h"
#include "engine/core/Scene.h"
#include "engine/physics/TemplatePool.h"
#include "foundation/Events/Channels.h"
#include "foundation/Events/GameEvent.h"

namespace Chars::MVVM::View {

class CharLegView : public Engine::Component, public Engine::IPooledPart {
public:
    // The side of the wrestler the leg belongs to (not the colour).
    enum class CharType : int { Right = 0, Left = 1 };

    // Authored in the wrestler pair template.
    CharType _charType = CharType::Right;
    Engine::Ref<Engine::SceneObject> _centerOfMass;

    bool Done() const { return _done; }
    bool Opening() const { return _opening; }
    Engine::HingeJoint2D* Joint() const { return _joint.Get(); }

    virtual void OnCharOpenJointCallback() = 0;
    virtual void OnCharCloseJointCallback() = 0;

    // A kept pair's leg forgets its last command; its joint's motor is put
    // back as authored by the pool, and Start drives it again.
    void OnPoolRetired() override {
        _done = false;
        _opening = false;
    }
    void OnPoolRestart() override { Start(); }

protected:
    bool KnownSide() const { return _charType == CharType::Right || _charType == CharType::Left; }
    // Start steps shared by both legs: centre of mass, joint, motor on.
    void PrepareJoint();
    // Writes a new motor speed (degrees per second), keeping the torque.
    void SetMotorSpeed(float speed);
    float MotorSpeed() const;
    float JointAngle() const;
    void stopMotor(float minMotorSpeed);
    // The two "A" key lines.
    void LogStatus(const char* leftFormat, const char* rightFormat) const;

    Engine::Ref<Engine::HingeJoint2D> _joint;
    bool _done = false;
    bool _opening = false;
};

}  // namespace Chars::MVVM::View
