// The "Game" scene: everything a match needs, built and wired in the order
// GameParts.h gives.
#include "foundation/Bootstrap/GameStartup.h"
#include "scenes/Game/GameParts.h"
#include "scenes/Scenes.h"

namespace Scenes {

void BuildGameScene(Engine::Scene& scene, const GameOptions& options) {
    GameParts parts(scene);
    BuildGameLayers(parts);
    WireFlows(parts, options.seed);
    WireServices(parts);
    WireImpact(parts);

    auto* startup = scene.CreateObject("GameStartup")->AddComponent<Core::GameStartup>();
    startup->AppSM = parts.appSM;
    startup->GameSM = parts.gameSM;
    startup->GPSM = parts.gpSM;

    if (options.autoplay) {
        auto* player = scene.CreateObject("Autoplay")->AddComponent<GameAutoplay>();
        player->settings = *options.autoplay;
        player->machines = {parts.appSM, parts.gameSM, parts.gpSM};
    }
}

}  // namespace Scenes
