/*
 * Builds every listed screen under one "Screens" object and then picks out the two parts that
 * services hook onto. The screens share one set of ready channels, and the lookups by name need
 * the whole loop to have run.
 */
#include "scenes/ScreenLayers.h"

#include "engine/core/Errors.h"
#include "screens/View/GamePlay/GamePlayPanelMetaView.h"
#include "ui/View/FrontPanels.h"

namespace Scenes {

namespace {

// The one component of this kind among a screen's objects of one layer.
template <class C>
C& Part(const std::vector<Engine::SceneObject*>& objects, const char* screen, const char* part) {
    // The first match wins. Finding none throws, so a screen lacking the part stops the build here
    // and not at a later use through a null pointer.
    for (auto* o : objects)
        if (auto* c = o->GetComponent<C>()) return *c;
    throw Engine::NullReferenceError(std::string("the \"") + screen + "\" screen was built without its " + part);
}

}  // namespace

ScreenLayers ScreenLayers::Build(Engine::Scene& scene, Engine::SceneObject* parent) {
    ScreenLayers layers;
    auto* root = scene.CreateObject("Screens", parent);
    for (const auto& screen : UI::MetaMVVM::Authoring::AllScreens())
        layers.screens[screen.name] = screen.build(root, layers.ready);
    // at() throws if no screen has that name, where operator[] would quietly add an empty one.
    layers.hudPauseClickedGE =
        Part<UI::MetaMVVM::View::GamePlay::GamePlayPanelMetaView>(layers.screens.at("GamePlay").metaViews, "GamePlay",
                                                               "meta view")
            ._pauseButtonClickedGE;
    layers.mainSoundButton = Part<UI::View::MainPanel>(layers.screens.at("Main").views, "Main", "panel")._audioButton;
    return layers;
}

}  // namespace Scenes
