// The parallax: nothing moves until the camera's transform arrives (asked for
// at start), then every layer of the four lists moves by its depth's share of
// the camera's move.
#include <gtest/gtest.h>

#include "foundation/Events/Channels.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/Events/Wire.h"
#include "services/Camera/CameraFollower.h"
#include "services/Camera/ParallaxManager.h"
#include "tests/support/TestGame.h"

namespace {

using Engine::Vec3;
using Services::ParallaxManager;

class ParallaxManagerTest : public ::testing::Test {
protected:
    Engine::Transform* Layer(const char* name, Vec3 at) {
        auto* o = t.scene().CreateObject(name);
        o->transform.localPosition = at;
        return &o->transform;
    }

    Testing::TestGame t;
};

TEST_F(ParallaxManagerTest, EachLayerMovesByOneMinusCameraZOverItsZ) {
    Engine::Transform* camera = Layer("Main Camera", {0, 0, -10});
    struct Case {
        float layerZ, factor;
    };
    const Case cases[] = {{20, 1.5f}, {-20, 0.5f}, {-40, 0.75f}, {10, 2.0f}, {-5, -1.0f}};
    std::vector<Engine::Transform*> layers;
    auto* parallax = t.scene().CreateObject("Parallax")->AddComponent<ParallaxManager>();
    std::vector<Engine::Ref<Engine::Transform>>* lists[] = {&parallax->_deptTrs0, &parallax->_deptTrs1,
                                                           &parallax->_deptTrs2, &parallax->_deptTrs3};
    for (size_t i = 0; i < std::size(cases); ++i) {
        layers.push_back(Layer("Layer", {1, 2, cases[i].layerZ}));
        lists[i % 4]->push_back(layers.back());
    }
    t.Step();

    camera->localPosition = {3, -1, -10};
    t.Step();
    for (size_t i = 0; i < layers.size(); ++i)
        EXPECT_EQ(layers[i]->Position(), (Vec3{1, 2, cases[i].layerZ})) << "no camera yet: layer " << i << " stays";

    parallax->CameraObjTransformCallback(camera);
    camera->localPosition = {5, -2, -10};  // moved (2, -1) since it was handed over
    t.Step();
    camera->localPosition = {6, -2, -10};  // and (1, 0) more
    t.Step();
    for (size_t i = 0; i < layers.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "layer z " << cases[i].layerZ);
        const Vec3 at = layers[i]->Position();
        EXPECT_NEAR(at.x, 1 + 3 * cases[i].factor, 1e-4f);
        EXPECT_NEAR(at.y, 2 - 1 * cases[i].factor, 1e-4f);
        EXPECT_NEAR(at.z, cases[i].layerZ, 1e-4f);
    }
}

TEST_F(ParallaxManagerTest, AtStartItAsksTheFollowerForTheCamera) {
    t.scene().BeginBuild();  // hooks run once everything is wired, as in a scene build
    auto* cameraObj = t.scene().CreateObject("Main Camera");
    cameraObj->transform.localPosition = {1.5f, 0, -10};
    auto* follower = cameraObj->AddComponent<Services::CameraFollower>();
    follower->_passCameraTrsGE = std::make_shared<Core::Events::TransformGameEvent>();
    auto* parallax = t.scene().CreateObject("Parallax")->AddComponent<ParallaxManager>();
    parallax->_getCameraGE = std::make_shared<Core::Events::GameEvent>();
    Core::Events::Wire(parallax->_getCameraGE).To(follower, &Services::CameraFollower::GetCameraCallback);
    Core::Events::Wire(follower->_passCameraTrsGE).To(parallax, &ParallaxManager::CameraObjTransformCallback);
    Engine::Transform* layer = Layer("Far hills", {0, 0, -20});
    parallax->_deptTrs0.push_back(layer);
    t.scene().EndBuild();

    EXPECT_FALSE(parallax->HasCamera());
    t.Step();
    EXPECT_TRUE(parallax->HasCamera());
    // Following off, the camera stays on (1.5, 0, -10): the layer stays too.
    t.StepGameMs(1000);
    EXPECT_NEAR(layer->Position().x, 0, 1e-4f);
    // The camera moves in the same late phase, before the layers: they keep pace.
    follower->_smoothSpeed = 0.0001f;
    follower->_offset = {11.5f, 0, -10};
    t.Step();
    EXPECT_NEAR(layer->Position().x, 5.0f, 1e-3f);
}

}  // namespace
