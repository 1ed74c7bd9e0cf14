// The screens of a scene: all seventeen, built by their builders under one
// parent, with the model-ready channels the flow states (or the gallery)
// take the screen models from, each screen's objects by layer for the
// screen groups (Core::MVVMInitializer lists), and the parts of them the
// services hook onto.
#pragma once
#include <map>
#include <string>

#include "engine/core/Scene.h"
#include "foundation/Events/GameEvent.h"
#include "screens/Authoring/ScreenBuilders.h"

namespace Scenes {

struct ScreenLayers {
    UI::MetaMVVM::Authoring::ScreenReadyChannels ready;
    // By screen name ("Main", "PlayerButton", "ScoreStarsHolder", ...).
    std::map<std::string, UI::MetaMVVM::Authoring::BuiltScreen> screens;
    // The HUD pause button's click, as the HUD's meta view raises it.
    std::shared_ptr<Core::Events::GameEvent> hudPauseClickedGE;
    // The main menu's sound button.
    Engine::SceneObject* mainSoundButton = nullptr;

    static ScreenLayers Build(Engine::Scene& scene, Engine::SceneObject* parent = nullptr);
};

}  // namespace Scenes
