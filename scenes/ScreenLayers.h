// The screens of a scene: all seventeen, built by their builders under one
// parent, with the model-ready channels the flow states (or the gallery)
// take the screen models from, and each screen's objects by layer for the
// screen groups (Core::MVVMInitializer lists).
#pragma once
#include <map>
#include <string>

#include "engine/core/Scene.h"
#include "screens/Authoring/ScreenBuilders.h"

namespace Scenes {

struct ScreenLayers {
    UI::MetaMVVM::Authoring::ScreenReadyChannels ready;
    // By screen name ("Main", "PlayerButton", "ScoreStarsHolder", ...).
    std::map<std::string, UI::MetaMVVM::Authoring::BuiltScreen> screens;

    static ScreenLayers Build(Engine::Scene& scene, Engine::SceneObject* parent = nullptr);
};

}  // namespace Scenes
