// Registers the game's scenes with the engine: "Startup" (the loader) and
// "Game" (everything else). One builder serves the game, tests and benchmarks.
#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Game.h"
#include "scenes/GameAutoplay.h"

namespace Scenes {

struct GameOptions {
    // Seeds the arena draw; without it the draw is seeded from the clock.
    std::optional<uint32_t> seed;
    // A scripted player plays the game (--autoplay).
    std::optional<GameAutoplay::Settings> autoplay;
};

void RegisterScenes(Engine::Game& game, GameOptions options = {});
// The custom input-script verbs the scenes understand (InputScript::RegisterVerb).
// Runs before an --input-script is parsed, so its lines may use them: "tap",
// "press" and "release" then take only the names of ButtonNames().
void RegisterInputVerbs();
// The object names of every button the game's scenes make.
const std::vector<std::string>& ButtonNames();
void BuildStartupScene(Engine::Scene& scene);
void BuildGameScene(Engine::Scene& scene, const GameOptions& options = {});

}  // namespace Scenes
