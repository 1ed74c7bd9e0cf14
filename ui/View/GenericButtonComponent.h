// One on-screen button of a panel. Its press, release and click (from the
// UIButton on the same object) set the effect animator's triggers and raise
// channels, in this order for a tap:
//   press:   shared any-button pressed channel at once, then _pressedGE when the
//            effect animation enters its pressed state;
//   release: shared released channel at once, then _releasedGE and _enteredNormalGE
//            as the effect enters its released and normal states;
//   click:   _buttonClickGE.
// A release while the button is hidden (its effect not playing) raises
// _releasedGE at once, and no shared channel: nothing on screen was let go.
// So does one after the button has come back while held (its effect started
// over from normal).
#pragma once
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/ui/UIButton.h"
#include "foundation/Events/GameEvent.h"
#include "ui/Animation/GenericButtonVFXAnimatorAdapter.h"

namespace UI::View {

class GenericButtonComponent : public Engine::Component {
public:
    using Channel = std::shared_ptr<Core::Events::GameEvent>;

    static constexpr const char* _genericPressedPath = "ScriptableObjects/UI/Events/Generic/Button/UIGenericButtonPressedGE";
    static constexpr const char* _genericReleasedPath =
        "ScriptableObjects/UI/Events/Generic/Button/UIGenericButtonReleasedGE";

    // Set by the scene.
    Channel _buttonClickGE;
    Channel _pressedGE, _releasedGE, _enteredNormalGE;
    Engine::SceneObject* _effectObject = nullptr;  // carries the press-effect animator

    const std::shared_ptr<UI::Animation::GenericButtonVFXAnimatorAdapter>& ButtonsVFXAdapter() const {
        return _buttonsVFXAdapter;
    }

    void OnButtonClickedCallback();
    void OnPressedCallback();
    void OnReleaseCallback();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Animator* EffectController() const;

    Engine::Ref<Engine::Animator> _effectController;
    std::shared_ptr<UI::Animation::GenericButtonVFXAnimatorAdapter> _buttonsVFXAdapter;
    Channel _genericButtonPressedGE, _genericButtonReleasedGE;
};

}  // namespace UI::View
