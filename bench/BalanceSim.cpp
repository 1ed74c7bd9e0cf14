// Headless balance simulation: in every arena, with both game types' pairs,
// many rounds in which both buttons are pressed and released at random
// intervals. Prints per arena the share of rounds that end with a head on the
// ground within the time limit and who scored.
//
//   bench_BalanceSim [--rounds N] [--seed S] [--arena I] [--limit-ms MS]
//                    [--shot FILE.png --shot-ms MS]
//
// Reproducible: one fixed seed drives every round's press pattern.
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "arenas/Authoring/ArenaCatalog.h"
#include "engine/core/Delegate.h"
#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/render/Render.h"
#include "engine/core/Subscription.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/window/GameDisplay.h"
#include "foundation/Bootstrap/GameStartup.h"
#include "scenes/ArenaLayers.h"
#include "foundation/Events/Wire.h"
#include "scenes/WrestlerLayers.h"

namespace {


// Filled by ParseArgs and then read-only: main picks arenas and round counts from it, and
// PlayRound copies the mode and release delay into the director. An arena of -1 means every arena
// in turn. Each arena plays the rounds once per pair, so the default 40 gives 80.
struct Options {
    int rounds = 40;
    uint32_t seed = 20261223;
    int arena = -1;
    int64_t limitMs = 30000;
    int64_t releaseMs = 1000;
    std::string shot;
    int64_t shotMs = 3000;
    // "idle": nobody presses; "hold", "holdleft", "holdright": those hold from
    // release on; "tapleft", "tapright": one press of random length;
    // "rhythm": the left button pressed and released every 700 ms
    std::string mode = "random";
};

enum class Outcome { None, LeftScores, RightScores };

// Plays one round through the game's own arena and wrestler layers: spawns
// the arena and the pair, releases the wrestlers one second later, then
// presses and releases both colours' buttons at random intervals of game time
// until a colour scores.
class SimDirector : public Engine::Component {
public:
    int arenaIndex = 0;
    bool isBot = true;
    int64_t releaseMs = 1000;
    std::string mode = "random";
    // Borrowed from main and shared by successive rounds, so it must outlive the director. Every
    // draw shifts the presses of all later rounds.
    std::mt19937* rng = nullptr;
    // The same variable object the wrestler layers hold, so writing it in run() is visible to
    // them.
    std::shared_ptr<Core::Variables::IntVariable> activeMapIndex;
    Outcome outcome = Outcome::None;
    // Stays -1 until run() has released the wrestlers. Update does nothing before that, and
    // PlayRound measures the time limit and the round's length from it.
    int64_t releasedAtMs = -1;

    void MapModelCallback(std::shared_ptr<Map::MetaMVVM::Model::IMapModel> model) { _map = std::move(model); }
    void CharsModelCallback(std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> model) {
        // The old subscription is dropped before the model it listens to is replaced, so a second
        // call leaves just one listener.
        _scores.Reset();
        _chars = std::move(model);
        _scores = Engine::Subscription(_chars, _chars->ScoresCallback(), Engine::Bind(this, &SimDirector::scores));
    }
    void Start() override { run(); }
    void Update() override {
        if (releasedAtMs < 0) return;
        const int64_t now = Engine::Time::GameTimeMs();
        if (mode == "tapright" || mode == "tapleft") {
            // One press of a random length, half a second after the release.
            Button& b = mode == "tapright" ? _right : _left;
            // run() sets nextMs to a positive time, so zero with the button up can only mean the
            // tap is over. This keeps it to one press per round.
            if (!b.held && b.nextMs == 0) return;
            // Here nextMs serves only as a marker until the press. Released at 1000 with a draw of
            // 400, the button goes down on the first frame at or after 1500 and up 400 ms after
            // that frame.
            if (!b.held && now >= releasedAtMs + 500) {
                _chars->ButtonPressedCommand().Invoke(b.colour);
                b.held = true;
                b.nextMs = now + draw();
            } else if (b.held && now >= b.nextMs) {
                _chars->ButtonReleasedCommand().Invoke(b.colour);
                b.held = false;
                b.nextMs = 0;
            }
            return;
        }
        // The idle and hold modes end here; whatever presses the hold modes need were already sent
        // by run().
        if (mode != "random" && mode != "rhythm") return;
        // Left comes before right in every frame. The order matters because both buttons draw from
        // one generator, so swapping them changes the whole press pattern for a given seed.
        for (Button* b : {&_left, &_right}) {
            // Each button toggles at most once per frame, and its next time counts from the
            // current frame, not from the time it was due. Lateness is therefore not caught up.
            if (now < b->nextMs) continue;
            b->held = !b->held;
            if (b->held) _chars->ButtonPressedCommand().Invoke(b->colour);
            else _chars->ButtonReleasedCommand().Invoke(b->colour);
            // "rhythm": the left button keeps the bot's 700 ms beat instead.
            b->nextMs = now + (mode == "rhythm" && b == &_left ? 700 : draw());
        }
    }

private:
    struct Button {
        CharType colour;
        bool held = false;
        // Game time of the next toggle. In the tap modes it is the release time while held, and
        // zero once the tap is done.
        int64_t nextMs = 0;
    };

    // Both ends are included, so presses and pauses alike last from 150 to 1500 ms.
    int64_t draw() { return std::uniform_int_distribution<int64_t>(150, 1500)(*rng); }

    Engine::Task run() {
        // The two models arrive through separate callbacks in either order, and the commands below
        // need both.
        co_await Engine::WaitUntil([this] { return _map && _chars; });
        // Set before either spawn command, so that anything reading the index while spawning sees
        // this round's arena.
        activeMapIndex->Value = arenaIndex;
        _map->SpawnCommand().Invoke(arenaIndex);
        _chars->SpawnCommand().Invoke(isBot);
        co_await Engine::Delay(releaseMs);
        _chars->ReleaseCommand().Invoke();
        _chars->BotActiveCommand().Invoke(isBot);
        // The left side is Black when the bot plays and Red otherwise; the right side is Blue in
        // both pairs.
        _left.colour = isBot ? CharType::Black : CharType::Red;
        _right.colour = CharType::Blue;
        // Read from the clock instead of assuming releaseMs, since waiting for the models takes
        // time too. No suspension follows, so Update cannot run between this line and the button
        // times below.
        releasedAtMs = Engine::Time::GameTimeMs();
        _left.nextMs = releasedAtMs + draw();
        _right.nextMs = releasedAtMs + draw();
        if (mode == "hold" || mode == "holdleft") _chars->ButtonPressedCommand().Invoke(_left.colour);
        if (mode == "hold" || mode == "holdright") _chars->ButtonPressedCommand().Invoke(_right.colour);
    }
    void scores(CharType type) {
        // Only the first score counts; later ones in the same round are ignored. Any colour but
        // Blue is credited to the left, which covers both Black and Red.
        if (outcome == Outcome::None) outcome = type == CharType::Blue ? Outcome::RightScores : Outcome::LeftScores;
    }

    std::shared_ptr<Map::MetaMVVM::Model::IMapModel> _map;
    std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> _chars;
    // Declared after the model, so it is destroyed first.
    Engine::Subscription _scores;
    Button _left{CharType::Black}, _right{CharType::Blue};
};

struct RoundResult {
    Outcome outcome = Outcome::None;
    int64_t ms = 0;
};

// Builds a fresh game for each round, so only the generator carries over from one to the next. An
// empty shot path means no rendering at all; otherwise the round is drawn offscreen and saved as
// an image.
RoundResult PlayRound(int arenaIndex, bool isBot, std::mt19937& rng, const Options& opt, const std::string& shot) {
    Engine::GameConfig config;
    config.virtualClock = true;
    config.backend = shot.empty() ? Engine::RenderBackend::None : Engine::RenderBackend::Offscreen;
    Engine::Game game(config);
    Engine::InstallDisplay(game);
    // Set by the scene builder below and read until the return, while the game is still alive.
    SimDirector* director = nullptr;
    game.RegisterScene("Sim", [&](Engine::Scene& scene) {
        Engine::Time::SetTimeScale(Core::GameStartup::kTimeScale);
        const Map::ArenaCatalog& catalog = Scenes::ArenaLayers::Catalog();
        Engine::SceneObject* cam = scene.CreateObject("Main Camera");
        cam->transform.localPosition = {catalog.frame.viewCenter.x, catalog.frame.viewCenter.y, -10};
        cam->AddComponent<Engine::Camera>()->orthographicSize = catalog.frame.viewSize;
        Scenes::ArenaLayers arenas = Scenes::ArenaLayers::Build(scene);
        Scenes::WrestlerLayers wrestlers = Scenes::WrestlerLayers::Build(scene);
        director = scene.CreateObject("Sim")->AddComponent<SimDirector>();
        // All fields are filled before the model events are wired, so run() has what it needs once
        // both models arrive.
        director->arenaIndex = arenaIndex;
        director->isBot = isBot;
        director->releaseMs = opt.releaseMs;
        director->mode = opt.mode;
        director->rng = &rng;
        director->activeMapIndex = wrestlers.activeMapIndex;
        Core::Events::Wire(arenas.metaModelInitedGE).To(director, &SimDirector::MapModelCallback);
        Core::Events::Wire(wrestlers.metaModelInitedGE).To(director, &SimDirector::CharsModelCallback);
    });
    game.LoadSceneNow("Sim");
    // Generous start-up allowance: the layers' handshakes take a few frames.
    const int64_t giveUpMs = opt.releaseMs + opt.limitMs + 2000;
    // Ends on a score, on the time limit after release, or at giveUpMs if the wrestlers were never
    // released. With the defaults that last bound is 33000 ms of game time.
    while (director->outcome == Outcome::None && Engine::Time::GameTimeMs() < giveUpMs) {
        if (director->releasedAtMs >= 0 && Engine::Time::GameTimeMs() - director->releasedAtMs >= opt.limitMs) break;
        game.Step();
        // A shot is taken at shotMs, or earlier if the round ends first.
        if (!shot.empty() && Engine::Time::GameTimeMs() >= opt.shotMs) break;
    }
    if (!shot.empty()) {
        game.RenderFrame();
        Engine::GetRenderer(game).SavePng(shot);
    }
    // A round that never reached the release reports zero.
    int64_t ms = director->releasedAtMs >= 0 ? Engine::Time::GameTimeMs() - director->releasedAtMs : 0;
    return {director->outcome, ms};
}

bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the following argument and moves past it, or gives null at the end of the line. A
        // null value fails every branch, so an option without its value reaches the error message
        // below.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--rounds" && (v = next())) o.rounds = std::atoi(v);
        else if (a == "--seed" && (v = next())) o.seed = uint32_t(std::strtoul(v, nullptr, 10));
        else if (a == "--arena" && (v = next())) o.arena = std::atoi(v);
        else if (a == "--limit-ms" && (v = next())) o.limitMs = std::atoll(v);
        else if (a == "--shot" && (v = next())) o.shot = v;
        else if (a == "--shot-ms" && (v = next())) o.shotMs = std::atoll(v);
        else if (a == "--mode" && (v = next())) o.mode = v;
        else {
            std::fprintf(stderr, "unknown or incomplete option \"%s\"\n", a.c_str());
            return false;
        }
    }
    // This also catches text that is not a number, which atoi turns into 0.
    if (o.rounds < 1) {
        std::fprintf(stderr, "--rounds must be at least 1\n");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!ParseArgs(argc, argv, opt)) return 2;
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    const Map::ArenaCatalog& catalog = Scenes::ArenaLayers::Catalog();
    const int count = int(catalog.arenas.size());
    // Only the upper end is checked, because a negative index selects all arenas.
    if (opt.arena >= count) {
        std::fprintf(stderr, "--arena %d is outside 0..%d\n", opt.arena, count - 1);
        return 2;
    }
    if (!opt.shot.empty()) {
        std::mt19937 rng(opt.seed);
        PlayRound(std::max(opt.arena, 0), true, rng, opt, opt.shot);
        std::printf("wrote %s\n", opt.shot.c_str());
        return 0;
    }
    // One generator runs through all arenas, so an arena played alone with --arena sees other
    // presses than in a full run, except for the first one.
    std::mt19937 rng(opt.seed);
    std::printf("%-3s %-14s %6s %8s %8s %7s %7s %9s\n", "#", "arena", "rounds", "ended", "share", "left", "right",
                "mean s");
    int allRounds = 0, allEnded = 0, allLeft = 0, allRight = 0, failing = 0;
    double allSeconds = 0;
    for (int a = 0; a < count; ++a) {
        if (opt.arena >= 0 && a != opt.arena) continue;
        int rounds = 0, ended = 0, leftWins = 0, rightWins = 0;
        double seconds = 0;
        for (bool isBot : {true, false}) {  // Blue against Black, then against Red
            for (int i = 0; i < opt.rounds; ++i) {
                RoundResult r = PlayRound(a, isBot, rng, opt, {});
                ++rounds;
                // Undecided rounds lower the share but stay out of the left and right percentages
                // and the mean time.
                if (r.outcome == Outcome::None) continue;
                ++ended;
                seconds += r.ms / 1000.0;
                (r.outcome == Outcome::LeftScores ? leftWins : rightWins)++;
            }
        }
        // With 80 rounds, 76 decided ones give exactly 95% and pass, while 75 give 93.75% and are
        // flagged.
        double share = 100.0 * ended / rounds;
        if (share < 95.0) ++failing;
        std::printf("%-3d %-14s %6d %8d %7.1f%% %6.1f%% %6.1f%% %9.1f%s\n", a, catalog.arenas[size_t(a)].name.c_str(),
                    rounds, ended, share, ended ? 100.0 * leftWins / ended : 0.0,
                    ended ? 100.0 * rightWins / ended : 0.0, ended ? seconds / ended : 0.0,
                    share < 95.0 ? "  < 95%" : "");
        // Shows each row as soon as its arena is done, even when the output goes to a pipe or
        // file.
        std::fflush(stdout);
        allRounds += rounds;
        allEnded += ended;
        allLeft += leftWins;
        allRight += rightWins;
        allSeconds += seconds;
    }
    // Computed from the summed counts, so the mean time weights each arena by its decided rounds.
    std::printf("%-18s %6d %8d %7.1f%% %6.1f%% %6.1f%% %9.1f\n", "all", allRounds, allEnded,
                100.0 * allEnded / allRounds, allEnded ? 100.0 * allLeft / allEnded : 0.0,
                allEnded ? 100.0 * allRight / allEnded : 0.0, allEnded ? allSeconds / allEnded : 0.0);
    std::printf("arenas below 95%%: %d\n", failing);
    // Arenas below the mark are only reported; they do not change the exit status.
    return 0;
}
