/*
 * Runs every screen builder under one "Screens" object, sharing one set of ready channels, and
 * files results by name.
 */
#include "scenes/ScreenLayers.h"

namespace Scenes {

ScreenLayers ScreenLayers::Build(Engine::Scene& scene, Engine::SceneObject* parent) {
    ScreenLayers layers;
    auto* root = scene.CreateObject("Screens", parent);
    for (const auto& screen : UI::MetaMVVM::Authoring::AllScreens())
        layers.screens[screen.name] = screen.build(root, layers.ready);
    return layers;
}

}  // namespace Scenes
