// Registers the game's scenes with the engine: "Startup" (the loader) and
// "Game" (everything else). One builder serves the game, tests and benchmarks.
#pragma once
#include "engine/Game.h"

namespace Scenes {

void RegisterScenes(Engine::Game& game);
// The custom input-script verbs the scenes understand (InputScript::RegisterVerb).
// Runs before an --input-script is parsed, so its lines may use them.
void RegisterInputVerbs();
void BuildStartupScene(Engine::Scene& scene);
void BuildGameScene(Engine::Scene& scene);

}  // namespace Scenes
