// One animated item behind "show" and "hide" operations that finish when its
// animator has really reached the end state, raising begin/end channels on
// the way. OnShowed and OnHided are multicast: the commander and others add
// handlers to them.
#pragma once
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Delegate.h"
#include "foundation/Events/GameEvent.h"

namespace UI::Animation {

class IShowHideAnimatorAdapter {
public:
    using Channel = std::shared_ptr<Core::Events::GameEvent>;

    virtual ~IShowHideAnimatorAdapter() = default;
    virtual Engine::Delegate<void()>& OnHided() = 0;
    virtual Engine::Delegate<void()>& OnShowed() = 0;
    virtual Channel& ShowBeginGE() = 0;
    virtual Channel& ShowEndGE() = 0;
    virtual Channel& HideBeginGE() = 0;
    virtual Channel& HideEndGE() = 0;
    virtual void Init() = 0;
    virtual void SetAnimator(Engine::Animator* controller) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace UI::Animation
