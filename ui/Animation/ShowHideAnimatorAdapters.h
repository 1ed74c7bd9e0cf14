// Adapters over show/hide animators. Each finds its three states by behaviour
// kind and turns them into flags:
//
//   | state entered | _itemReady | _itemHided | _itemShowed | then          |
//   |---------------|------------|------------|-------------|---------------|
//   | after-startup | true       | true       | false       |               |
//   | after-show    | false      | false      | true        | raise ShowEnd |
//   | after-hide    | (kept)     | true       | false       | raise HideEnd |
//
// Show: show the effect item (if any), activate the item (its animator
// restarts), wait for after-startup, raise ShowBegin, trigger "SHOW", wait for
// after-show, invoke OnShowed. Hide: raise HideBegin, trigger "HIDE", wait for
// after-hide, hide the effect item, deactivate the item, invoke OnHided.
// Waits are tested once per frame update. The item is inactive after Init.
// A show of an item already shown and a hide of an item not on screen
// (inactive) animate nothing and invoke OnShowed / OnHided at once, so a
// repeated request still completes.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Task.h"
#include "ui/Animation/AnimationBehaviours.h"
#include "ui/Animation/IShowHideAnimatorAdapter.h"

namespace UI::Animation {

template <class AfterStartup, class AfterShow, class AfterHide>
class ShowHideAnimatorAdapterBase : public IShowHideAnimatorAdapter {
public:
    ShowHideAnimatorAdapterBase(Engine::Animator* controller, bool hasVfx);
    ~ShowHideAnimatorAdapterBase() override;

    // The effect item shown and hidden along with this one (a button's press effect).
    std::shared_ptr<IShowHideAnimatorAdapter> VFXItem;

    Engine::Delegate<void()>& OnHided() override { return _onHided; }
    Engine::Delegate<void()>& OnShowed() override { return _onShowed; }
    Channel& ShowBeginGE() override { return _showBeginGE; }
    Channel& ShowEndGE() override { return _showEndGE; }
    Channel& HideBeginGE() override { return _hideBeginGE; }
    Channel& HideEndGE() override { return _hideEndGE; }
    void Init() override;
    void SetAnimator(Engine::Animator* controller) override;
    void Show() override { ShowTask(); }
    void Hide() override { HideTask(); }

    bool ItemReady() const { return _itemReady; }
    bool ItemShowed() const { return _itemShowed; }
    bool ItemHided() const { return _itemHided; }
    Engine::Animator* Controller() const { return _controller.Get(); }

protected:
    Engine::Task ShowTask();
    Engine::Task HideTask();
    void AttachStateHandlers();
    void DetachStateHandlers();
    void Raise(const Channel& channel) const;
    template <class Kind>
    Kind* Find() const;

    Engine::Ref<Engine::Animator> _controller;
    bool _hasVfx;
    bool _itemReady = false;
    bool _itemShowed = false;
    bool _itemHided = false;
    Channel _showBeginGE, _showEndGE, _hideBeginGE, _hideEndGE;
    Engine::Delegate<void()> _onShowed, _onHided;
    // Waiting tasks outlive nothing: they look at this before touching the adapter.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class GenericShowHideAnimatorAdapter
    : public ShowHideAnimatorAdapterBase<ShowHideAnimationAfterStartupBehaviour, ShowHideAnimationAfterShowBehaviour,
                                         ShowHideAnimationAfterHideBehaviour> {
public:
    using ShowHideAnimatorAdapterBase::ShowHideAnimatorAdapterBase;
};

class GenericInfoShowHideAnimatorAdapter
    : public ShowHideAnimatorAdapterBase<InfoShowHideAfterStartupBehaviour, InfoShowHideAfterShowedBehaviour,
                                         InfoShowHideAfterHidedBehaviour> {
public:
    using ShowHideAnimatorAdapterBase::ShowHideAnimatorAdapterBase;
};

// The score-star burst: the same steps with no effect item.
class GenericScoreStarEffectAnimatorAdapter
    : public ShowHideAnimatorAdapterBase<GenericScoreStarEffectAfterStartupBehaviour,
                                         GenericScoreStarEffectAfterShowedBehaviour,
                                         GenericScoreStarEffectAfterHidedBehaviour> {
public:
    explicit GenericScoreStarEffectAnimatorAdapter(Engine::Animator* controller)
        : ShowHideAnimatorAdapterBase(controller, false) {}
};

}  // namespace UI::Animation
