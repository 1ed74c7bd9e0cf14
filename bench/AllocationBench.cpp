// Heap allocations frame by frame in two long headless runs on the virtual
// clock, with the log off: the sandbox with autoplay (one arena, a new round
// after every score) and the whole game played by the autoplay player (flows,
// UI, bot; one- and two-player matches in turn, pauses, replays).
//
//   bench_AllocationBench [--frames N] [--game-frames N] [--seed N] [--arena N] [--stacks N] [--sites] [--drawn]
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
// program prints the frames and, for the first allocations of such frames,
// their call stacks symbolised with addr2line, and exits 1 (the whole game's
// stacks are recorded as it runs, the sandbox's in a replay).
//
// --sites plays the whole game once more and records the stack of every
// allocation in its steady frames, then prints them grouped by the first stack
// frame in the game's own sources (the place that asked, not the library code
// below it), with the allocations and frames of each, most allocations first,
// and the callers that reached it (the first places in another file).
//
// --drawn also draws every frame with the offscreen renderer, as a player's
// frames are. Rendering a string or a text size for the first time allocates
// (the text cache keeps what it rendered), so a drawn run reports those.
//
// What is counted is the C++ heap (operator new). The C libraries below the
// game allocate with malloc, which is not counted: SQLite in a preferences
// save, SDL_ttf when it renders a new string, Box2D when its block allocator
// needs a new block.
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
#include <map>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/ui/UIInput.h"
#include "engine/window/GameDisplay.h"
#include "scenes/GameAutoplay.h"
#include "scenes/Sandbox.h"
#include "scenes/Scenes.h"
#include "wrestlers/MVVM/ViewModel/CharsViewModel.h"

namespace {

std::atomic<long> gAllocations{0};

// --drawn: every frame is also drawn by the offscreen renderer, as a player's is.
bool gDrawn = false;
// Whether a counted frame records its allocations' stacks (the whole game's steady frames).
bool gCaptureSteady = false;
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

// Every allocation of the frames --sites looks at (the pages of this buffer
// are only touched as it fills).
constexpr int kMaxSiteStacks = 1 << 16;
Stack gSiteStacks[kMaxSiteStacks];
std::atomic<int> gSiteStackCount{0};
std::atomic<long> gSiteOverflow{0};
bool gSiteCapturing = false;

[[gnu::noinline]] void ReleaseBlock(void* p) noexcept { std::free(p); }

void Capture(Stack& s, std::size_t size) {
    s.depth = ::backtrace(s.frames, kStackDepth);
    s.frame = gCurrentFrame;
    s.size = size;
}

void Record(std::size_t size) {
    if ((!gCapturing && !gSiteCapturing) || tInHook) return;
    tInHook = true;
    if (gCapturing) {
        const int slot = gStackCount.load(std::memory_order_relaxed);
        if (slot < kMaxStacks) {
            gStackCount.store(slot + 1, std::memory_order_relaxed);
            Capture(gStacks[slot], size);
        }
    }
    if (gSiteCapturing) {
        const int slot = gSiteStackCount.load(std::memory_order_relaxed);
        if (slot < kMaxSiteStacks) {
            gSiteStackCount.store(slot + 1, std::memory_order_relaxed);
            Capture(gSiteStacks[slot], size);
        } else {
            gSiteOverflow.fetch_add(1, std::memory_order_relaxed);
        }
    }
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
    // Frames measured after the warm-up.
    long SteadyFrames() const {
        long n = 0;
        for (Group g : groups) n += g != Group::Warmup;
        return n;
    }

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
    config.backend = gDrawn ? Engine::RenderBackend::Offscreen : Engine::RenderBackend::None;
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
        gCapturing = gCaptureSteady;
        game.Step();
        if (gDrawn) game.RenderFrame();
        gCapturing = false;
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
    Engine::InstallDisplay(*game);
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
    // Half the won matches go back to the menu, so both game types (and the
    // play-again path) come up within the warm-up.
    play.leaveAfterWinChance = 0.5;
    options.autoplay = play;
    auto game = std::make_unique<Engine::Game>(HeadlessConfig());
    Engine::InstallDisplay(*game);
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
    // Steady frames record the stacks of their allocations as they run: one
    // that only the first game of the process makes (a process-wide list
    // growing for the first time) does not come again in a replay.
    gStackCount.store(0);
    StepCounted(*game, run, frames, [&](long f) {
        Engine::Scene* scene = game->ActiveScene();
        watch.Observe(scene, f);
        if (steadyFrom != frames || !scene) return;
        if (auto* autoplay = scene->FindComponent<Scenes::GameAutoplay>(); autoplay && autoplay->BothGameTypesOver()) {
            steadyFrom = f + 1;
            gCaptureSteady = true;
        }
    });
    gCaptureSteady = false;
    Classify(run, steadyFrom, watch.arrivals);
    return run;
}

// Plays `game` again up to the last frame either list names, recording the
// stacks of at most `perFrame` allocations in each of `frames` and of every
// allocation in each of `siteFrames` (both sorted), and prints the first ones.
void Replay(Engine::Game& game, const std::vector<long>& frames, int perFrame,
            const std::vector<long>& siteFrames = {}) {
    gStackCount.store(0);
    gSiteStackCount.store(0);
    gSiteOverflow.store(0);
    const long last = std::max(frames.empty() ? -1L : frames.back(), siteFrames.empty() ? -1L : siteFrames.back());
    size_t next = 0, nextSite = 0;
    for (long f = 0; f <= last; ++f) {
        gCurrentFrame = f;
        const bool stacks = next < frames.size() && f == frames[next] && gStackCount.load() < kMaxStacks;
        gCapturing = stacks;
        gSiteCapturing = nextSite < siteFrames.size() && f == siteFrames[nextSite];
        const int before = gStackCount.load();
        game.Step();
        if (gDrawn) game.RenderFrame();
        gCapturing = false;
        if (gSiteCapturing) ++nextSite;
        gSiteCapturing = false;
        if (next < frames.size() && f == frames[next]) {
            ++next;
            if (gStackCount.load() - before > perFrame) gStackCount.store(std::min(before + perFrame, kMaxStacks));
        }
        if (game.QuitRequested()) break;
    }
    if (!frames.empty()) PrintStacks();
}

// One source place of an inlined chain: function, file and line.
struct Place {
    std::string function;
    std::string file;
    int line = 0;
};

// The places of one return address, innermost inlined function first.
using Chain = std::vector<Place>;

// The game's own sources: the folder above this file's "bench/".
std::string SourceRoot() {
    const std::string self = __FILE__;
    const auto cut = self.rfind("bench/");
    return self.size() && self[0] == '/' && cut != std::string::npos ? self.substr(0, cut) : std::string();
}

bool IsProjectFile(const std::string& file, const std::string& root) {
    if (file.empty() || file[0] == '?' || file.find("bench/AllocationBench.cpp") != std::string::npos) return false;
    if (!root.empty()) return file.rfind(root, 0) == 0;
    return file.rfind("/usr/", 0) != 0;
}

// Symbolises every distinct return address of the site stacks: one addr2line
// run per binary file, inlined frames included.
std::unordered_map<void*, Chain> Symbolise(int count, const std::filesystem::path& dir) {
    std::map<std::string, std::vector<std::pair<void*, uintptr_t>>> byFile;
    std::unordered_map<void*, Chain> chains;
    for (int i = 0; i < count; ++i) {
        const Stack& s = gSiteStacks[i];
        for (int d = 2; d < s.depth; ++d) {
            if (!chains.emplace(s.frames[d], Chain{}).second) continue;
            void* pc = static_cast<char*>(s.frames[d]) - 1;
            Dl_info info{};
            if (!::dladdr(pc, &info) || !info.dli_fname) continue;
            const auto* header = static_cast<const Elf64_Ehdr*>(info.dli_fbase);
            const uintptr_t base = header->e_type == ET_EXEC ? 0 : reinterpret_cast<uintptr_t>(info.dli_fbase);
            byFile[info.dli_fname].emplace_back(s.frames[d], reinterpret_cast<uintptr_t>(pc) - base);
        }
    }
    const std::string list = (dir / "addresses.txt").string();
    for (const auto& [file, addresses] : byFile) {
        if (FILE* out = std::fopen(list.c_str(), "w")) {
            for (const auto& a : addresses) std::fprintf(out, "%#zx\n", static_cast<size_t>(a.second));
            std::fclose(out);
        }
        const std::string cmd = "addr2line -C -f -i -a -e '" + file + "' < '" + list + "' 2>/dev/null";
        FILE* p = ::popen(cmd.c_str(), "r");
        if (!p) continue;
        // Output: per address its "0x..." line, then function and file:line
        // pairs, innermost first.
        std::vector<std::string> lines;
        char* buffer = nullptr;
        size_t capacity = 0;
        ssize_t n;
        while ((n = ::getline(&buffer, &capacity, p)) >= 0) {
            std::string l(buffer, static_cast<size_t>(n));
            if (!l.empty() && l.back() == '\n') l.pop_back();
            lines.push_back(std::move(l));
        }
        std::free(buffer);
        ::pclose(p);
        size_t a = 0;
        Chain* chain = nullptr;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].rfind("0x", 0) == 0) {
                chain = a < addresses.size() ? &chains[addresses[a++].first] : nullptr;
                continue;
            }
            if (!chain || i + 1 >= lines.size()) continue;
            Place place;
            place.function = lines[i];
            std::string where = lines[++i];
            if (const auto d = where.find(" (discriminator"); d != std::string::npos) where.resize(d);
            if (const auto colon = where.rfind(':'); colon != std::string::npos) {
                place.line = std::atoi(where.c_str() + colon + 1);
                where.resize(colon);
            }
            place.file = where;
            chain->push_back(std::move(place));
        }
    }
    return chains;
}

std::string Shorten(const std::string& text, size_t most) {
    return text.size() <= most ? text : text.substr(0, most - 3) + "...";
}

constexpr size_t kCallersShown = 6;

// The site stacks grouped by their first place in the game's sources.
void PrintSites(const std::filesystem::path& dir) {
    const int count = std::min(gSiteStackCount.load(), kMaxSiteStacks);
    std::printf("\nSteady allocations of the whole game by place in the game's code");
    if (gSiteOverflow.load() > 0) std::printf(" (the first %d; %ld more not recorded)", count, gSiteOverflow.load());
    std::printf(":\n");
    if (count == 0) {
        std::printf("  none\n");
        return;
    }
    const auto chains = Symbolise(count, dir);
    const std::string root = SourceRoot();
    auto name = [&](const Place& p) {
        const std::string file = !root.empty() && p.file.rfind(root, 0) == 0 ? p.file.substr(root.size()) : p.file;
        return Shorten(p.function, 150) + "  " + file + ":" + std::to_string(p.line);
    };
    struct Site {
        long allocations = 0, frames = 0, firstFrame = -1, lastFrame = -1;
        std::map<std::string, long> callers;
    };
    std::map<std::string, Site> sites;
    long frames = 0, lastFrame = -1;
    for (int i = 0; i < count; ++i) {
        const Stack& s = gSiteStacks[i];
        const Place* site = nullptr;
        const Place* caller = nullptr;
        for (int d = 2; d < s.depth && !caller; ++d) {
            const auto found = chains.find(s.frames[d]);
            if (found == chains.end()) continue;
            for (const Place& p : found->second) {
                if (!IsProjectFile(p.file, root)) continue;
                if (!site) site = &p;
                else if (p.file != site->file) {
                    caller = &p;
                    break;
                }
            }
        }
        Site& entry = sites[site ? name(*site) : std::string("(no frame in the game's code)")];
        ++entry.allocations;
        if (entry.lastFrame != s.frame) ++entry.frames;
        if (entry.firstFrame < 0) entry.firstFrame = s.frame;
        entry.lastFrame = s.frame;
        ++entry.callers[caller ? name(*caller) : std::string("?")];
        if (lastFrame != s.frame) ++frames;
        lastFrame = s.frame;
    }
    std::vector<std::pair<std::string, const Site*>> order;
    for (const auto& [key, site] : sites) order.emplace_back(key, &site);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.second->allocations > b.second->allocations; });
    std::printf("  %ld allocations in %ld frames at %zu places\n", static_cast<long>(count), frames, order.size());
    std::printf("  %11s %8s %8s  %s\n", "allocations", "frames", "first", "place (and the callers that reached it)");
    for (const auto& [key, site] : order) {
        std::printf("  %11ld %8ld %8ld  %s\n", site->allocations, site->frames, site->firstFrame, key.c_str());
        std::vector<std::pair<std::string, long>> callers(site->callers.begin(), site->callers.end());
        std::stable_sort(callers.begin(), callers.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        for (size_t c = 0; c < std::min<size_t>(callers.size(), kCallersShown); ++c)
            std::printf("  %11s %8s %8s    from %s (%ld)\n", "", "", "", callers[c].first.c_str(), callers[c].second);
        if (callers.size() > kCallersShown) std::printf("  %11s %8s %8s    from %zu more callers\n", "", "", "", callers.size() - kCallersShown);
    }
}

}  // namespace

int main(int argc, char** argv) {
    long frames = 6000;
    long gameFrames = 40000;
    const int matches = 1000;  // more than the frames can hold: the run never ends on its own
    uint32_t seed = 1;
    int arena = 0;
    int stacksPerFrame = 6;
    bool sites = false;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if (flag == "--sites") sites = true;
        else if (flag == "--drawn") gDrawn = true;
        else if (flag == "--frames" && hasValue) frames = std::max(1L, std::atol(argv[++i]));
        else if (flag == "--game-frames" && hasValue) gameFrames = std::max(1L, std::atol(argv[++i]));
        else if (flag == "--seed" && hasValue) seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (flag == "--arena" && hasValue) arena = std::atoi(argv[++i]);
        else if (flag == "--stacks" && hasValue) stacksPerFrame = std::clamp(std::atoi(argv[++i]), 1, kMaxStacks);
        else {
            std::fprintf(stderr, "usage: bench_AllocationBench [--frames N] [--game-frames N] [--seed N] [--arena N] "
                                 "[--stacks N] [--sites] [--drawn]\n");
            return 2;
        }
    }
    void* warm[2];
    ::backtrace(warm, 2);  // loads the unwinder now, not inside a counted frame

    const auto dir = std::filesystem::temp_directory_path() / ("gf-alloc-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Engine::Log::SetLevel(Engine::LogLevel::Off);
    Engine::Preferences::Open((dir / "prefs.sqlite").string());

    // The same game again from a fresh data folder.
    auto ReplayWholeGame = [&](const std::vector<long>& stackFrames, int perFrame, const std::vector<long>& siteFrames) {
        Engine::Preferences::Close();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Engine::Preferences::Open((dir / "prefs.sqlite").string());
        Replay(*MakeWholeGame(seed, matches), stackFrames, perFrame, siteFrames);
    };

    std::vector<long> sandboxBad, gameBad, gameSteady;
    std::string unmeasured;  // runs whose warm-up never ended: nothing steady was counted
    {
        PairWatch watch;
        Run sandbox = SandboxRun(frames, arena, seed, watch);
        if (sandbox.SteadyFrames() == 0) unmeasured += " the sandbox";
        if (!Report(sandbox).empty()) {
            sandboxBad = sandbox.capture;
            std::sort(sandboxBad.begin(), sandboxBad.end());
        }
    }
    {
        PairWatch watch;
        Run game = GameRun(gameFrames, matches, seed, watch);
        if (game.SteadyFrames() == 0) unmeasured += " the whole game";
        gameSteady = Report(game);
        if (!gameSteady.empty()) {
            gameBad = game.capture;
            std::sort(gameBad.begin(), gameBad.end());
        }
    }

    int code = 0;
    if (!sandboxBad.empty() || !gameBad.empty()) {
        std::printf("\nFAIL: steady frames allocate; the first allocations of steady frames that did:\n");
        if (!sandboxBad.empty()) {
            std::printf("\n(sandbox run)\n");
            Replay(*MakeSandbox(arena, seed), sandboxBad, stacksPerFrame);
        }
        if (!gameBad.empty()) {
            std::printf("\n(whole game run, as it ran)\n");
            PrintStacks();
            if (sites) ReplayWholeGame(gameBad, stacksPerFrame, gameSteady);
        }
        code = 1;
    } else if (!unmeasured.empty()) {
        std::printf("\nFAIL: no steady frame was measured in%s: its warm-up lasted the whole run (more frames "
                    "with --frames or --game-frames)\n",
                    unmeasured.c_str());
        code = 1;
    } else {
        std::printf("\nPASS: no steady frame allocated\n");
    }
    if (sites) PrintSites(dir);
    Engine::Preferences::Close();
    std::filesystem::remove_all(dir);
    return code;
}
