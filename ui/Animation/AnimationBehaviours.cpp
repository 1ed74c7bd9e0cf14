/*
 * Forwards animator state changes to the callbacks set on a behaviour, and registers the behaviour
 * kinds by name during static initialization. Every kind shares the two forwarding methods, which
 * drop the animator and state name: a listener knows the state from the kind it attached to.
 */
#include "ui/Animation/AnimationBehaviours.h"

namespace UI::Animation {
namespace {
// Controllers may be loaded before any adapter exists; the kinds must be known by then.
const bool g_registered = (BaseAnimationBehaviour::RegisterKinds(), true);
}  // namespace

// Having no listener is normal, as adapters clear this callback with nullptr when they detach.
// Calling an empty std::function would throw, hence the test.
void BaseAnimationBehaviour::OnStateEnter(Engine::Animator&, const std::string&) {
    if (StateEnterCallback) StateEnterCallback();
}

void BaseAnimationBehaviour::OnStateExit(Engine::Animator&, const std::string&) {
    if (StateExitCallback) StateExitCallback();
}

void BaseAnimationBehaviour::RegisterKinds() {
    (void)g_registered;
    using K = Engine::StateMachineBehaviour;
    // The classes add no members, so type and string are all that tell them apart. A new kind
    // needs its own line here, spelled as controller files spell it.
    K::RegisterKind<ShowHideAnimationAfterStartupBehaviour>("ShowHideAnimationAfterStartupBehaviour");
    K::RegisterKind<ShowHideAnimationAfterShowBehaviour>("ShowHideAnimationAfterShowBehaviour");
    K::RegisterKind<ShowHideAnimationAfterHideBehaviour>("ShowHideAnimationAfterHideBehaviour");
    K::RegisterKind<InfoShowHideAfterStartupBehaviour>("InfoShowHideAfterStartupBehaviour");
    K::RegisterKind<InfoShowHideAfterShowedBehaviour>("InfoShowHideAfterShowedBehaviour");
    K::RegisterKind<InfoShowHideAfterHidedBehaviour>("InfoShowHideAfterHidedBehaviour");
    K::RegisterKind<GenericScoreStarEffectAfterStartupBehaviour>("GenericScoreStarEffectAfterStartupBehaviour");
    K::RegisterKind<GenericScoreStarEffectAfterShowedBehaviour>("GenericScoreStarEffectAfterShowedBehaviour");
    K::RegisterKind<GenericScoreStarEffectAfterHidedBehaviour>("GenericScoreStarEffectAfterHidedBehaviour");
    K::RegisterKind<GenericButtonVFXPressedBehaviour>("GenericButtonVFXPressedBehaviour");
    K::RegisterKind<GenericButtonVFXReleasedBehaviour>("GenericButtonVFXReleasedBehaviour");
    K::RegisterKind<GenericButtonVFXNormalBehaviour>("GenericButtonVFXNormalBehaviour");
}

}  // namespace UI::Animation
