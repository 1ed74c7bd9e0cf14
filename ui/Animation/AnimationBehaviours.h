// State behaviours that report animation progress to the adapters. Each kind
// marks one state of a controller (after-startup, after-show, after-hide, or a
// button effect's pressed, released and normal states), so an adapter finds
// "its" state by kind. The kinds are registered with the animator under their
// class names, which is how controller files name them.
#pragma once
#include <functional>
#include <string>

#include "engine/animation/Animator.h"

namespace UI::Animation {

class BaseAnimationBehaviour : public Engine::StateMachineBehaviour {
public:
    std::function<void()> StateEnterCallback;
    std::function<void()> StateExitCallback;

    void OnStateEnter(Engine::Animator& animator, const std::string& stateName) override;
    void OnStateExit(Engine::Animator& animator, const std::string& stateName) override;

    // Registers the twelve kinds below (done once, before any controller loads).
    static void RegisterKinds();
};

class ShowHideAnimationAfterStartupBehaviour : public BaseAnimationBehaviour {};
class ShowHideAnimationAfterShowBehaviour : public BaseAnimationBehaviour {};
class ShowHideAnimationAfterHideBehaviour : public BaseAnimationBehaviour {};
class InfoShowHideAfterStartupBehaviour : public BaseAnimationBehaviour {};
class InfoShowHideAfterShowedBehaviour : public BaseAnimationBehaviour {};
class InfoShowHideAfterHidedBehaviour : public BaseAnimationBehaviour {};
class GenericScoreStarEffectAfterStartupBehaviour : public BaseAnimationBehaviour {};
class GenericScoreStarEffectAfterShowedBehaviour : public BaseAnimationBehaviour {};
class GenericScoreStarEffectAfterHidedBehaviour : public BaseAnimationBehaviour {};
class GenericButtonVFXPressedBehaviour : public BaseAnimationBehaviour {};
class GenericButtonVFXReleasedBehaviour : public BaseAnimationBehaviour {};
class GenericButtonVFXNormalBehaviour : public BaseAnimationBehaviour {};

}  // namespace UI::Animation
