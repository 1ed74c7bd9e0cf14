#include "scenes/Scenes.h"

#include "engine/Render.h"
#include "foundation/Bootstrap/GameStartup.h"
#include "foundation/Bootstrap/Startup.h"
#include "scenes/TitleView.h"

namespace Scenes {

void RegisterInputVerbs() {}

void RegisterScenes(Engine::Game& game) {
    game.RegisterScene("Startup", BuildStartupScene);
    game.RegisterScene("Game", BuildGameScene);
}

void BuildStartupScene(Engine::Scene& scene) {
    auto* loader = scene.CreateObject("Startup");
    loader->AddComponent<Core::Startup>();
    loader->AddComponent<TitleView>()->waitMs = Core::Startup::kWaitMs;
}

void BuildGameScene(Engine::Scene& scene) {
    auto* camera = scene.CreateObject("Main Camera");
    camera->transform.localPosition = {0, 0, -10};
    camera->AddComponent<Engine::Camera>();
    scene.CreateObject("GameStartup")->AddComponent<Core::GameStartup>();
}

}  // namespace Scenes
