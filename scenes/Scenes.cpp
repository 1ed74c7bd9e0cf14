/*
 * Registers the scene builders and assembles the loader scene, one object that both loads and
 * draws the title.
 */
#include "scenes/Scenes.h"

#include "foundation/Bootstrap/Startup.h"
#include "scenes/TitleView.h"

namespace Scenes {

void RegisterInputVerbs() {}

void RegisterScenes(Engine::Game& game, GameOptions options) {
    game.RegisterScene("Startup", BuildStartupScene);
    game.RegisterScene("Game", [options](Engine::Scene& scene) { BuildGameScene(scene, options); });
}

void BuildStartupScene(Engine::Scene& scene) {
    auto* loader = scene.CreateObject("Startup");
    loader->AddComponent<Core::Startup>();
    // The loading bar takes the loader's own wait, so the two cannot drift apart.
    loader->AddComponent<TitleView>()->waitMs = Core::Startup::kWaitMs;
}

}  // namespace Scenes
