// The physics sandbox: one arena with a wrestler pair, driven through the
// same arena and wrestler layers the match uses.
//
//   grapple-fiesta --sandbox N [--two-players]
//
// Every round: a new pair at the arena's spawn position, released one second
// (game time) later. Blue (right) is steered with L or Right Shift, the left
// wrestler (Black, or Red with --two-players) with S or Left Shift. A score is
// logged as "Score: <colour>" and the next round starts in the same arena.
#pragma once
#include <SDL2/SDL_keycode.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Game.h"
#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"
#include "engine/core/Task.h"
#include "foundation/Types/CharType.h"
#include "foundation/Variables/IntVariable.h"
#include "arenas/MetaMVVM/Model/MapModel.h"
#include "wrestlers/MetaMVVM/Model/ICharsModel.h"

namespace Scenes {

class SandboxDirector : public Engine::Component {
public:
    static constexpr int64_t kReleaseDelayMs = 1000;

    int arenaIndex = 0;
    bool twoPlayers = false;
    std::string arenaName;
    std::shared_ptr<Core::Variables::IntVariable> activeMapIndex;

    void MapModelCallback(std::shared_ptr<Map::MetaMVVM::Model::IMapModel> model);
    void CharsModelCallback(std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> model);

    void Start() override;
    void Update() override;
    int RenderOrder() const override { return Engine::Game::kUiRenderOrder + 10; }
    void OnRender(Engine::Renderer& renderer) override;

    int Rounds() const { return _rounds; }

private:
    // The keys held for one wrestler's button: pressed when the first goes
    // down, released when the last comes up.
    struct Button {
        SDL_Keycode keyA, keyB;
        bool heldA = false, heldB = false;
    };

    Engine::Task run();
    Engine::Task startRound();
    void scores(CharType type);
    void handleKey(Button& button, CharType colour, SDL_Keycode key, bool down);
    CharType leftColour() const { return twoPlayers ? CharType::Red : CharType::Black; }

    std::shared_ptr<Map::MetaMVVM::Model::IMapModel> _map;
    std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> _chars;
    // The current wrestlers' scores; let go when they are replaced or this goes.
    Engine::Subscription _scores;
    Button _right{SDLK_l, SDLK_RSHIFT, false, false};
    Button _left{SDLK_s, SDLK_LSHIFT, false, false};
    bool _roundLive = false;
    int _rounds = 0;
    int _blueScores = 0, _leftScores = 0;
    std::string _lines[3];  // the header's texts, written again in place each frame
};

class Sandbox {
public:
    static constexpr const char* kSceneName = "Sandbox";
    // Registers the "Sandbox" scene for arena `arenaIndex` (0..23); with
    // `autoplaySeed`, a SandboxAutoplay presses both buttons from the first
    // release on.
    static void Register(Engine::Game& game, int arenaIndex, bool twoPlayers,
                         std::optional<uint32_t> autoplaySeed = std::nullopt);
    static void Build(Engine::Scene& scene, int arenaIndex, bool twoPlayers,
                      std::optional<uint32_t> autoplaySeed = std::nullopt);
};

}  // namespace Scenes
