/*
 * Plays endless rounds in one arena with a pair of wrestlers and keeps the score. Sandbox::Build
 * wires the arena's and the wrestlers' model channels to the director, whose run() task waits for
 * both models, spawns the arena and starts the first round. After that the score subscription
 * drives the loop: each counted score starts the next round, while Update() only turns key events
 * into button commands. The flag _roundLive ties the two ends of a round together: startRound()
 * sets it after the release and scores() clears it.
 */
#include "scenes/Sandbox.h"

#include <fmt/format.h>

#include <iterator>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/Render.h"
#include "engine/core/Time.h"
#include "foundation/Bootstrap/GameStartup.h"
#include "scenes/ArenaLayers.h"
#include "scenes/SandboxAutoplay.h"
#include "foundation/Events/Wire.h"
#include "scenes/WrestlerLayers.h"

namespace Scenes {

using Core::Events::Wire;

void SandboxDirector::MapModelCallback(std::shared_ptr<Map::MetaMVVM::Model::IMapModel> model) {
    _map = std::move(model);
}
void SandboxDirector::CharsModelCallback(std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> model) {
    // Lets go of the old model's scores before _chars is replaced, so a second call cannot leave
    // two models feeding scores().
    _scores.Reset();
    _chars = std::move(model);
    _scores = Engine::Subscription(_chars, _chars->ScoresCallback(), Engine::Bind(this, &SandboxDirector::scores));
}

void SandboxDirector::Start() { run(); }

Engine::Task SandboxDirector::run() {
    // Start() may run before either channel has delivered its model, and they may come in either
    // order; nothing below works without both.
    co_await Engine::WaitUntil([this] { return _map && _chars; });
    // Written before any spawn command, because the wrestlers' meta view is bound to this same
    // shared variable.
    activeMapIndex->Value = arenaIndex;
    _map->DestroyCommand().Invoke();
    _map->SpawnCommand().Invoke(arenaIndex);
    Engine::Log::Info("Sandbox: arena {0} ({1}), {2}", arenaIndex, arenaName,
                      twoPlayers ? "Blue against Red" : "Blue against Black");
    co_await startRound();
}

Engine::Task SandboxDirector::startRound() {
    const bool isBot = !twoPlayers;
    ++_rounds;
    _chars->DestroyCommand().Invoke();
    _chars->SpawnCommand().Invoke(isBot);
    // The new pair stands unreleased for 1000 ms. _roundLive is still false during the wait, so a
    // score raised in that time is not counted.
    co_await Engine::Delay(kReleaseDelayMs);
    _chars->ReleaseCommand().Invoke();
    _chars->BotActiveCommand().Invoke(isBot);
    _roundLive = true;
}

// One score per round: the other head may land a moment later, before the
// pair is gone.
void SandboxDirector::scores(CharType type) {
    if (!_roundLive) return;
    // Any colour but Blue counts for the left wrestler, so Black and Red share _leftScores.
    _roundLive = false;
    (type == CharType::Blue ? _blueScores : _leftScores)++;
    Engine::Log::Info("Score: {0}", ToString(type));
    _chars->BotActiveCommand().Invoke(false);
    // Not awaited, as this is a plain callback: the delay and the release run on after it has
    // returned.
    startRound();
}

void SandboxDirector::Update() {
    // Until the wrestlers' model arrives there is nobody to command, so the keys of those frames
    // are passed over and the held flags stay unset.
    if (!_chars) return;
    for (const auto& e : Engine::Input::FrameEvents()) {
        if (e.type != Engine::InputEventType::KeyDown && e.type != Engine::InputEventType::KeyUp) continue;
        const bool down = e.type == Engine::InputEventType::KeyDown;
        // Each event is offered to both buttons; handleKey() drops the keys that are not its own.
        handleKey(_right, CharType::Blue, e.key, down);
        handleKey(_left, leftColour(), e.key, down);
    }
}

void SandboxDirector::handleKey(Button& button, CharType colour, SDL_Keycode key, bool down) {
    if (key != button.keyA && key != button.keyB) return;
    // Example: L down sends the press; Right Shift down finds L held and sends nothing; L up finds
    // Right Shift held and sends nothing; Right Shift up sends the release.
    bool& held = key == button.keyA ? button.heldA : button.heldB;
    const bool other = key == button.keyA ? button.heldB : button.heldA;
    if (held == down) return;  // a repeat, or a release of a key not held
    // Recorded before the next check returns, or the second key's state would be lost and its
    // release ignored.
    held = down;
    if (other) return;  // the other key still holds the button
    if (down) _chars->ButtonPressedCommand().Invoke(colour);
    else _chars->ButtonReleasedCommand().Invoke(colour);
}

void SandboxDirector::OnRender(Engine::Renderer& r) {
    const Engine::Color ink{255, 255, 255, 230}, shade{0, 0, 0, 110};
    r.FillRoundedRect({10, 10, 1260, 44}, 8, shade);
    // format_to appends, so without this each frame's text would follow the last one's; clear()
    // empties the strings.
    for (auto& line : _lines) line.clear();
    fmt::format_to(std::back_inserter(_lines[0]), "Arena {} - {}", arenaIndex, arenaName);
    fmt::format_to(std::back_inserter(_lines[1]), "Round {}   Blue {} : {} {}", _rounds, _blueScores, _leftScores,
                   ToString(leftColour()));
    fmt::format_to(std::back_inserter(_lines[2]), "{}: S / Left Shift    Blue: L / Right Shift", ToString(leftColour()));
    r.DrawText(_lines[0], {24, 32}, 22, ink, Engine::TextAlign::Left, true);
    r.DrawText(_lines[1], {640, 32}, 22, ink, Engine::TextAlign::Center, true);
    r.DrawText(_lines[2], {1256, 32}, 18, ink, Engine::TextAlign::Right);
}

void Sandbox::Register(Engine::Game& game, int arenaIndex, bool twoPlayers, std::optional<uint32_t> autoplaySeed) {
    // Captured by value, since the builder may run after this call's arguments are gone.
    game.RegisterScene(kSceneName, [arenaIndex, twoPlayers, autoplaySeed](Engine::Scene& scene) {
        Build(scene, arenaIndex, twoPlayers, autoplaySeed);
    });
}

//   Raised by                       Channel              Heard by
//   MapMetaViewModel (arena layers) _modelInitedGE       SandboxDirector.MapModelCallback
//   CharsMetaViewModel (wrestlers)  _modelInitedGE       SandboxDirector.CharsModelCallback
void Sandbox::Build(Engine::Scene& scene, int arenaIndex, bool twoPlayers, std::optional<uint32_t> autoplaySeed) {
    Engine::Time::SetTimeScale(Core::GameStartup::kTimeScale);
    const Map::ArenaCatalog& catalog = ArenaLayers::Catalog();

    auto* camera = scene.CreateObject("Main Camera");
    camera->transform.localPosition = {catalog.frame.viewCenter.x, catalog.frame.viewCenter.y, -10};
    auto* cam = camera->AddComponent<Engine::Camera>();
    cam->orthographicSize = catalog.frame.viewSize;

    ArenaLayers arenas = ArenaLayers::Build(scene);
    WrestlerLayers wrestlers = WrestlerLayers::Build(scene);

    auto* director = scene.CreateObject("Sandbox")->AddComponent<SandboxDirector>();
    director->arenaIndex = arenaIndex;
    director->twoPlayers = twoPlayers;
    // The sign is tested before the cast to size_t, and an index outside the catalog shows "?" as
    // the name.
    director->arenaName = arenas.storage && arenaIndex >= 0 && static_cast<size_t>(arenaIndex) < catalog.arenas.size()
                              ? catalog.arenas[static_cast<size_t>(arenaIndex)].name
                              : "?";
    director->activeMapIndex = wrestlers.activeMapIndex;
    Wire(arenas.metaModelInitedGE).To(director, &SandboxDirector::MapModelCallback);
    Wire(wrestlers.metaModelInitedGE).To(director, &SandboxDirector::CharsModelCallback);

    if (autoplaySeed) {
        auto* autoplay = director->Object().AddComponent<SandboxAutoplay>();
        autoplay->seed = *autoplaySeed;
        // SandboxAutoplay adds a draw of 150 to 1500 ms to this 1000, so each key's first press
        // falls due between 1150 and 2500 ms of game time.
        autoplay->startMs = SandboxDirector::kReleaseDelayMs;
    }
}

}  // namespace Scenes
