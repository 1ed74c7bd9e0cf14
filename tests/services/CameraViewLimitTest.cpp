// The view limit: after the late phase the camera's view lies inside the
// bounds plus the margin, wherever the camera was put and whatever its size.
#include <gtest/gtest.h>

#include "engine/Render.h"
#include "services/Camera/CameraViewLimit.h"
#include "tests/support/TestGame.h"

namespace {

struct Case {
    const char* what;
    Engine::Vec2 at;
    float size;
    Engine::Vec2 want;
    float wantSize;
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
        Testing::TestGame t;
        auto* obj = t.scene().CreateObject("Main Camera");
        obj->transform.localPosition = {c.at.x, c.at.y, -10};
        auto* camera = obj->AddComponent<Engine::Camera>();
        camera->orthographicSize = c.size;
        auto* limit = obj->AddComponent<Services::CameraViewLimit>();
        limit->_left = -8;
        limit->_right = 8;
        limit->_bottom = -3;
        limit->_marginPixels = Engine::Renderer::kReferenceHeight / 20.0f;
        t.Step();
        EXPECT_NEAR(camera->orthographicSize, c.wantSize, 1e-3f) << c.what;
        EXPECT_NEAR(obj->transform.Position().x, c.want.x, 1e-3f) << c.what;
        EXPECT_NEAR(obj->transform.Position().y, c.want.y, 1e-3f) << c.what;
    }
}

}  // namespace
