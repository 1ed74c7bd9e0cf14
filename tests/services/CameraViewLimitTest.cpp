// The view limit: after the late phase the camera's view lies inside the
// bounds plus the margin, wherever the camera was put and whatever its size;
// within them it eases the camera so the points handed to it sit in the
// middle of the view and above the screen discs handed with them.
#include <gtest/gtest.h>

#include <optional>

#include "engine/render/Render.h"
#include "services/Camera/CameraViewLimit.h"
#include "tests/support/TestGame.h"

namespace {

constexpr float kWidth = Engine::Renderer::kReferenceWidth;
constexpr float kHeight = Engine::Renderer::kReferenceHeight;

struct Case {
    const char* what;
    Engine::Vec2 at;
    float size;
    Engine::Vec2 want;
    float wantSize;
};

struct Rig {
    Testing::TestGame t;
    Engine::SceneObject* obj = t.scene().CreateObject("Main Camera");
    Engine::Camera* camera = obj->AddComponent<Engine::Camera>();
    Services::CameraViewLimit* limit = obj->AddComponent<Services::CameraViewLimit>();

    Rig(Engine::Vec2 at, float size) {
        obj->transform.localPosition = {at.x, at.y, -10};
        camera->orthographicSize = size;
        limit->_left = -8;
        limit->_right = 8;
        limit->_bottom = -3;
        limit->_marginPixels = kHeight / 20.0f;
    }
    Engine::Vec2 At() const { return obj->transform.Position().XY(); }
    // Where a world point shows, in reference pixels (y down).
    Engine::Vec2 OnScreen(Engine::Vec2 p) const {
        const float ppu = kHeight / (2 * camera->orthographicSize);
        return {kWidth / 2 + (p.x - At().x) * ppu, kHeight / 2 - (p.y - At().y) * ppu};
    }
};

TEST(CameraViewLimitTest, TheViewKeepsInsideTheSidesAndAboveTheBottom) {
    // Bounds -8..8 and bottom -3; a 36 px margin is a tenth of the half height.
    // At size 4 the half width is 7.11 and the margin 0.4 units.
    const Case cases[] = {
        {"inside stays", {0.5f, 2}, 4, {0.5f, 2}, 4},
        {"past the left wall", {-5, 2}, 4, {-8 - 0.4f + 7.111f, 2}, 4},
        {"past the right wall", {5, 2}, 4, {8 + 0.4f - 7.111f, 2}, 4},
        {"below the floor", {0, -2}, 4, {0, -3 - 0.4f + 4}, 4},
        {"high up is left alone", {0, 30}, 4, {0, 30}, 4},
        {"too wide shrinks and centres", {3, 5}, 8, {0, 5}, 8 / (16.0f / 9 - 0.1f)},
    };
    for (const Case& c : cases) {
        Rig rig(c.at, c.size);
        rig.t.Step();
        EXPECT_NEAR(rig.camera->orthographicSize, c.wantSize, 1e-3f) << c.what;
        EXPECT_NEAR(rig.At().x, c.want.x, 1e-3f) << c.what;
        EXPECT_NEAR(rig.At().y, c.want.y, 1e-3f) << c.what;
    }
}

// A HOLD button at the bottom right: a 250 px disc 40 px in from the corner.
constexpr Engine::Vec2 kButton{kWidth - 165, kHeight - 165};
constexpr float kButtonRadius = 125;

struct FramingCase {
    const char* what;
    Engine::Vec2 camera;
    Engine::Vec2 heads[2];
    bool button;
    std::optional<Engine::Vec2> stays;  // the camera must not move at all
};

TEST(CameraViewLimitTest, HeadsAreEasedIntoTheMiddleAndAboveTheButtonsWithinTheBounds) {
    // Size 4.5: the view is 16 units wide, 80 px to a unit; the middle 70%
    // keeps a head within 5.6 units of the camera. Walls at -12 and 12 leave
    // the camera room to move.
    constexpr float kSize = 4.5f, kRadius = 0.36f;
    const FramingCase cases[] = {
        {"framed heads leave the camera alone", {0, 2}, {{-1, 0}, {1.5f, 0}}, true, Engine::Vec2{0, 2}},
        {"a head off the middle", {0, 2}, {{-3, 0}, {6.5f, 1.5f}}, false, std::nullopt},
        {"a head under the button", {0, 2}, {{1, 0}, {5, -0.4f}}, true, std::nullopt},
        {"a head below the button is not clear of it", {0, 4}, {{0, 0}, {5.5f, -0.2f}}, true, std::nullopt},
        {"without the button that head is fine", {0, 2}, {{1, 0}, {5, -0.4f}}, false, Engine::Vec2{0, 2}},
    };
    for (const FramingCase& c : cases) {
        Rig rig(c.camera, kSize);
        rig.limit->_left = -12;
        rig.limit->_right = 12;
        rig.limit->_centralShare = 0.7f;
        rig.limit->_minSize = 4.4f;
        rig.limit->_maxSize = 4.7f;
        rig.limit->_maxShiftSpeed = 3;
        float largestStep = 0;
        for (int frame = 0; frame < 90; ++frame) {
            for (Engine::Vec2 h : c.heads) rig.limit->Frame(h, {}, kRadius);
            if (c.button) rig.limit->Avoid(kButton, kButtonRadius);
            const Engine::Vec2 before = rig.At();
            rig.t.Step();
            largestStep = std::max(largestStep, (rig.At() - before).Length());
        }
        if (c.stays) {
            EXPECT_NEAR(rig.At().x, c.stays->x, 1e-4f) << c.what;
            EXPECT_NEAR(rig.At().y, c.stays->y, 1e-4f) << c.what;
            continue;
        }
        // Eased, never faster than the cap, and within the zoom range.
        EXPECT_LE(largestStep, 3.0f / 60 + 1e-3f) << c.what;
        EXPECT_GE(rig.camera->orthographicSize, 4.4f - 1e-3f) << c.what;
        EXPECT_LE(rig.camera->orthographicSize, 4.7f + 1e-3f) << c.what;
        for (Engine::Vec2 h : c.heads) {
            const Engine::Vec2 p = rig.OnScreen(h);
            const float radiusPx = kRadius * kHeight / (2 * rig.camera->orthographicSize);
            EXPECT_GE(p.x, 0.15f * kWidth - 0.5f) << c.what;
            EXPECT_LE(p.x, 0.85f * kWidth + 0.5f) << c.what;
            if (!c.button) continue;
            const bool overlaps = (p - kButton).Length() < kButtonRadius + radiusPx - 0.5f;
            const bool below = p.y > kButton.y && std::abs(p.x - kButton.x) < kButtonRadius + radiusPx - 0.5f;
            EXPECT_FALSE(overlaps || below) << c.what << ": head at " << p.x << ", " << p.y;
        }
    }
}

TEST(CameraViewLimitTest, TheBoundsWinWhereNoViewFramesTheHeads) {
    // A head deep in the bottom right corner: no view inside the bounds
    // keeps it off the button, so the camera stays against the bounds.
    Rig rig({3, 0}, 4.5f);
    rig.limit->_minSize = 4.4f;
    rig.limit->_maxSize = 4.7f;
    for (int frame = 0; frame < 60; ++frame) {
        rig.limit->Frame({7.5f, -2.6f}, {}, 0.36f);
        rig.limit->Avoid(kButton, kButtonRadius);
        rig.t.Step();
        const float size = rig.camera->orthographicSize, margin = 36 * 2 * size / kHeight;
        ASSERT_LE(rig.At().x + size * kWidth / kHeight, 8 + margin + 1e-3f);
        ASSERT_GE(rig.At().y - size, -3 - margin - 1e-3f);
    }
}

}  // namespace
