// Heap allocations frame by frame in two long headless runs on the virtual
// clock, with the log off: the sandbox with autoplay (one arena, a new round
// after every score) and the whole game played by the autoplay player (flows,
// UI, bot; one- and two-player matches in turn, pauses, replays).
//
//   bench_AllocationBench [--frames N] [--game-frames N] [--seed N] [--arena N] [--stacks N]
//
// Every frame is counted (global operator new is replaced here) and put in one
// of three groups:
//
//   warm-up   scene load and what comes before steady play: in the sandbox the
//             first two rounds (their pairs are the first ones made); in the
//             game everything until one match of each game type is over (the
//             first of each kind of pair, popup and advert is made there)
//   restart   a steady frame near a pair change: from three frames before a
//             new pair reports itself to one frame after
//   play      every other steady frame
//
// A steady frame (restart or play) must allocate nothing. If one does, the
// program prints the frames and, for the first allocations of the first such
// frames, their call stacks symbolised with addr2line, and exits 1.
#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Game.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/UIInput.h"
#include "scenes/GameAutoplay.h"
#include "scenes/Sandbox.h"
#include "scenes/Scenes.h"
#include "wrestlers/MVVM/ViewModel/CharsViewModel.h"

namespace {

std::atomic<long> gAllocations{0};

// Call stacks of the first allocations while capturing is on.
constexpr int kMaxStacks = 512;
constexpr int kStackDepth = 28;
struct Stack {
    void* frames[kStackDepth];
    int depth;
    long frame;
    std::size_t size;
};
Stack gStacks[kMaxStacks];
std::atomic<int> gStackCount{0};
bool gCapturing = false;
long gCurrentFrame = 0;
thread_local bool tInHook = false;

[[gnu::noinline]] void ReleaseBlock(void* p) noexcept { std::free(p); }

void Record(std::size_t size) {
    if (!gCapturing || tInHook) return;
    int slot = gStackCount.load(std::memory_order_relaxed);
    if (slot >= kMaxStacks) return;
    tInHook = true;
    gStackCount.store(slot + 1, std::memory_order_relaxed);
    Stack& s = gStacks[slot];
    s.depth = ::backtrace(s.frames, kStackDepth);
    s.frame = gCurrentFrame;
    s.size = size;
    tInHook = false;
}

}  // namespace

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    Record(size);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, std::align_val_t align) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    Record(size);
    const std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
void operator delete(void* p) noexcept { ReleaseBlock(p); }
void operator delete[](void* p) noexcept { ReleaseBlock(p); }
void operator delete(void* p, std::size_t) noexcept { ReleaseBlock(p); }
void operator delete[](void* p, std::size_t) noexcept { ReleaseBlock(p); }
void operator delete(void* p, std::align_val_t) noexcept { ReleaseBlock(p); }
void operator delete[](void* p, std::align_val_t) noexcept { ReleaseBlock(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { ReleaseBlock(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { ReleaseBlock(p); }

namespace {

enum class Group { Warmup, Restart, Play };

struct Run {
    std::string name;
    std::vector<long> allocations;  // per frame
    std::vector<Group> groups;
    int restarts = 0;
    bool finished = true;
    mutable std::vector<long> capture;  // the frames whose stacks are shown on failure
};

// Watches the scene's pair view model: the frames around each new pair.
class PairWatch {
public:
    void Observe(Engine::Scene* scene, long frame) {
        if (!scene) return;
        if (!_vm) _vm = scene->FindComponent<Chars::MVVM::ViewModel::CharsViewModel>();
        Engine::SceneObject* pair = _vm ? _vm->CharsObject() : nullptr;
        if (pair && pair != _last) arrivals.push_back(frame);
        _last = pair;
    }
    std::vector<long> arrivals;

private:
    Engine::Ref<Chars::MVVM::ViewModel::CharsViewModel> _vm;
    Engine::SceneObject* _last = nullptr;
};

void Classify(Run& run, long steadyFrom, const std::vector<long>& arrivals) {
    const long n = static_cast<long>(run.allocations.size());
    run.groups.assign(static_cast<size_t>(n), Group::Play);
    for (long f = 0; f < std::min(steadyFrom, n); ++f) run.groups[static_cast<size_t>(f)] = Group::Warmup;
    for (long a : arrivals)
        for (long f = std::max(a - 3, steadyFrom); f <= std::min(a + 1, n - 1); ++f)
            run.groups[static_cast<size_t>(f)] = Group::Restart;
    for (long a : arrivals)
        if (a >= steadyFrom) ++run.restarts;
}

struct Tally {
    long frames = 0, allocations = 0, allocatingFrames = 0, worst = 0;
};

// Prints the three groups; returns the steady frames that allocated.
std::vector<long> Report(const Run& run) {
    Tally t[3];
    std::vector<long> bad;
    int shown[3] = {0, 0, 0};
    for (size_t f = 0; f < run.allocations.size(); ++f) {
        Tally& g = t[static_cast<int>(run.groups[f])];
        const long a = run.allocations[f];
        ++g.frames;
        g.allocations += a;
        g.worst = std::max(g.worst, a);
        if (a > 0) {
            ++g.allocatingFrames;
            if (run.groups[f] != Group::Warmup) bad.push_back(static_cast<long>(f));
            if (run.groups[f] != Group::Warmup && shown[static_cast<int>(run.groups[f])]++ < 4)
                run.capture.push_back(static_cast<long>(f));
        }
    }
    std::printf("\n%s: %zu frames, %d steady round restarts%s\n", run.name.c_str(), run.allocations.size(),
                run.restarts, run.finished ? "" : " (the run ended early)");
    std::printf("  %-8s %8s %12s %12s %16s %10s\n", "group", "frames", "allocations", "per frame", "allocating frames",
                "worst");
    const char* names[3] = {"warm-up", "restart", "play"};
    for (int i = 0; i < 3; ++i)
        std::printf("  %-8s %8ld %12ld %12.2f %16ld %10ld\n", names[i], t[i].frames, t[i].allocations,
                    t[i].frames ? double(t[i].allocations) / double(t[i].frames) : 0.0, t[i].allocatingFrames,
                    t[i].worst);
    if (!bad.empty()) {
        std::printf("  steady frames that allocated (first 20):");
        for (size_t i = 0; i < std::min<size_t>(bad.size(), 20); ++i)
            std::printf(" %ld(%ld)", bad[i], run.allocations[static_cast<size_t>(bad[i])]);
        std::printf("\n");
    }
    return bad;
}

// One line per stack frame: function and source line from addr2line.
void PrintStacks() {
    const int count = std::min(gStackCount.load(), kMaxStacks);
    for (int i = 0; i < count; ++i) {
        const Stack& s = gStacks[i];
        std::printf("\n  allocation %d: %zu bytes in frame %ld\n", i + 1, s.size, s.frame);
        // Skip the two frames of this file's hook.
        for (int d = 2; d < s.depth; ++d) {
            Dl_info info{};
            void* pc = static_cast<char*>(s.frames[d]) - 1;
            if (!::dladdr(pc, &info) || !info.dli_fname) {
                std::printf("    %p\n", s.frames[d]);
                continue;
            }
            // addr2line takes an offset into a position-independent file and
            // the address itself in one that is not.
            const auto* header = static_cast<const Elf64_Ehdr*>(info.dli_fbase);
            const uintptr_t base = header->e_type == ET_EXEC ? 0 : reinterpret_cast<uintptr_t>(info.dli_fbase);
            const uintptr_t offset = reinterpret_cast<uintptr_t>(pc) - base;
            const std::string cmd = "addr2line -C -f -s -e '" + std::string(info.dli_fname) + "' " +
                                    fmt::format("{:#x}", offset) + " 2>/dev/null";
            std::string text;
            if (FILE* p = ::popen(cmd.c_str(), "r")) {
                char line[512];
                while (std::fgets(line, sizeof line, p)) {
                    std::string l = line;
                    if (!l.empty() && l.back() == '\n') l.pop_back();
                    text += (text.empty() ? "" : "  at ") + l;
                }
                ::pclose(p);
            }
            if (text.empty() || text.rfind("??", 0) == 0) {
                int status = 0;
                char* name = info.dli_sname ? abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status) : nullptr;
                text = name ? name : (info.dli_sname ? info.dli_sname : info.dli_fname);
                std::free(name);
            }
            std::printf("    %s\n", text.c_str());
            if (text.find("main") == 0) break;
        }
    }
}

Engine::GameConfig HeadlessConfig() {
    Engine::GameConfig config;
    config.virtualClock = true;
    config.backend = Engine::RenderBackend::None;
    return config;
}

// Steps frames until `frames` ran (or the game asked to quit); `watch` sees
// every frame after it ran.
template <class Watch>
void StepCounted(Engine::Game& game, Run& run, long frames, Watch watch) {
    run.allocations.reserve(static_cast<size_t>(frames));
    for (long f = 0; f < frames; ++f) {
        gCurrentFrame = f;
        const long before = gAllocations.load(std::memory_order_relaxed);
        game.Step();
        run.allocations.push_back(gAllocations.load(std::memory_order_relaxed) - before);
        watch(f);
        if (game.QuitRequested()) {
            run.finished = false;
            break;
        }
    }
}

// The two games the runs play; the replay of a failure makes them again.
std::unique_ptr<Engine::Game> MakeSandbox(int arena, uint32_t seed) {
    auto game = std::make_unique<Engine::Game>(HeadlessConfig());
    Scenes::Sandbox::Register(*game, arena, false, seed);
    game->LoadSceneNow(Scenes::Sandbox::kSceneName);
    return game;
}

std::unique_ptr<Engine::Game> MakeWholeGame(uint32_t seed, int matches) {
    Scenes::GameOptions options;
    options.seed = seed;
    Scenes::GameAutoplay::Settings play;
    play.seed = seed;
    play.matches = matches;
    play.alternateGameTypes = true;
    play.pauseChancePerSecond = 0.05;
    play.pauseMainChance = 0.1;
    options.autoplay = play;
    auto game = std::make_unique<Engine::Game>(HeadlessConfig());
    Engine::UIInput::Get();
    Scenes::RegisterScenes(*game, options);
    game->LoadSceneNow("Startup");
    return game;
}

Run SandboxRun(long frames, int arena, uint32_t seed, PairWatch& watch) {
    Run run{"sandbox, arena " + std::to_string(arena) + ", autoplay seed " + std::to_string(seed), {}, {}, 0, true, {}};
    auto game = MakeSandbox(arena, seed);
    long steadyFrom = frames;
    StepCounted(*game, run, frames, [&](long f) {
        watch.Observe(game->ActiveScene(), f);
        auto* director = game->ActiveScene()->FindComponent<Scenes::SandboxDirector>();
        if (director && director->Rounds() >= 3 && steadyFrom == frames) steadyFrom = f;
    });
    Classify(run, steadyFrom, watch.arrivals);
    return run;
}

Run GameRun(long frames, int matches, uint32_t seed, PairWatch& watch) {
    Run run{"whole game, autoplay seed " + std::to_string(seed), {}, {}, 0, true, {}};
    auto game = MakeWholeGame(seed, matches);
    long steadyFrom = frames;
    StepCounted(*game, run, frames, [&](long f) {
        Engine::Scene* scene = game->ActiveScene();
        watch.Observe(scene, f);
        if (steadyFrom != frames || !scene) return;
        if (auto* autoplay = scene->FindComponent<Scenes::GameAutoplay>(); autoplay && autoplay->MatchesOver() >= 2)
            steadyFrom = f + 1;
    });
    Classify(run, steadyFrom, watch.arrivals);
    return run;
}

// Plays `game` again up to the last of `frames`, recording the stacks of at
// most `perFrame` allocations in each of them, and prints them.
void Replay(Engine::Game& game, const std::vector<long>& frames, int perFrame) {
    gStackCount.store(0);
    size_t next = 0;
    for (long f = 0; next < frames.size(); ++f) {
        gCurrentFrame = f;
        gCapturing = f == frames[next];
        const int before = gStackCount.load();
        game.Step();
        gCapturing = false;
        if (f == frames[next]) {
            ++next;
            if (gStackCount.load() - before > perFrame) gStackCount.store(std::min(before + perFrame, kMaxStacks));
            if (gStackCount.load() >= kMaxStacks) break;
        }
    }
    PrintStacks();
}

}  // namespace

int main(int argc, char** argv) {
    long frames = 6000;
    long gameFrames = 40000;
    const int matches = 1000;  // more than the frames can hold: the run never ends on its own
    uint32_t seed = 1;
    int arena = 0;
    int stacksPerFrame = 6;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--frames") frames = std::max(1L, std::atol(argv[i + 1]));
        else if (flag == "--game-frames") gameFrames = std::max(1L, std::atol(argv[i + 1]));
        else if (flag == "--seed") seed = static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (flag == "--arena") arena = std::atoi(argv[i + 1]);
        else if (flag == "--stacks") stacksPerFrame = std::clamp(std::atoi(argv[i + 1]), 1, kMaxStacks);
        else {
            std::fprintf(stderr, "usage: bench_AllocationBench [--frames N] [--game-frames N] [--seed N] [--arena N] [--stacks N]\n");
            return 2;
        }
    }
    void* warm[2];
    ::backtrace(warm, 2);  // loads the unwinder now, not inside a counted frame

    const auto dir = std::filesystem::temp_directory_path() / ("gf-alloc-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Engine::Log::SetLevel(Engine::LogLevel::Off);
    Engine::Preferences::Open((dir / "prefs.sqlite").string());

    std::vector<long> sandboxBad, gameBad;
    {
        PairWatch watch;
        Run sandbox = SandboxRun(frames, arena, seed, watch);
        if (!Report(sandbox).empty()) {
            sandboxBad = sandbox.capture;
            std::sort(sandboxBad.begin(), sandboxBad.end());
        }
    }
    {
        PairWatch watch;
        Run game = GameRun(gameFrames, matches, seed, watch);
        if (!Report(game).empty()) {
            gameBad = game.capture;
            std::sort(gameBad.begin(), gameBad.end());
        }
    }

    int code = 0;
    if (!sandboxBad.empty() || !gameBad.empty()) {
        std::printf("\nFAIL: steady frames allocate; the first allocations of the first restart and play frames "
                    "that did:\n");
        if (!sandboxBad.empty()) {
            std::printf("\n(sandbox run)\n");
            Replay(*MakeSandbox(arena, seed), sandboxBad, stacksPerFrame);
        }
        if (!gameBad.empty()) {
            // The same game again from a fresh data folder.
            Engine::Preferences::Close();
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
            Engine::Preferences::Open((dir / "prefs.sqlite").string());
            std::printf("\n(whole game run)\n");
            Replay(*MakeWholeGame(seed, matches), gameBad, stacksPerFrame);
        }
        code = 1;
    } else {
        std::printf("\nPASS: no steady frame allocated\n");
    }
    Engine::Preferences::Close();
    std::filesystem::remove_all(dir);
    return code;
}
