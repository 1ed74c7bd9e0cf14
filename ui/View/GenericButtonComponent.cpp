#include "ui/View/GenericButtonComponent.h"

#include "engine/core/Assets.h"

namespace UI::View {

void GenericButtonComponent::Awake() {
    // The three scene channels are handed over only here, so they have to be set before Awake.
    _buttonsVFXAdapter =
        std::make_shared<UI::Animation::GenericButtonVFXAnimatorAdapter>(_pressedGE, _releasedGE, _enteredNormalGE);
    auto& db = Engine::AssetDatabase::Instance();
    _genericButtonPressedGE = db.GetOrCreate<Core::Events::GameEvent>(_genericPressedPath);
    _genericButtonReleasedGE = db.GetOrCreate<Core::Events::GameEvent>(_genericReleasedPath);
}

// The UIButton's touch events are this component's input; the subscriptions
// live while the component is enabled. They are added by hand: the button is a
// component on the same object, not a shared model an Engine::Subscription
// could watch, and it goes with this one.
void GenericButtonComponent::OnEnable() {
    // Without an effect object the animator reference stays empty; the callbacks then skip the
    // trigger but still raise their channels.
    if (_effectObject) {
        _effectController = Engine::Ref<Engine::Animator>(_effectObject->GetComponent<Engine::Animator>());
        _buttonsVFXAdapter->SetAnimator(_effectController.Get());
    }
    if (auto* button = GetComponent<Engine::UIButton>()) {
        // Removing before adding keeps one subscription per event if OnEnable runs twice in a row;
        // otherwise one press would raise its channel twice.
        button->OnPress -= Engine::Bind(this, &GenericButtonComponent::OnPressedCallback);
        button->OnPress += Engine::Bind(this, &GenericButtonComponent::OnPressedCallback);
        button->OnRelease -= Engine::Bind(this, &GenericButtonComponent::OnReleaseCallback);
        button->OnRelease += Engine::Bind(this, &GenericButtonComponent::OnReleaseCallback);
        button->OnClick -= Engine::Bind(this, &GenericButtonComponent::OnButtonClickedCallback);
        button->OnClick += Engine::Bind(this, &GenericButtonComponent::OnButtonClickedCallback);
    }
}

// The release stays heard while the button is away: a press it reported
// must end with a release, even when the hold ends with the button hidden.
void GenericButtonComponent::OnDisable() {
    if (auto* button = GetComponent<Engine::UIButton>()) {
        button->OnPress -= Engine::Bind(this, &GenericButtonComponent::OnPressedCallback);
        button->OnClick -= Engine::Bind(this, &GenericButtonComponent::OnButtonClickedCallback);
    }
}

void GenericButtonComponent::OnDestroy() {
    if (auto* button = GetComponent<Engine::UIButton>())
        button->OnRelease -= Engine::Bind(this, &GenericButtonComponent::OnReleaseCallback);
}

Engine::Animator* GenericButtonComponent::EffectController() const { return _effectController.Get(); }

void GenericButtonComponent::OnButtonClickedCallback() {
    if (_buttonClickGE) _buttonClickGE->Raise(Name());
}

void GenericButtonComponent::OnPressedCallback() {
    if (auto* a = EffectController()) a->SetTrigger("Pressed");
    if (_genericButtonPressedGE) _genericButtonPressedGE->Raise(Name());
}

// The effect plays a release only from its pressed state. One that is not
// playing (the button hidden) or has started over since the press (the
// button shown again while held) never enters its released state, so the
// release is passed on at once.
void GenericButtonComponent::OnReleaseCallback() {
    Engine::Animator* a = EffectController();
    const bool effectHeld =
        a && a->IsActiveAndEnabled() && (a->IsTriggerPending("Pressed") || a->CurrentState() == "Pressed");
    if (effectHeld) a->SetTrigger("Release");
    else if (_releasedGE) _releasedGE->Raise(Name());
    if (_genericButtonReleasedGE && IsActiveAndEnabled()) _genericButtonReleasedGE->Raise(Name());
}

}  // namespace UI::View
