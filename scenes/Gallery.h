// The screen gallery: every screen shown in turn through its screen model and
// photographed (grapple-fiesta --gallery DIR).
#pragma once
#include <string>

#include "engine/core/Game.h"

namespace Scenes {

// Registers the scene "Gallery", which writes its pictures into `directory`
// and quits (status 1 when a show or hide did not complete in time).
void RegisterGallery(Engine::Game& game, const std::string& directory);
void BuildGalleryScene(Engine::Scene& scene, const std::string& directory);

}  // namespace Scenes
