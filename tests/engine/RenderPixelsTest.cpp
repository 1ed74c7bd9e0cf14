// What the offscreen renderer puts at known places: filled and rounded
// rectangles, a bordered shape, text, and the backdrop kept between frames,
// read back from the PNG it writes.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "engine/core/Game.h"
#include "engine/render/internal/RenderText.h"
#include "engine/window/GameDisplay.h"
#include "tests/support/TestGame.h"

namespace {

using Engine::Color;
using Engine::Rect;

struct Pixel {
    int r, g, b;
    bool operator==(const Pixel&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Pixel& p) { return os << "(" << p.r << "," << p.g << "," << p.b << ")"; }

// The frame as its PNG holds it.
class Frame {
public:
    explicit Frame(Engine::Renderer& r) {
        const std::string path = ::testing::TempDir() + "pixels-" + std::to_string(::getpid()) + ".png";
        _saved = r.SavePng(path);
        if (SDL_Surface* img = IMG_Load(path.c_str())) {
            _rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(img);
        }
        std::remove(path.c_str());
    }
    ~Frame() {
        if (_rgba) SDL_FreeSurface(_rgba);
    }
    bool Ok() const { return _saved && _rgba && _rgba->w == 1280 && _rgba->h == 720; }
    Pixel At(int x, int y) const {
        const auto* p = static_cast<const unsigned char*>(_rgba->pixels) + y * _rgba->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

private:
    bool _saved = false;
    SDL_Surface* _rgba = nullptr;
};

// Draws whatever `draw` says at its render order.
class Painter : public Engine::Component {
public:
    int order = Engine::Game::kUiRenderOrder;
    std::function<void(Engine::Renderer&)> draw;
    int drawn = 0;
    int RenderOrder() const override { return order; }
    void OnRender(Engine::Renderer& r) override {
        ++drawn;
        draw(r);
    }
};

constexpr Color kBackground{10, 20, 30, 255};
constexpr Pixel kBg{10, 20, 30};

struct Scene {
    Testing::TestGame t{Engine::RenderBackend::Offscreen};
    Engine::Camera* camera;
    Scene() {
        camera = t.scene().CreateObject("Main Camera")->AddComponent<Engine::Camera>();
        camera->orthographicSize = 5;  // 72 px a world unit, (0, 0) at the centre of the frame
        camera->background = kBackground;
    }
    Painter* Add(int order, std::function<void(Engine::Renderer&)> draw) {
        auto* p = t.scene().CreateObject("Painter")->AddComponent<Painter>();
        p->order = order;
        p->draw = std::move(draw);
        return p;
    }
    Engine::Renderer& Renderer() { return Engine::GetRenderer(t.game()); }
    void Render() { t.game().RenderFrame(); }
};

struct Expect {
    const char* what;
    int x, y;
    Pixel colour;
};

TEST(RenderPixels, ShapesAndTextLandOnTheirPixels) {
    Scene s;
    s.Add(Engine::Game::kUiRenderOrder, [](Engine::Renderer& r) {
        r.FillRect({100, 100, 50, 40}, {200, 0, 0, 255});
        r.FillRoundedRect({300, 100, 100, 100}, 30, {0, 200, 0, 255});
        // A translucent fill inside an opaque border: the border never shows through.
        r.FillRoundedRectWithBorder({500, 100, 100, 100}, 10, 8, {255, 255, 255, 255}, {0, 0, 250, 128});
        r.FillCircleWithBorder({760, 150}, 50, 6, {250, 250, 0, 255}, {0, 250, 250, 255});
        r.FillRect({900, 100, 60, 60}, {255, 255, 255, 128});  // half over the background
        r.DrawText("W", {1100, 150}, 80, {255, 255, 255, 255});
    });
    s.t.Step();
    s.Render();
    Frame f(s.Renderer());
    ASSERT_TRUE(f.Ok());
    const Expect expected[] = {
        {"rect inside", 100, 100, {200, 0, 0}},
        {"rect last pixel", 149, 139, {200, 0, 0}},
        {"rect just right", 150, 120, kBg},
        {"rect just below", 120, 140, kBg},
        {"rounded corner is cut", 301, 101, kBg},
        {"rounded edge middle", 300, 150, {0, 200, 0}},
        {"rounded inside corner", 312, 112, {0, 200, 0}},
        {"border band", 503, 150, {255, 255, 255}},
        {"fill over background only", 550, 150, {5, 10, 140}},
        {"circle border", 760, 102, {250, 250, 0}},
        {"circle fill", 760, 150, {0, 250, 250}},
        {"circle outside", 712, 102, kBg},
        {"half white over background", 930, 130, {133, 138, 143}},
    };
    for (const auto& e : expected) EXPECT_EQ(f.At(e.x, e.y), e.colour) << e.what;
    // The glyph is drawn around its anchor: some full-white pixels, background at the sides.
    int white = 0;
    for (int y = 110; y < 190; ++y)
        for (int x = 1060; x < 1140; ++x) white += f.At(x, y) == Pixel{255, 255, 255};
    EXPECT_GT(white, 200);
    EXPECT_EQ(f.At(1040, 150), kBg);
    EXPECT_EQ(f.At(1160, 150), kBg);
}

TEST(RenderPixels, TheBackdropIsKeptWhileItStaysTheSameAndDrawnAgainWhenTheCameraMoves) {
    Scene s;
    // The backdrop: a world box from x = -2 to 0 (the 144 px left of the centre).
    s.Add(-500, [](Engine::Renderer& r) { r.FillWorldPolygon({{-2, -1}, {0, -1}, {0, 1}, {-2, 1}}, {0, 150, 0, 255}); });
    // Something moving over it, every frame somewhere else.
    int frame = 0;
    s.Add(Engine::Game::kUiRenderOrder, [&frame](Engine::Renderer& r) {
        r.FillRect({500.0f + 10 * frame, 350, 10, 10}, {250, 0, 0, 255});
    });
    s.t.Step();
    for (frame = 0; frame < 4; ++frame) s.Render();
    EXPECT_EQ(s.Renderer().StaticLayerDraws(), 2);  // the second identical frame keeps it
    EXPECT_EQ(s.Renderer().StaticLayerHits(), 2);
    {
        Frame f(s.Renderer());
        ASSERT_TRUE(f.Ok());
        EXPECT_EQ(f.At(505 + 30, 355), (Pixel{250, 0, 0}));  // the last frame's square
        EXPECT_EQ(f.At(505, 355), (Pixel{0, 150, 0}));       // the first frame's is gone: backdrop
        EXPECT_EQ(f.At(640 - 145, 300), kBg);
        EXPECT_EQ(f.At(640 - 144, 300), (Pixel{0, 150, 0}));
        EXPECT_EQ(f.At(640, 300), kBg);
    }
    s.camera->GetTransform().localPosition = {-1, 0, -10};  // the box moves 72 px right on screen
    s.Render();
    EXPECT_EQ(s.Renderer().StaticLayerDraws(), 3);
    Frame f(s.Renderer());
    ASSERT_TRUE(f.Ok());
    EXPECT_EQ(f.At(640 - 73, 300), kBg);
    EXPECT_EQ(f.At(640 - 72, 300), (Pixel{0, 150, 0}));
    EXPECT_EQ(f.At(640 + 71, 300), (Pixel{0, 150, 0}));
    EXPECT_EQ(f.At(640 + 72, 300), kBg);
}

TEST(RenderPixels, TheTextCacheStaysWithinItsBudget) {
    Engine::TextCache cache(Engine::Renderer::FontPath(false), Engine::Renderer::FontPath(true), 64 * 1024);
    for (int i = 0; i < 300; ++i) {
        auto* e = cache.Get("Score " + std::to_string(i), 40 + i % 20, i % 2 == 0);
        ASSERT_NE(e, nullptr);
        EXPECT_GT(e->w, 0);
        EXPECT_LE(cache.Bytes(), 64u * 1024);
    }
    EXPECT_LT(cache.Count(), 300u);
    // The most recent strings are still there, and come back without a new render.
    auto* last = cache.Get("Score 299", 40 + 299 % 20, false);
    EXPECT_EQ(cache.Get("Score 299", 40 + 299 % 20, false), last);
}

// A string whose size changes every frame is drawn from the rendering it
// already has, scaled; once a size holds, it gets a rendering of its own.
TEST(RenderPixels, TextChangingSizeIsDrawnFromTheNearestRenderingUntilItHolds) {
    Engine::TextCache cache(Engine::Renderer::FontPath(false), Engine::Renderer::FontPath(true));
    int64_t frame = 0;
    Engine::TextCache::Entry* rest = cache.GetForFrame("READY?", 100, true, ++frame);
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->size, 100);
    // A pop: a new size each frame, all within reach of 100.
    for (int size : {60, 72, 84, 96, 108, 118, 112, 104}) {
        Engine::TextCache::Entry* e = cache.GetForFrame("READY?", size, true, ++frame);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->size, 100) << "size " << size;
    }
    EXPECT_EQ(cache.Count(), 1u);
    // Too far to scale (a quarter or less, more than a quarter larger): rendered.
    EXPECT_EQ(cache.GetForFrame("READY?", 20, true, ++frame)->size, 20);
    EXPECT_EQ(cache.GetForFrame("READY?", 140, true, ++frame)->size, 140);
    // Another string, or the other weight, never borrows this one.
    EXPECT_EQ(cache.GetForFrame("READY?", 96, false, ++frame)->size, 96);
    // Held at 98: scaled while it holds for fewer than kRestFrames frames, then its own.
    for (int64_t i = 1; i < Engine::TextCache::kRestFrames; ++i)
        EXPECT_EQ(cache.GetForFrame("READY?", 98, true, ++frame)->size, 100);
    EXPECT_EQ(cache.GetForFrame("READY?", 98, true, ++frame)->size, 98);
}

// Drawn scaled, the text covers its scaled box: as wide as the same text
// rendered at that size, give or take the glyphs' own rounding.
TEST(RenderPixels, ScaledTextCoversItsScaledBox) {
    auto width = [](bool growing) {
        Scene s;
        int frame = 0;
        s.Add(Engine::Game::kUiRenderOrder, [&](Engine::Renderer& r) {
            // Growing: rendered at 50 first, then a size that changes every frame, 60 in the last.
            const float size = !growing ? 60.0f : frame == 0 ? 50.0f : frame % 2 ? 60.0f : 61.0f;
            r.DrawText("WWWW", {640, 360}, size, {255, 255, 255, 255});
            ++frame;
        });
        for (int i = 0; i < 4; ++i) s.Render();
        Frame f(s.Renderer());
        int first = -1, last = -1;
        for (int x = 0; f.Ok() && x < 1280; ++x)
            if (f.At(x, 360).r > 128) {
                if (first < 0) first = x;
                last = x;
            }
        return last - first;
    };
    const int rendered = width(false), scaled = width(true);
    ASSERT_GT(rendered, 100);
    EXPECT_NEAR(scaled, rendered, rendered / 20);
}

}  // namespace
