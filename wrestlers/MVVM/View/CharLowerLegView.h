// The lower leg (knee joint). It latches: once its motor has stopped at a stop
// angle it never tests the angle again, and later commands keep the motor
// turning until the joint's own limits hold it. It also reports when its
// contact with the ground begins and ends.
//
//   side    open speed    close speed   open stop     close stop
//   Right   +s x 40000    -s x 40000    angle >= 0    angle <= -150
//   Left    -s x 40000    +s x 40000    angle <= 0    angle >= 150
//
// s is the physics step (0.02 s); speeds in degrees per second.
#pragma once
#include "wrestlers/MVVM/View/CharLegView.h"

namespace Chars::MVVM::View {

class CharLowerLegView : public CharLegView {
public:
    static constexpr float _minMotorSpeed = 0;
    static constexpr float _maxMotorSpeed = 40000;
    static constexpr float _minJointAngle = 0;
    static constexpr float _maxJointAngle = 150;

    // Authored in the wrestler pair template.
    std::shared_ptr<Core::Events::TransformGameEvent> _passCharLowerLegTransformGE;
    std::shared_ptr<Core::Events::GameEvent> _onGroundTouchGE;
    std::shared_ptr<Core::Events::GameEvent> _onGroundUnTouchGE;
    int _groundLayerIndex = 9;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;

    void OnCharOpenJointCallback() override;
    void OnCharCloseJointCallback() override;
};

}  // namespace Chars::MVVM::View
