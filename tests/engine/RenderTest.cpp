// The offscreen renderer: world shapes land where the orthographic camera
// puts them (y up, size = half the view height), the UI draws over the world,
// and the PNG holds what was drawn.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Game.h"
#include "engine/window/GameDisplay.h"
#include "tests/support/TestGame.h"

namespace {

class Dot : public Engine::Component {
public:
    Engine::Vec2 at;
    Engine::Color color;
    int order = 0;
    int RenderOrder() const override { return order; }
    void OnRender(Engine::Renderer& r) override {
        if (order < Engine::Game::kUiRenderOrder) r.FillWorldCircle(at, 0.25f, color);
        else r.FillRect({0, 0, 100, 100}, color);
    }
};

struct Pixel {
    int r, g, b;
    bool operator==(const Pixel&) const = default;
};

class Shot {
public:
    explicit Shot(const std::string& path) : _img(IMG_Load(path.c_str())) {
        if (_img) _rgba = SDL_ConvertSurfaceFormat(_img, SDL_PIXELFORMAT_RGBA32, 0);
    }
    ~Shot() {
        if (_rgba) SDL_FreeSurface(_rgba);
        if (_img) SDL_FreeSurface(_img);
    }
    bool Ok() const { return _rgba != nullptr; }
    Pixel At(int x, int y) const {
        const auto* p = static_cast<const unsigned char*>(_rgba->pixels) + y * _rgba->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* _img = nullptr;
    SDL_Surface* _rgba = nullptr;
};

}  // namespace

TEST(Render, WorldShapesFollowTheCameraAndTheUiDrawsOnTop) {
    Testing::TestGame t(Engine::RenderBackend::Offscreen);
    auto& scene = t.scene();
    auto* cam = scene.CreateObject("Main Camera")->AddComponent<Engine::Camera>();
    cam->orthographicSize = 5;  // 720 px show 10 units: 72 px a unit
    cam->background = {10, 20, 30, 255};
    cam->GetTransform().localPosition = {1, 0, -10};
    auto* red = scene.CreateObject("Red")->AddComponent<Dot>();
    red->at = {3, 1};  // 2 units right of the camera, 1 up
    red->color = {250, 0, 0, 255};
    auto* ui = scene.CreateObject("Ui")->AddComponent<Dot>();
    ui->order = Engine::Game::kUiRenderOrder;
    ui->color = {0, 0, 250, 255};
    auto* under = scene.CreateObject("UnderUi")->AddComponent<Dot>();
    under->at = {1 - 640.0f / 72 + 0.5f, 360.0f / 72 - 0.5f};  // near the top-left corner, under the UI
    under->color = {0, 250, 0, 255};
    t.Step();
    t.game().RenderFrame();
    const std::string path = ::testing::TempDir() + "render-" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(Engine::GetRenderer(t.game()).SavePng(path));
    Shot shot(path);
    ASSERT_TRUE(shot.Ok());
    EXPECT_EQ(shot.At(640 + 144, 360 - 72), (Pixel{250, 0, 0}));
    EXPECT_EQ(shot.At(640, 360), (Pixel{10, 20, 30}));
    EXPECT_EQ(shot.At(36, 36), (Pixel{0, 0, 250}));  // the UI rectangle covers the green dot
    std::remove(path.c_str());
    EXPECT_GT(Engine::GetRenderer(t.game()).MeasureText("Grapple", 30).x, 50);
}

namespace {
// Notes its name in a shared list when it is drawn.
class Mark : public Engine::Component {
public:
    std::vector<std::string>* seen = nullptr;
    int order = 0;
    int RenderOrder() const override { return order; }
    void OnRender(Engine::Renderer&) override { seen->push_back(Name()); }
};
}  // namespace

// Drawers run by render order; those of one order in the order they were
// listed, frame after frame (enough of them that a sort which is not stable
// would mix them).
TEST(Render, EqualOrdersDrawInTheOrderTheyWereListed) {
    Testing::TestGame t{Engine::RenderBackend::Offscreen};
    std::vector<std::string> seen, expected[3];
    for (int i = 0; i < 60; ++i) {
        const int kind = (i * 7 + i / 5) % 3;
        const std::string name = "d" + std::to_string(i);
        auto* m = t.scene().CreateObject(name)->AddComponent<Mark>();
        m->seen = &seen;
        m->order = kind * 10 - 10;
        expected[kind].push_back(name);
    }
    std::vector<std::string> all;
    for (auto& e : expected) all.insert(all.end(), e.begin(), e.end());
    t.Step();
    for (int frame = 0; frame < 3; ++frame) {
        seen.clear();
        t.game().RenderFrame();
        EXPECT_EQ(seen, all);
    }
}
