// Builds wrestler ragdolls: five limbs with shapes, masses, centre-of-mass
// markers and joints, their limb components, their CharView with the
// transform channels wired to it, and their drawing.
//
//   auto rig = Chars::Rig::RigBuilder::BuildWrestler(scene, pairRoot, CharType::Blue,
//                                                    Chars::Rig::Side::Right, RigBuilder::Offset(Side::Right));
//   RigBuilder::ListenCommands(rig, openUpper, closeUpper, openLower, closeLower, releaseArm);
//   RigBuilder::ListenLock(rig, lockChars, unlockChars);
//
// The right wrestler faces left and its legs carry side Right; the left one is
// its mirror image with legs Left. Each wrestler's limbs share a collision
// group of their own, so a wrestler never collides with itself but does with
// the other. Each limb's output channels (head smashed, body touch, lower-leg
// touch and untouch) are fresh channels set on the limb components; a pair
// template adds its listeners to them. Call inside a scene or template build,
// or anywhere: the builder opens a build of its own.
#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/core/Scene.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/Types/CharType.h"
#include "wrestlers/Rig/RigConfig.h"
#include "wrestlers/MVVM/View/CharArmView.h"
#include "wrestlers/MVVM/View/CharBodyView.h"
#include "wrestlers/MVVM/View/CharHeadView.h"
#include "wrestlers/MVVM/View/CharLowerLegView.h"
#include "wrestlers/MVVM/View/CharUpperLegView.h"
#include "wrestlers/MVVM/View/CharView.h"

namespace Chars::Rig {

enum class Side { Right, Left };

// One built wrestler. The objects belong to the scene; these are views of them.
struct WrestlerRig {
    Engine::SceneObject* root = nullptr;  // "<Colour>Char"; carries the CharView
    Engine::SceneObject *head = nullptr, *body = nullptr, *arm = nullptr, *upperLeg = nullptr, *lowerLeg = nullptr;
    MVVM::View::CharView* view = nullptr;
    MVVM::View::CharHeadView* headView = nullptr;
    MVVM::View::CharBodyView* bodyView = nullptr;
    MVVM::View::CharArmView* armView = nullptr;
    MVVM::View::CharUpperLegView* upperLegView = nullptr;
    MVVM::View::CharLowerLegView* lowerLegView = nullptr;
    Engine::HingeJoint2D *hip = nullptr, *knee = nullptr, *neck = nullptr, *shoulder = nullptr;
    Side side = Side::Right;
    ::CharType colour = ::CharType::Blue;
};

class RigBuilder {
public:
    // Builds one wrestler under `parent` with its ground point at `position`
    // (in the parent's frame, which should be unrotated).
    static WrestlerRig BuildWrestler(Engine::Scene& scene, Engine::SceneObject* parent, ::CharType colour, Side side,
                                     Engine::Vec2 position, const RigConfig& config = RigConfig::Get());
    // Where each wrestler of a pair stands relative to the pair's origin.
    static Engine::Vec2 Offset(Side side, const RigConfig& config = RigConfig::Get());

    // Listeners on the limbs for one wrestler's five command channels.
    static void ListenCommands(const WrestlerRig& rig, std::shared_ptr<Core::Events::GameEvent> openUpperLeg,
                               std::shared_ptr<Core::Events::GameEvent> closeUpperLeg,
                               std::shared_ptr<Core::Events::GameEvent> openLowerLeg,
                               std::shared_ptr<Core::Events::GameEvent> closeLowerLeg,
                               std::shared_ptr<Core::Events::GameEvent> releaseArm);
    // Listeners on the wrestler's root for the pair's lock and unlock channels.
    static void ListenLock(const WrestlerRig& rig, std::shared_ptr<Core::Events::GameEvent> lockChars,
                           std::shared_ptr<Core::Events::GameEvent> unlockChars);
};

}  // namespace Chars::Rig
