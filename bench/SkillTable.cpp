// Skill table: does the button reward timing? Headless, on the virtual clock,
// the sandbox's own arena and wrestler layers play 120 s of game time per run
// (a new pair after every score, released one second after it appears, as in
// the sandbox) while a scripted strategy works each wrestler's button. Every
// strategy pair runs in all 24 arenas, in both game types (Blue against Black
// and Blue against Red), with both sides swapped, and over several seeds
// where a strategy draws random numbers.
//
//   bench_SkillTable [--arena N[,M...]] [--seeds N] [--seconds S] [--rows a,b,...]
//                    [--type 1|2] [--jobs N] [--no-arenas] [--runs]
//
// --rows keeps only the rows whose name contains one of the words (for
// example --rows idle,random); --type 1 or 2 plays only one-player or
// two-player pairs; --runs first lists every run as
// "run <row>|<arena>|<one-player>|<swapped>|<seed>|<first's scores>|<second's>",
// to see which arena or side moves a row. Prints per strategy pair the share of the
// scores won by the first-named strategy, rounds per minute and round
// lengths; per arena the key rows; then one PASS/FAIL line per goal. Exit
// code 0 when every goal passes, 1 otherwise.
//
// Strategies (each restarts when a round's pair is released; hold and the
// rhythms start 0-60 ms after the release, drawn per round, as a person's
// reaction would):
//   idle            never presses
//   hold            presses after the reaction and never lets go
//   random          toggles the button after 150-1500 ms, again and again
//   rhythm P/R      pressed P ms, released R ms, from the reaction on
//   single D/H      one press D ms after the release, held H ms
//   bot 700/700     the bot's cycle alone: each press and release is posted and
//                   reaches the wrestler one frame later; 700 ms down, 700 up
//   realbot         the game's BotManager on the left wrestler (one-player
//                   games), mirroring Blue while Blue is held; a score resets
//                   it as the match's playing state does
//
// Runs are spread over forked worker processes (one Game per process at a time).
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "arenas/Authoring/ArenaCatalog.h"
#include "engine/core/Delegate.h"
#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Subscription.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/window/GameDisplay.h"
#include "foundation/Bootstrap/GameStartup.h"
#include "foundation/Dispatch/MainThreadDispatcher.h"
#include "foundation/Events/Wire.h"
#include "match/Bot/BotManager.h"
#include "scenes/ArenaLayers.h"
#include "scenes/Sandbox.h"
#include "scenes/WrestlerLayers.h"

namespace {

// ---------------------------------------------------------------- strategies

struct Strategy {
    enum class Kind { Idle, Hold, Random, Rhythm, Single, Bot, RealBot } kind = Kind::Idle;
    int a = 0, b = 0;  // rhythm: pressed / released ms; single: delay / held ms
    std::string Name() const {
        switch (kind) {
            case Kind::Idle: return "idle";
            case Kind::Hold: return "hold";
            case Kind::Random: return "random";
            case Kind::Rhythm: return fmt::format("rhythm {}/{}", a, b);
            case Kind::Single: return fmt::format("single {}/{}", a, b);
            case Kind::Bot: return "bot 700/700";
            case Kind::RealBot: return "realbot";
        }
        return "?";
    }
    // Draws random numbers, so the row runs over every seed: random presses,
    // and the steady human strategies, whose start after the release varies
    // by a reaction time.
    bool Seeded() const { return kind == Kind::Random || Reacts(); }
    // A person starts a hold or a rhythm a moment after the release, never on
    // the same frame every round. Without it those rows would replay one
    // round per arena and side, and the physics' sensitivity to the smallest
    // difference would decide a side's share from a handful of samples. The
    // single-press sweep and the bot's cycle stay frame-exact.
    bool Reacts() const { return kind == Kind::Hold || kind == Kind::Rhythm; }
};

Strategy Idle() { return {Strategy::Kind::Idle}; }
Strategy Hold() { return {Strategy::Kind::Hold}; }
Strategy RandomPresses() { return {Strategy::Kind::Random}; }
Strategy Rhythm(int down, int up) { return {Strategy::Kind::Rhythm, down, up}; }
Strategy Single(int delay, int held) { return {Strategy::Kind::Single, delay, held}; }
Strategy BotRhythm() { return {Strategy::Kind::Bot}; }
Strategy RealBot() { return {Strategy::Kind::RealBot}; }

const std::vector<std::pair<int, int>> kRhythms = {{150, 450}, {200, 200}, {200, 600}, {300, 300}, {300, 900},
                                                   {400, 400}, {500, 500}, {500, 1000}, {700, 700}, {1000, 1000}};
// The longest reaction of a hold or rhythm to the release, in game ms (three
// fixed steps).
constexpr int64_t kReactionMs = 60;
const std::vector<int> kSingleDelays = {0, 200, 500, 1000, 2000};
const std::vector<int> kSingleHolds = {80, 150, 250, 400, 600, 1000, 1500};

// --------------------------------------------------------------- one run

struct Round {
    int32_t ms;  // from the release to the score, or to the end of the run
    int8_t winner;  // 0 left, 1 right, -1 no score (cut off by the end of the run)
};

constexpr int kMaxRounds = 240;
// The fewest scores a row needs to count as a strategy that wins.
constexpr int kMinScores = 100;

struct RunResult {
    int32_t rounds = 0;
    int32_t done = 0;
    Round round[kMaxRounds];
};

struct Job {
    int row = 0;       // index into the rows
    int arena = 0;
    bool isBot = true;  // Blue against Black; false: Blue against Red
    bool swapped = false;  // the row's first strategy on the right
    uint32_t seed = 0;
};

// Works one wrestler's button from a strategy, relative to each release.
class ButtonDriver {
public:
    Strategy strategy;
    CharType colour = CharType::Blue;
    std::mt19937 rng;
    std::function<void(CharType, bool)> send;  // (colour, pressed)

    void RoundStarted(int64_t now) {
        _start = now + (strategy.Reacts() ? std::uniform_int_distribution<int64_t>(0, kReactionMs)(rng) : 0);
        _held = false;
        _nextToggle = now + draw();
        _posts.clear();
        if (strategy.kind == Strategy::Kind::Bot) {
            // The activation posts the first press at once.
            _posts.push_back(true);
            _botNext = now + 700;
            _botPhase = 1;
        }
    }
    void RoundEnded() {
        if (_held) set(false);
        _posts.clear();
    }
    // Called every frame update while the round is live.
    void Update(int64_t now) {
        // Posted bot commands reach the wrestler at the next frame update.
        while (!_posts.empty()) {
            set(_posts.front());
            _posts.pop_front();
        }
        const int64_t t = now - _start;
        switch (strategy.kind) {
            case Strategy::Kind::Idle:
            case Strategy::Kind::RealBot: break;
            case Strategy::Kind::Hold:
                if (!_held && t >= 0) set(true);
                break;
            case Strategy::Kind::Random:
                while (now >= _nextToggle) {
                    set(!_held);
                    _nextToggle += draw();
                }
                break;
            case Strategy::Kind::Rhythm: {
                const int64_t period = strategy.a + strategy.b;
                set(t >= 0 && t % period < strategy.a);
                break;
            }
            case Strategy::Kind::Single: set(t >= strategy.a && t < strategy.a + strategy.b); break;
            case Strategy::Kind::Bot:
                // Post press, wait 700 ms, post release, wait 700 ms, then a
                // new cycle is posted and starts at the next frame update.
                if (now >= _botNext) {
                    if (_botPhase == 0) {
                        _posts.push_back(true);
                        _botNext = now + 700;
                        _botPhase = 1;
                    } else if (_botPhase == 1) {
                        _posts.push_back(false);
                        _botNext = now + 700;
                        _botPhase = 2;
                    } else {
                        _botNext = now + 1;  // re-armed: starts at the next frame
                        _botPhase = 0;
                    }
                }
                break;
        }
    }

private:
    int64_t draw() { return std::uniform_int_distribution<int64_t>(150, 1500)(rng); }
    void set(bool held) {
        if (held == _held) return;
        _held = held;
        send(colour, held);
    }

    int64_t _start = 0, _nextToggle = 0, _botNext = 0;
    int _botPhase = 0;
    bool _held = false;
    std::deque<bool> _posts;
};

// The sandbox's round loop with scripted buttons instead of keys.
class SkillDirector : public Engine::Component {
public:
    int arenaIndex = 0;
    bool isBot = true;
    std::shared_ptr<Core::Variables::IntVariable> activeMapIndex;
    ButtonDriver left, right;
    RunResult* result = nullptr;
    Logic::BotManager::BotManager* bot = nullptr;  // the real bot, when a row uses it
    int64_t releasedAtMs = -1;
    bool roundLive = false;

    void MapModelCallback(std::shared_ptr<Map::MetaMVVM::Model::IMapModel> model) { _map = std::move(model); }
    void CharsModelCallback(std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> model) {
        _scores.Reset();
        _chars = std::move(model);
        _scores = Engine::Subscription(_chars, _chars->ScoresCallback(), Engine::Bind(this, &SkillDirector::scores));
    }
    void Start() override {
        auto send = [this](CharType colour, bool down) {
            if (!_chars) return;
            if (down) _chars->ButtonPressedCommand().Invoke(colour);
            else _chars->ButtonReleasedCommand().Invoke(colour);
        };
        left.send = send;
        right.send = send;
        run();
    }
    void Update() override {
        if (!roundLive) return;
        const int64_t now = Engine::Time::GameTimeMs();
        right.Update(now);
        left.Update(now);
    }
    // The round still running when the run ends.
    void Finish() {
        if (roundLive && result->rounds < kMaxRounds)
            result->round[result->rounds++] = {int32_t(Engine::Time::GameTimeMs() - releasedAtMs), -1};
    }

private:
    Engine::Task run() {
        co_await Engine::WaitUntil([this] { return _map && _chars; });
        activeMapIndex->Value = arenaIndex;
        _map->DestroyCommand().Invoke();
        _map->SpawnCommand().Invoke(arenaIndex);
        co_await startRound();
    }
    Engine::Task startRound() {
        _chars->DestroyCommand().Invoke();
        _chars->SpawnCommand().Invoke(isBot);
        co_await Engine::Delay(Scenes::SandboxDirector::kReleaseDelayMs);
        _chars->ReleaseCommand().Invoke();
        _chars->BotActiveCommand().Invoke(isBot);
        releasedAtMs = Engine::Time::GameTimeMs();
        roundLive = true;
        right.RoundStarted(releasedAtMs);
        left.RoundStarted(releasedAtMs);
    }
    void scores(CharType type) {
        if (!roundLive) return;
        roundLive = false;
        if (result->rounds < kMaxRounds)
            result->round[result->rounds++] = {int32_t(Engine::Time::GameTimeMs() - releasedAtMs),
                                               int8_t(type == CharType::Blue ? 1 : 0)};
        // As the match does: the bot is reset and made inactive first, so
        // lifting Blue's button afterwards does not start its rhythm.
        if (bot) bot->ResetManager();
        _chars->BotActiveCommand().Invoke(false);
        right.RoundEnded();
        left.RoundEnded();
        startRound();
    }

    std::shared_ptr<Map::MetaMVVM::Model::IMapModel> _map;
    std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> _chars;
    Engine::Subscription _scores;
};

struct Row {
    std::string name;
    Strategy first, second;  // first on the left unless a job swaps them
    bool bothSides = true;   // also run swapped
    bool onePlayerOnly = false;
    bool Seeded() const { return first.Seeded() || second.Seeded(); }
};

void PlayRun(const Row& row, const Job& job, int64_t seconds, RunResult& out) {
    Engine::GameConfig config;
    config.virtualClock = true;
    config.backend = Engine::RenderBackend::None;
    Engine::Game game(config);
    Engine::InstallDisplay(game);
    SkillDirector* director = nullptr;
    game.RegisterScene("SkillTable", [&](Engine::Scene& scene) {
        Engine::Time::SetTimeScale(Core::GameStartup::kTimeScale);
        Scenes::ArenaLayers arenas = Scenes::ArenaLayers::Build(scene);
        Scenes::WrestlerLayers wrestlers = Scenes::WrestlerLayers::Build(scene);
        director = scene.CreateObject("SkillTable")->AddComponent<SkillDirector>();
        director->arenaIndex = job.arena;
        director->isBot = job.isBot;
        director->activeMapIndex = wrestlers.activeMapIndex;
        director->result = &out;
        const Strategy& l = job.swapped ? row.second : row.first;
        const Strategy& r = job.swapped ? row.first : row.second;
        director->left.strategy = l;
        director->right.strategy = r;
        director->left.colour = job.isBot ? CharType::Black : CharType::Red;
        director->right.colour = CharType::Blue;
        std::seed_seq ls{job.seed, uint32_t(job.arena), uint32_t(job.isBot), 1u};
        std::seed_seq rs{job.seed, uint32_t(job.arena), uint32_t(job.isBot), 2u};
        director->left.rng.seed(ls);
        director->right.rng.seed(rs);
        Core::Events::Wire(arenas.metaModelInitedGE).To(director, &SkillDirector::MapModelCallback);
        Core::Events::Wire(wrestlers.metaModelInitedGE).To(director, &SkillDirector::CharsModelCallback);
        if (l.kind == Strategy::Kind::RealBot) {
            auto* dispatcher = scene.CreateObject("MainThreadDispatcher")->AddComponent<Core::MainThreadDispatcher>();
            auto* bot = scene.CreateObject("BotManager")->AddComponent<Logic::BotManager::BotManager>();
            bot->_mainThreadDispatcher = dispatcher;
            director->bot = bot;
            Core::Events::Wire(wrestlers.metaModelInitedGE).To(bot, &Logic::BotManager::BotManager::CharsModelCallback);
        }
    });
    game.LoadSceneNow("SkillTable");
    while (director->releasedAtMs < 0 && Engine::Time::GameTimeMs() < 10000) game.Step();
    const int64_t end = director->releasedAtMs + seconds * 1000;
    while (Engine::Time::GameTimeMs() < end) game.Step();
    director->Finish();
    out.done = 1;
}

// --------------------------------------------------------------- the table

struct Options {
    std::vector<int> arenas;  // empty: all
    bool Uses(int a) const { return arenas.empty() || std::find(arenas.begin(), arenas.end(), a) != arenas.end(); }
    int seeds = 5;
    int64_t seconds = 120;
    std::vector<std::string> rows;
    int jobs = 0;
    int type = 0;  // 0 both game types, 1 one-player only, 2 two-player only
    bool arenasTable = true;
    bool runs = false;  // one line per run before the table
};

std::vector<Row> MakeRows() {
    std::vector<Row> rows;
    auto add = [&](Strategy a, Strategy b, bool bothSides = true) {
        rows.push_back({a.Name() + " vs " + b.Name(), a, b, bothSides, false});
    };
    add(Idle(), Idle(), false);
    add(RandomPresses(), RandomPresses(), false);
    add(Idle(), RandomPresses());
    add(Idle(), Hold());
    add(RandomPresses(), Hold());
    add(BotRhythm(), Idle());
    add(BotRhythm(), RandomPresses());
    for (auto [d, u] : kRhythms) add(Rhythm(d, u), Idle());
    for (auto [d, u] : kRhythms) add(Rhythm(d, u), RandomPresses());
    for (int d : kSingleDelays)
        for (int h : kSingleHolds) add(Single(d, h), Idle());
    // The real bot drives the left wrestler of one-player games; the human
    // strategies play Blue against it.
    std::vector<Strategy> humans = {Idle(), Hold(), RandomPresses(), BotRhythm()};
    for (auto [d, u] : kRhythms) humans.push_back(Rhythm(d, u));
    for (const Strategy& h : humans) rows.push_back({"realbot vs " + h.Name(), RealBot(), h, false, true});
    return rows;
}

struct Tally {
    int firstScores = 0, secondScores = 0;
    int rightScores = 0, leftScores = 0;
    double seconds = 0;  // game time played after releases
    int rounds = 0;      // rounds that ended in a score
    int unendedLong = 0;  // rounds with no score that ran past 30 s
    int within30 = 0;
    std::vector<int> lengths;
    void Add(const Row&, const Job& job, const RunResult& r) {
        for (int i = 0; i < r.rounds; ++i) {
            const Round& x = r.round[i];
            seconds += x.ms / 1000.0;
            if (x.winner < 0) {
                if (x.ms > 30000) ++unendedLong;
                continue;
            }
            ++rounds;
            lengths.push_back(x.ms);
            if (x.ms <= 30000) ++within30;
            const bool right = x.winner == 1;
            (right ? rightScores : leftScores)++;
            // The first strategy is on the left unless swapped.
            const bool firstWon = job.swapped ? right : !right;
            (firstWon ? firstScores : secondScores)++;
        }
    }
    int Scores() const { return firstScores + secondScores; }
    double FirstShare() const { return Scores() ? 100.0 * firstScores / Scores() : 50.0; }
    double RightShare() const { return Scores() ? 100.0 * rightScores / Scores() : 50.0; }
    double PerMinute() const { return seconds > 0 ? rounds / (seconds / 60.0) : 0; }
    double Median() {
        if (lengths.empty()) return 0;
        std::sort(lengths.begin(), lengths.end());
        return lengths[lengths.size() / 2] / 1000.0;
    }
    double Within30() const {
        const int all = rounds + unendedLong;
        return all ? 100.0 * within30 / all : 100.0;
    }
};

bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--arena" && (v = next())) {
            for (const char* p = v; *p;) {
                char* end = nullptr;
                long n = std::strtol(p, &end, 10);
                if (end == p) return false;
                o.arenas.push_back(int(n));
                p = *end == ',' ? end + 1 : end;
            }
        }
        else if (a == "--seeds" && (v = next())) o.seeds = std::max(1, std::atoi(v));
        else if (a == "--seconds" && (v = next())) o.seconds = std::max<int64_t>(1, std::atoll(v));
        else if (a == "--jobs" && (v = next())) o.jobs = std::max(1, std::atoi(v));
        else if (a == "--type" && (v = next())) o.type = std::atoi(v);
        else if (a == "--no-arenas") o.arenasTable = false;
        else if (a == "--runs") o.runs = true;
        else if (a == "--rows" && (v = next())) {
            std::string s = v;
            for (size_t p = 0; p <= s.size();) {
                size_t q = s.find(',', p);
                if (q == std::string::npos) q = s.size();
                if (q > p) o.rows.push_back(s.substr(p, q - p));
                p = q + 1;
            }
        } else {
            std::fprintf(stderr, "unknown or incomplete option \"%s\"\n", a.c_str());
            return false;
        }
    }
    return true;
}

struct Goal {
    std::string text;
    bool pass;
    std::string detail;
};

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!ParseArgs(argc, argv, opt)) return 2;
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    const Map::ArenaCatalog& catalog = Scenes::ArenaLayers::Catalog();
    const int arenaCount = int(catalog.arenas.size());
    for (int a : opt.arenas)
        if (a < 0 || a >= arenaCount) {
            std::fprintf(stderr, "--arena %d is outside 0..%d\n", a, arenaCount - 1);
            return 2;
        }
    std::vector<Row> allRows = MakeRows();
    std::vector<Row> rows;
    for (const Row& r : allRows) {
        bool keep = opt.rows.empty();
        for (const std::string& w : opt.rows) keep = keep || r.name.find(w) != std::string::npos;
        if (keep) rows.push_back(r);
    }
    if (rows.empty()) {
        std::fprintf(stderr, "--rows matches no row\n");
        return 2;
    }

    std::vector<Job> jobs;
    for (int ri = 0; ri < int(rows.size()); ++ri) {
        const Row& row = rows[size_t(ri)];
        const int seeds = row.Seeded() ? opt.seeds : 1;
        for (int a = 0; a < arenaCount; ++a) {
            if (!opt.Uses(a)) continue;
            for (bool isBot : {true, false}) {
                if ((row.onePlayerOnly || opt.type == 1) && !isBot) continue;
                if (opt.type == 2 && isBot) continue;
                for (bool swapped : {false, true}) {
                    if (swapped && !row.bothSides) continue;
                    for (int s = 0; s < seeds; ++s) jobs.push_back({ri, a, isBot, swapped, uint32_t(20261223 + s)});
                }
            }
        }
    }

    // Results live in shared memory the workers write into.
    const size_t bytes = sizeof(RunResult) * jobs.size();
    void* mem = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (mem == MAP_FAILED) {
        std::perror("mmap");
        return 2;
    }
    auto* results = static_cast<RunResult*>(mem);
    std::memset(mem, 0, bytes);
    int workers = opt.jobs > 0 ? opt.jobs : std::max(1, int(sysconf(_SC_NPROCESSORS_ONLN)) / 2);
    workers = std::min<int>(workers, int(jobs.size()));
    std::vector<pid_t> pids;
    for (int w = 0; w < workers; ++w) {
        pid_t pid = fork();
        if (pid == 0) {
            for (size_t j = size_t(w); j < jobs.size(); j += size_t(workers))
                PlayRun(rows[size_t(jobs[j].row)], jobs[j], opt.seconds, results[j]);
            _exit(0);
        }
        pids.push_back(pid);
    }
    for (pid_t p : pids) waitpid(p, nullptr, 0);
    for (size_t j = 0; j < jobs.size(); ++j)
        if (!results[j].done) {
            std::fprintf(stderr, "a worker did not finish run %zu\n", j);
            return 2;
        }

    // Tallies: per row, and per row and arena.
    std::vector<Tally> perRow(rows.size());
    std::vector<std::array<Tally, 2>> perSide(rows.size());  // [not swapped, swapped]
    std::vector<std::vector<Tally>> perArena(rows.size(), std::vector<Tally>(size_t(arenaCount)));
    // Single presses: per row, runs (arena, type, side) whose first round the presser won / lost.
    std::vector<int> singleWins(rows.size()), singleLosses(rows.size()), singleRuns(rows.size());
    for (size_t j = 0; j < jobs.size(); ++j) {
        const Job& job = jobs[j];
        const Row& row = rows[size_t(job.row)];
        perRow[size_t(job.row)].Add(row, job, results[j]);
        perSide[size_t(job.row)][job.swapped ? 1 : 0].Add(row, job, results[j]);
        perArena[size_t(job.row)][size_t(job.arena)].Add(row, job, results[j]);
        if (row.first.kind == Strategy::Kind::Single && results[j].rounds > 0) {
            const Round& first = results[j].round[0];
            singleRuns[size_t(job.row)]++;
            if (first.winner >= 0) {
                const bool firstWon = job.swapped ? first.winner == 1 : first.winner == 0;
                (firstWon ? singleWins : singleLosses)[size_t(job.row)]++;
            }
        }
    }

    if (opt.runs)
        for (size_t j = 0; j < jobs.size(); ++j) {
            Tally t;
            t.Add(rows[size_t(jobs[j].row)], jobs[j], results[j]);
            std::printf("run %s|%d|%d|%d|%u|%d|%d\n", rows[size_t(jobs[j].row)].name.c_str(), jobs[j].arena,
                        int(jobs[j].isBot), int(jobs[j].swapped), jobs[j].seed, t.firstScores, t.secondScores);
        }
    std::printf("Skill table: %zu runs of %lld s game time, %d arena(s), seeds %d, %d workers\n\n", jobs.size(),
                static_cast<long long>(opt.seconds), opt.arenas.empty() ? arenaCount : int(opt.arenas.size()), opt.seeds, workers);
    std::printf("%-30s %7s %7s %7s %7s %7s %7s %8s\n", "row (first vs second)", "scores", "first%", "right%",
                "rnd/min", "median", "<=30s%", "minArena");
    for (size_t r = 0; r < rows.size(); ++r) {
        Tally& t = perRow[r];
        double minArena = 100;
        for (int a = 0; a < arenaCount; ++a)
            if (opt.Uses(a)) minArena = std::min(minArena, perArena[r][size_t(a)].FirstShare());
        const double right = rows[r].bothSides ? (perSide[r][0].RightShare() + perSide[r][1].RightShare()) / 2
                                               : t.RightShare();
        std::printf("%-30s %7d %6.1f%% %6.1f%% %7.1f %6.1fs %6.1f%% %7.1f%%", rows[r].name.c_str(), t.Scores(),
                    t.FirstShare(), right, t.PerMinute(), t.Median(), t.Within30(), minArena);
        if (singleRuns[r]) std::printf("  topples %d/%d, falls %d", singleWins[r], singleRuns[r], singleLosses[r]);
        std::printf("\n");
    }

    auto find = [&](const std::string& name) -> int {
        for (size_t r = 0; r < rows.size(); ++r)
            if (rows[r].name == name) return int(r);
        return -1;
    };
    // The best steady rhythm against idle.
    int bestRhythm = -1;
    for (size_t r = 0; r < rows.size(); ++r)
        if (rows[r].first.kind == Strategy::Kind::Rhythm && rows[r].second.kind == Strategy::Kind::Idle &&
            perRow[r].Scores() >= kMinScores &&
            (bestRhythm < 0 || perRow[r].FirstShare() > perRow[size_t(bestRhythm)].FirstShare()))
            bestRhythm = int(r);

    const std::vector<int> keyRows = {find("idle vs random"),       find("random vs random"),
                                      find("idle vs hold"),         find("bot 700/700 vs idle"),
                                      bestRhythm,                   find("idle vs idle"),
                                      find("realbot vs random")};
    if (opt.arenasTable) {
        std::printf("\nPer arena (share of the first-named strategy / rounds per minute):\n%-3s %-12s", "#", "arena");
        for (int r : keyRows)
            if (r >= 0) std::printf(" %22.22s", rows[size_t(r)].name.c_str());
        std::printf("\n");
        for (int a = 0; a < arenaCount; ++a) {
            if (!opt.Uses(a)) continue;
            std::printf("%-3d %-12.12s", a, catalog.arenas[size_t(a)].name.c_str());
            for (int r : keyRows) {
                if (r < 0) continue;
                Tally& t = perArena[size_t(r)][size_t(a)];
                std::printf(" %8s %5.1f%% %5.1f/m", t.Scores() ? fmt::format("{}", t.Scores()).c_str() : "-",
                            t.FirstShare(), t.PerMinute());
            }
            std::printf("\n");
        }
    }

    // Goals.
    std::vector<Goal> goals;
    auto arenas = [&](int r, const std::function<bool(Tally&)>& ok, std::string& bad) {
        bool all = true;
        for (int a = 0; a < arenaCount; ++a) {
            if (!opt.Uses(a)) continue;
            Tally& t = perArena[size_t(r)][size_t(a)];
            if (!ok(t)) {
                all = false;
                bad += fmt::format(" {}:{:.0f}%", a, t.FirstShare());
            }
        }
        return all;
    };
    if (bestRhythm >= 0) {
        std::string bad;
        Tally& t = perRow[size_t(bestRhythm)];
        bool perArenaOk = arenas(bestRhythm, [](Tally& x) { return x.FirstShare() >= 50; }, bad);
        goals.push_back({"best steady rhythm beats idle (>= 60%, every arena >= 50%)",
                         t.FirstShare() >= 60 && perArenaOk,
                         fmt::format("{} {:.1f}%{}", rows[size_t(bestRhythm)].name, t.FirstShare(),
                                     bad.empty() ? "" : ", below 50% in" + bad)});
    }
    if (int r = find("idle vs random"); r >= 0)
        goals.push_back({"idle does not beat random pressing (<= 50%)", perRow[size_t(r)].FirstShare() <= 50,
                         fmt::format("idle {:.1f}%", perRow[size_t(r)].FirstShare())});
    {
        int best = -1, anyFalls = 0;
        for (size_t r = 0; r < rows.size(); ++r) {
            if (!singleRuns[r]) continue;
            anyFalls += singleLosses[r];
            if (best < 0 || singleWins[r] > singleWins[size_t(best)]) best = int(r);
        }
        if (best >= 0)
            goals.push_back({"a single press from the start topples an idle opponent; a mistimed one can lose",
                             singleWins[size_t(best)] > 0 && anyFalls > 0,
                             fmt::format("best {}: topples in {}/{} runs; mistimed presses lost {} runs",
                                         rows[size_t(best)].name, singleWins[size_t(best)], singleRuns[size_t(best)],
                                         anyFalls)});
    }
    if (int r = find("bot 700/700 vs idle"); r >= 0)
        goals.push_back({"the bot's rhythm alone beats idle (>= 55%)", perRow[size_t(r)].FirstShare() >= 55,
                         fmt::format("{:.1f}%", perRow[size_t(r)].FirstShare())});
    {
        int best = -1;
        for (size_t r = 0; r < rows.size(); ++r)
            // A strategy that stalls the rounds (a handful of scores in two
            // minutes) is no way to beat the bot.
            if (rows[r].first.kind == Strategy::Kind::RealBot && perRow[r].Scores() >= kMinScores &&
                (best < 0 || perRow[r].FirstShare() < perRow[size_t(best)].FirstShare()))
                best = int(r);
        int random = find("realbot vs random");
        if (best >= 0 && random >= 0) {
            const double bestHuman = 100 - perRow[size_t(best)].FirstShare();
            const double randomHuman = 100 - perRow[size_t(random)].FirstShare();
            goals.push_back({"against the real bot the best strategy wins >= 55%, random 35-65%",
                             bestHuman >= 55 && randomHuman >= 35 && randomHuman <= 65,
                             fmt::format("best {} {:.1f}%, random {:.1f}%", rows[size_t(best)].second.Name(),
                                         bestHuman, randomHuman)});
        }
    }
    if (int r = find("idle vs idle"); r >= 0) {
        std::string bad;
        bool ok = arenas(r, [](Tally& x) { return x.Scores() == 0; }, bad);
        goals.push_back({"nobody presses for the whole run: no arena scores", ok,
                         fmt::format("{} scores{}", perRow[size_t(r)].Scores(), bad.empty() ? "" : " in" + bad)});
    }
    if (int r = find("random vs random"); r >= 0) {
        std::string bad;
        bool fair = arenas(r, [](Tally& x) { return x.FirstShare() >= 40 && x.FirstShare() <= 60; }, bad);
        Tally& t = perRow[size_t(r)];
        const double median = t.Median();
        goals.push_back({"random vs random fair (40-60% per arena) and quick (>= 95% within 30 s, median 2-6 s)",
                         fair && t.Within30() >= 95 && median >= 2 && median <= 6,
                         fmt::format("{:.1f}% left, {:.1f}% within 30 s, median {:.1f} s{}", t.FirstShare(),
                                     t.Within30(), median, bad.empty() ? "" : ", unfair in" + bad)});
    }
    {
        // Mirrored pairs: the right wrestler's share, averaged over the two
        // orientations so that a side whose rounds run longer weighs the same.
        std::string bad;
        double worst = 50;
        for (size_t r = 0; r < rows.size(); ++r) {
            const Row& row = rows[r];
            const bool mirrored = row.bothSides || row.first.kind == row.second.kind;
            if (!mirrored || row.first.kind == Strategy::Kind::Single || row.first.kind == Strategy::Kind::RealBot)
                continue;
            if (perRow[r].Scores() < 20) continue;
            const double right = row.bothSides
                                     ? (perSide[r][0].RightShare() + perSide[r][1].RightShare()) / 2
                                     : perRow[r].RightShare();
            if (std::abs(right - 50) > std::abs(worst - 50)) worst = right;
            if (right < 45 || right > 55) bad += fmt::format(" [{} {:.0f}%]", row.name, right);
        }
        goals.push_back({"no side advantage in mirrored pairs (right wrestler 45-55%)", bad.empty(),
                         fmt::format("worst {:.1f}%{}", worst, bad)});
    }
    std::printf("\nGoals:\n");
    bool all = true;
    for (const Goal& g : goals) {
        all = all && g.pass;
        std::printf("%s  %s: %s\n", g.pass ? "PASS" : "FAIL", g.text.c_str(), g.detail.c_str());
    }
    munmap(mem, bytes);
    return all ? 0 : 1;
}
