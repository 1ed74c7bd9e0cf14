// Camera framing: does the match camera keep the fight framed? The whole game
// plays headless on the virtual clock with the autoplay player (one- and
// two-player matches in turn, one seed) until every arena has been fought in
// at least --rounds times in each game type. Every frame with an arena on
// screen measures the view against the arena's bounds (its side walls and its
// floor bottom); every frame the camera follows a pair measures both heads
// against the view.
//
//   bench_CameraFraming [--seed N] [--rounds N] [--max-matches N] [--show 1]
//
// --show 1 prints every frame that misses a goal: the arena, the game type,
// the camera and the heads, in world units.
//
// Goals, per arena, at every frame at 1280 x 720:
//   wall   the view reaches no more than 40 px past either side wall
//   floor  the view reaches no more than 40 px below the floor's bottom edge
//   centre each head's middle lies in the central 70% of the view's width
//   button no head's circle overlaps a shown HOLD button's disc
// While the camera follows a pair it also reports how far the camera moves
// from one frame to the next (step) and how much that move changes between
// two frames (jerk), in pixels: a jump or a jitter shows as a large jerk.
// Heads are measured until the first head touches the ground: from then on
// the round is decided and the loser lies where it fell. A frame that misses
// is also searched for any view the camera could have had (inside the
// rig's wall and floor margin, at a size in its zoom range) that meets the
// centre and button goals; frames with none are counted as cornered: no
// camera could have framed them.
// Prints one row per arena (worst figures over its frames) and the range of
// the camera's size in play, then a FAIL line per arena that misses a goal.
// Exit code 0 when every arena passes, 1 otherwise.
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "arenas/Authoring/ArenaCatalog.h"
#include "arenas/Authoring/ArenaLook.h"
#include "engine/core/Assets.h"
#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/render/Render.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIInput.h"
#include "engine/window/GameDisplay.h"
#include "engine/ui/UIButton.h"
#include "foundation/Variables/IntVariable.h"
#include "scenes/ArenaLayers.h"
#include "scenes/CameraRig.h"
#include "scenes/GameAutoplay.h"
#include "scenes/Scenes.h"
#include "services/Camera/CameraFollower.h"
#include "wrestlers/MVVM/View/CharHeadView.h"

namespace {

constexpr float kWidth = Engine::Renderer::kReferenceWidth;
constexpr float kHeight = Engine::Renderer::kReferenceHeight;
constexpr float kMaxBeyondPixels = 40;
constexpr float kCentralShare = 0.70f;
constexpr float kHeadRadius = 0.36f;  // the rig's head
constexpr int kArenas = 24;

struct Row {
    std::array<int, 2> rounds{};  // one-player, two-player
    int frames = 0, headFrames = 0;
    float wallPx = -1e9f, floorPx = -1e9f;  // worst reach past the walls and below the floor (negative: inside)
    float headMinShare = 1, headMaxShare = 0;  // head middles across the view, 0 = left edge, 1 = right edge
    int offCentreFrames = 0, underButtonFrames = 0, corneredFrames = 0;
    float buttonClearPx = 1e9f;  // least room between a head and a shown button, in pixels
    float playMinSize = 1e9f, playMaxSize = 0;
    float stepPx = 0, jerkPx = 0;  // largest move of the camera in a frame, largest change of that move
};

struct View {
    float x, y, size;
    float ppu() const { return kHeight / (2 * size); }
    float left() const { return x - size * kWidth / kHeight; }
    float right() const { return x + size * kWidth / kHeight; }
    float bottom() const { return y - size; }
    Engine::Vec2 ToScreen(Engine::Vec2 w) const {
        return {kWidth / 2 + (w.x - x) * ppu(), kHeight / 2 - (w.y - y) * ppu()};
    }
};

class Framing {
public:
    Framing(int roundsWanted, bool show) : _roundsWanted(roundsWanted), _show(show) {}

    // Measures the frame just run (as it would be drawn); true once every arena has its rounds.
    bool Measure(Engine::Game& game) {
        Engine::Scene* scene = game.ActiveScene();
        const Engine::Camera* camera = Engine::Camera::Main();
        if (!scene || !camera) return false;
        Engine::SceneObject* arenaObject = scene->FindWithTag("Arena");
        if (!arenaObject) return false;
        const auto* look = arenaObject->GetComponentInChildren<Map::ArenaBackdropView>();
        if (!look || !look->arena) return false;
        const Map::ArenaDefinition& arena = *look->arena;
        Row& row = rows[arena.index];
        const Engine::Vec3 at = camera->GetTransform().Position();
        const View view{at.x, at.y, camera->orthographicSize};
        const float wallLeft = arena.position.x - look->frame.wallInnerX;
        const float wallRight = arena.position.x + look->frame.wallInnerX;
        const float floorBottom = arena.position.y + arena.floorBottom;
        ++row.frames;
        row.wallPx = std::max({row.wallPx, (wallLeft - view.left()) * view.ppu(), (view.right() - wallRight) * view.ppu()});
        row.floorPx = std::max(row.floorPx, (floorBottom - view.bottom()) * view.ppu());

        auto* follower = camera->Object().GetComponent<Services::CameraFollower>();
        Engine::SceneObject* pair = scene->FindWithTag("Player");
        const bool following = follower && follower->IsFollowing() && pair && follower->_target.Get();
        const Engine::Transform* target = following ? follower->_target.Get() : nullptr;
        if (target && target != _lastTarget) {
            // The scene's own variable (the scene makes its data assets when it loads).
            const auto gameType = Engine::AssetDatabase::Instance().GetOrCreate<Core::Variables::IntVariable>("Match/GameType");
            _type = gameType->Value == 2 ? 1 : 0;
            ++row.rounds[_type];
        }
        const bool sameRound = target && target == _lastTarget;
        _lastTarget = target;
        if (!target) return Covered();
        const Engine::Vec2 move = Engine::Vec2{view.x, view.y} - _lastAt;
        if (sameRound) {
            row.stepPx = std::max(row.stepPx, move.Length() * view.ppu());
            if (_hasMove) row.jerkPx = std::max(row.jerkPx, (move - _lastMove).Length() * view.ppu());
        }
        _hasMove = sameRound;
        _lastMove = move;
        _lastAt = {view.x, view.y};

        _heads.clear();
        pair->GetComponentsInChildren(_heads);
        if (_heads.empty()) return Covered();
        // Once a head has touched the ground the round is decided: the loser
        // lies where it fell, on a low side floor too, which no view inside
        // the walls can lift above the buttons.
        for (const auto* head : _heads)
            if (head->IsTriggered()) return Covered();
        ++row.headFrames;
        row.playMinSize = std::min(row.playMinSize, view.size);
        row.playMaxSize = std::max(row.playMaxSize, view.size);
        bool offCentre = false, under = false;
        const float radiusPx = kHeadRadius * view.ppu();
        _discs.clear();
        for (const char* name : {"BluePlayerButton", "RedPlayerButton"}) {
            Engine::UIButton* button = Engine::UIInput::Get().FindButton(name);
            if (!button || !button->Object().ActiveInHierarchy()) continue;
            if (const auto* rect = button->GetComponent<Engine::RectTransform>()) _discs.push_back(rect->ScreenRect());
        }
        for (const auto* head : _heads) {
            const Engine::Vec2 p = view.ToScreen(head->GetTransform().Position().XY());
            const float share = p.x / kWidth;
            row.headMinShare = std::min(row.headMinShare, share);
            row.headMaxShare = std::max(row.headMaxShare, share);
            offCentre |= share < (1 - kCentralShare) / 2 || share > (1 + kCentralShare) / 2;
            for (const char* name : {"BluePlayerButton", "RedPlayerButton"}) {
                Engine::UIButton* button = Engine::UIInput::Get().FindButton(name);
                if (!button || !button->Object().ActiveInHierarchy()) continue;
                const auto* rect = button->GetComponent<Engine::RectTransform>();
                if (!rect) continue;
                // The button is a disc in its rectangle: the head is under it when the two overlap.
                const Engine::Rect r = rect->ScreenRect();
                const Engine::Vec2 middle{r.x + r.w / 2, r.y + r.h / 2};
                const float clear = (p - middle).Length() - std::min(r.w, r.h) / 2 - radiusPx;
                row.buttonClearPx = std::min(row.buttonClearPx, clear);
                under |= clear < 0;
            }
        }
        if (_show && (offCentre || under)) {
            std::printf("miss: %s, %d player(s), camera %.2f, %.2f size %.2f, heads", arena.name.c_str(), _type + 1,
                        view.x, view.y, view.size);
            for (const auto* head : _heads)
                std::printf(" (%.2f, %.2f)", head->GetTransform().Position().x, head->GetTransform().Position().y);
            std::printf("%s%s\n", offCentre ? " off-centre" : "", under ? " under a button" : "");
        }
        row.offCentreFrames += offCentre;
        row.underButtonFrames += under;
        if ((offCentre || under) && !AnyViewFrames(wallLeft, wallRight, floorBottom)) ++row.corneredFrames;
        return Covered();
    }

    // Whether some view inside the walls and above the floor (with the rig's
    // margin), at a size in the rig's zoom range, has both heads in the
    // central share, wholly on screen and above every button (off its disc
    // and not below it): a grid search.
    bool AnyViewFrames(float wallLeft, float wallRight, float floorBottom) const {
        using Rig = Scenes::CameraRig;
        for (int si = 0; si <= 20; ++si) {
            const float size = Rig::kMinZoomIn + (Rig::kMaxZoomOut - Rig::kMinZoomIn) * si / 20;
            const float margin = Rig::kViewMarginPixels * 2 * size / kHeight, halfWidth = size * kWidth / kHeight;
            const float xLow = wallLeft - margin + halfWidth, xHigh = wallRight + margin - halfWidth;
            const float yLow = floorBottom - margin + size;
            if (xLow > xHigh) continue;
            for (int xi = 0; xi <= 80; ++xi)
                for (int yi = 0; yi <= 160; ++yi) {
                    const View v{xLow + (xHigh - xLow) * xi / 80, yLow + yi * 0.05f, size};
                    if (Frames(v)) return true;
                }
        }
        return false;
    }
    bool Frames(const View& v) const {
        const float radiusPx = kHeadRadius * v.ppu();
        for (const auto* head : _heads) {
            const Engine::Vec2 p = v.ToScreen(head->GetTransform().Position().XY());
            const float share = p.x / kWidth;
            if (share < (1 - kCentralShare) / 2 || share > (1 + kCentralShare) / 2 || p.y + radiusPx > kHeight)
                return false;
            for (const Engine::Rect& r : _discs) {
                const Engine::Vec2 middle{r.x + r.w / 2, r.y + r.h / 2};
                const float reach = std::min(r.w, r.h) / 2 + radiusPx;
                if ((p - middle).Length() < reach || (p.y > middle.y && std::abs(p.x - middle.x) < reach)) return false;
            }
        }
        return true;
    }

    bool Covered() const {
        for (const Row& r : rows)
            if (r.rounds[0] < _roundsWanted || r.rounds[1] < _roundsWanted) return false;
        return true;
    }

    std::array<Row, kArenas> rows{};

private:
    int _roundsWanted;
    bool _show;
    int _type = 0;
    const Engine::Transform* _lastTarget = nullptr;
    Engine::Vec2 _lastAt{}, _lastMove{};
    bool _hasMove = false;
    std::vector<Chars::MVVM::View::CharHeadView*> _heads;
    std::vector<Engine::Rect> _discs;
};

}  // namespace

int main(int argc, char** argv) {
    uint32_t seed = 1;
    int rounds = 2, maxMatches = 400;
    bool show = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--seed") seed = static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (flag == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));
        else if (flag == "--max-matches") maxMatches = std::max(1, std::atoi(argv[i + 1]));
        else if (flag == "--show") show = std::atoi(argv[i + 1]) != 0;
        else {
            std::fprintf(stderr, "usage: bench_CameraFraming [--seed N] [--rounds N] [--max-matches N] [--show 1]\n");
            return 2;
        }
    }

    const auto dir = std::filesystem::temp_directory_path() / ("gf-framing-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    Engine::Preferences::Open((dir / "prefs.sqlite").string());

    Scenes::GameOptions options;
    options.seed = seed;
    Scenes::GameAutoplay::Settings play;
    play.seed = seed;
    play.matches = maxMatches;
    play.alternateGameTypes = true;
    play.leaveAfterWinChance = 0.5;  // back to the menu, where the game type alternates
    options.autoplay = play;

    Engine::GameConfig config;
    config.virtualClock = true;
    config.backend = Engine::RenderBackend::None;
    Framing framing(rounds, show);
    int code = 0;
    bool covered = false;
    {
        Engine::Game game(config);
        Engine::InstallDisplay(game);
        Engine::UIInput::Get();
        Scenes::RegisterScenes(game, options);
        game.LoadSceneNow("Startup");
        code = game.Run([&] { return covered = framing.Measure(game); });
    }
    Engine::Preferences::Close();
    std::filesystem::remove_all(dir);

    const Map::ArenaCatalog& catalog = Scenes::ArenaLayers::Catalog();
    std::printf("%-13s %7s %7s %8s %8s %13s %8s %8s %9s %11s %8s %8s\n", "arena", "rounds", "frames", "wall px",
                "floor px", "heads across", "off 70%", "under", "clear px", "play size", "step px", "jerk px");
    std::vector<std::string> fails;
    float wallWorst = -1e9f, floorWorst = -1e9f, minShare = 1, maxShare = 0, sizeMin = 1e9f, sizeMax = 0;
    float stepWorst = 0, jerkWorst = 0;
    for (int i = 0; i < kArenas; ++i) {
        const Row& r = framing.rows[i];
        const std::string name = i < static_cast<int>(catalog.arenas.size()) ? catalog.arenas[i].name : fmt::format("#{}", i);
        std::printf("%-13s %3d/%-3d %7d %8.1f %8.1f %5.1f-%5.1f%% %8d %8d %9.0f %5.2f-%4.2f %8.1f %8.2f\n", name.c_str(),
                    r.rounds[0], r.rounds[1], r.frames, r.wallPx, r.floorPx, 100 * r.headMinShare, 100 * r.headMaxShare,
                    r.offCentreFrames, r.underButtonFrames, r.buttonClearPx < 1e8f ? r.buttonClearPx : 0.0f,
                    r.playMinSize < 1e8f ? r.playMinSize : 0.0f, r.playMaxSize, r.stepPx, r.jerkPx);
        wallWorst = std::max(wallWorst, r.wallPx);
        floorWorst = std::max(floorWorst, r.floorPx);
        minShare = std::min(minShare, r.headMinShare);
        maxShare = std::max(maxShare, r.headMaxShare);
        sizeMin = std::min(sizeMin, r.playMinSize);
        sizeMax = std::max(sizeMax, r.playMaxSize);
        stepWorst = std::max(stepWorst, r.stepPx);
        jerkWorst = std::max(jerkWorst, r.jerkPx);
        std::vector<std::string> missed;
        if (r.rounds[0] == 0 || r.rounds[1] == 0) missed.push_back("not fought in both game types");
        if (r.wallPx > kMaxBeyondPixels) missed.push_back(fmt::format("view {:.1f} px past a wall", r.wallPx));
        if (r.floorPx > kMaxBeyondPixels) missed.push_back(fmt::format("view {:.1f} px below the floor", r.floorPx));
        if (r.offCentreFrames > 0)
            missed.push_back(fmt::format("a head outside the central 70% in {} frames", r.offCentreFrames));
        if (r.underButtonFrames > 0)
            missed.push_back(fmt::format("a head under a HOLD button in {} frames", r.underButtonFrames));
        if (r.corneredFrames > 0)
            missed.push_back(fmt::format("{} of the missed frames cornered (no view inside the walls frames them)",
                                         r.corneredFrames));
        if (!missed.empty()) {
            std::string line = "FAIL: " + name + ":";
            for (size_t k = 0; k < missed.size(); ++k) line += (k ? "; " : " ") + missed[k];
            fails.push_back(line);
        }
    }
    std::printf("all arenas: view at most %.1f px past a wall, %.1f px below the floor; heads across %.1f-%.1f%% of "
                "the width; size in play %.2f-%.2f; camera step at most %.1f px a frame, jerk %.2f px\n",
                wallWorst, floorWorst, 100 * minShare, 100 * maxShare, sizeMin, sizeMax, stepWorst, jerkWorst);
    if (!covered) fails.push_back(fmt::format("FAIL: the run ended (code {}) before every arena had {} rounds in each game type", code, rounds));
    for (const auto& f : fails) std::printf("%s\n", f.c_str());
    if (fails.empty()) std::printf("PASS: every arena framed in every frame\n");
    return fails.empty() ? 0 : 1;
}
