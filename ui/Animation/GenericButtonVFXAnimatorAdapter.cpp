#include "ui/Animation/GenericButtonVFXAnimatorAdapter.h"

#include "ui/Animation/AnimationBehaviours.h"

namespace UI::Animation {

GenericButtonVFXAnimatorAdapter::GenericButtonVFXAnimatorAdapter(Channel pressedGE, Channel releasedGE,
                                                                 Channel enteredNormalGE)
    : _pressedGE(std::move(pressedGE)), _releasedGE(std::move(releasedGE)), _enteredNormalGE(std::move(enteredNormalGE)) {
    _firer.reserve(48);  // room for any button's effect name
}

GenericButtonVFXAnimatorAdapter::~GenericButtonVFXAnimatorAdapter() { Detach(); }

void GenericButtonVFXAnimatorAdapter::SetAnimator(Engine::Animator* controller) {
    // The button hands over the same animator each time it is enabled; only a
    // different one drops the handlers of the old.
    if (_controller.Get() == controller) return;
    Detach();
    _controller = Engine::Ref<Engine::Animator>(controller);
}

void GenericButtonVFXAnimatorAdapter::Detach() {
    Engine::Animator* a = _controller.Get();
    if (!a) return;
    if (auto* b = a->GetBehaviour<GenericButtonVFXPressedBehaviour>()) b->StateEnterCallback = nullptr;
    if (auto* b = a->GetBehaviour<GenericButtonVFXReleasedBehaviour>()) b->StateEnterCallback = nullptr;
    if (auto* b = a->GetBehaviour<GenericButtonVFXNormalBehaviour>()) b->StateEnterCallback = nullptr;
}

void GenericButtonVFXAnimatorAdapter::Show() {
    if (Engine::Animator* a = _controller.Get()) {
        a->Object().SetActive(true);
        // The firer is the effect's name as it is now; the handlers are small
        // enough (this and a channel) to live inside their std::function.
        _firer.assign(a->Name());
        auto raiser = [this](const Channel* ch) {
            return [this, ch] {
                if (*ch) (*ch)->Raise(_firer);
            };
        };
        if (auto* b = a->GetBehaviour<GenericButtonVFXPressedBehaviour>()) b->StateEnterCallback = raiser(&_pressedGE);
        if (auto* b = a->GetBehaviour<GenericButtonVFXReleasedBehaviour>()) b->StateEnterCallback = raiser(&_releasedGE);
        if (auto* b = a->GetBehaviour<GenericButtonVFXNormalBehaviour>())
            b->StateEnterCallback = raiser(&_enteredNormalGE);
    }
    _onShowed();
}

void GenericButtonVFXAnimatorAdapter::Hide() {
    if (Engine::Animator* a = _controller.Get()) a->Object().SetActive(false);
    _onHided();
}

}  // namespace UI::Animation
