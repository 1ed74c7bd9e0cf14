// One builder per screen: its meta layer (meta views, meta view model), its
// authored widgets (ui/Authoring/WidgetScreens: panels, artwork, texts,
// buttons, widget view models), and the announcement channels that carry the
// widget models into the meta views, all under one root object below
// `parent`. The model-ready channels come from the caller, who takes the
// screen models from them.
#pragma once
#include <string>
#include <vector>

#include "screens/Authoring/MetaLayers.h"

namespace UI::MetaMVVM::Authoring {

using ScreenBuildFunction = BuiltScreen (*)(Engine::SceneObject* parent, const ScreenReadyChannels& ready);

BuiltScreen BuildLoadingScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready);
BuiltScreen BuildMainScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready);
BuiltScreen BuildRateUsScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready);
BuiltScreen BuildTOSScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready);
BuiltScreen BuildGamePlayScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready);
BuiltScreen BuildPlayerButtonScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready);
BuiltScreen BuildPlayerButtonArrowScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready);
BuiltScreen BuildPressButtonScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready);
BuiltScreen BuildReadyScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready);
BuiltScreen BuildWrestleScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready);
BuiltScreen BuildRetryButtonScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready);
BuiltScreen BuildWelcomeScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready);
BuiltScreen BuildPauseScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready);
BuiltScreen BuildScoresScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready);
BuiltScreen BuildScoreStarsHolderScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready);
BuiltScreen BuildWinsStarScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready);
BuiltScreen BuildWonScreen(Engine::SceneObject* parent, const ScreenReadyChannels& ready);

// Every screen by name. (Each authored widget has its own canvas order.)
struct ScreenEntry {
    std::string name;
    ScreenBuildFunction build;
};
const std::vector<ScreenEntry>& AllScreens();

}  // namespace UI::MetaMVVM::Authoring
