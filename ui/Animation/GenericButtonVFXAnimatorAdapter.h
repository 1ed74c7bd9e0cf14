// The press effect of a button: raises the button's pressed, released and
// normal channels as its effect animator enters those states. Shown and hidden
// along with the button (as its adapter's effect item); both finish at once.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "ui/Animation/IShowHideAnimatorAdapter.h"

namespace UI::Animation {

class GenericButtonVFXAnimatorAdapter : public IShowHideAnimatorAdapter {
public:
    GenericButtonVFXAnimatorAdapter(Channel pressedGE, Channel releasedGE, Channel enteredNormalGE);
    ~GenericButtonVFXAnimatorAdapter() override;

    Engine::Delegate<void()>& OnHided() override { return _onHided; }
    Engine::Delegate<void()>& OnShowed() override { return _onShowed; }
    Channel& ShowBeginGE() override { return _showBeginGE; }
    Channel& ShowEndGE() override { return _showEndGE; }
    Channel& HideBeginGE() override { return _hideBeginGE; }
    Channel& HideEndGE() override { return _hideEndGE; }
    void Init() override {}
    void SetAnimator(Engine::Animator* controller) override;
    void Show() override;
    void Hide() override;
    Engine::Animator* Controller() const { return _controller.Get(); }

private:
    void Detach();
    Channel _pressedGE, _releasedGE, _enteredNormalGE;
    std::string _firer;  // the effect animator's name at the last show
    Engine::Ref<Engine::Animator> _controller;
    Channel _showBeginGE, _showEndGE, _hideBeginGE, _hideEndGE;  // never raised
    Engine::Delegate<void()> _onShowed, _onHided;
};

}  // namespace UI::Animation
