// The upper leg (hip joint). It never latches: after a stop it keeps testing
// its angle, so a leg pushed back inside its range is driven back to the end
// position it was last told to reach.
//
//   side    open speed    close speed   open stop     close stop
//   Right   -s x 10000    +s x 10000    angle <= 0    angle >= 80
//   Left    +s x 10000    -s x 10000    angle >= 0    angle <= -80
//
// s is the physics step (0.02 s); speeds in degrees per second.
#pragma once
#include "wrestlers/MVVM/View/CharLegView.h"

namespace Chars::MVVM::View {

class CharUpperLegView : public CharLegView {
public:
    static constexpr float _minMotorSpeed = 0;
    static constexpr float _maxMotorSpeed = 10000;
    static constexpr float _minJointAngle = 0;
    static constexpr float _maxJointAngle = 80;

    // Authored in the wrestler pair template.
    std::shared_ptr<Core::Events::TransformGameEvent> _passCharUpperLegTransformGE;

    void Start() override;
    void Update() override;

    void OnCharOpenJointCallback() override;
    void OnCharCloseJointCallback() override;
};

}  // namespace Chars::MVVM::View
