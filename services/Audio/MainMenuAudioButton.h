// The main menu's sound button: toggles the shared mute flag and shows which
// way it stands, the "on" picture while sound plays and the "off" picture
// while muted.
#pragma once
#include "engine/core/Scene.h"
#include "foundation/Variables/BoolReference.h"

namespace Services {

class MainMenuAudioButton : public Engine::Component {
public:
    // Scene-set: the two pictures of the button and the shared mute flag
    // (a reference to a variable, because the button writes it).
    Engine::Ref<Engine::SceneObject> OnSprite;
    Engine::Ref<Engine::SceneObject> OffSprite;
    Core::Variables::BoolReference _isMuted;

    void Start() override;
    // Bound to the button's click.
    void OnMutedClicked();

private:
    void show(bool muted);
};

}  // namespace Services
