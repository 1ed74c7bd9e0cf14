// The game scene's camera rig with the shipped arenas and wrestlers: the match
// flow's channels drive the follower, the pair announces itself to the camera
// manager, and the backdrop leaves no gap anywhere the camera can look.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "foundation/Events/Wire.h"
#include "scenes/ArenaLayers.h"
#include "scenes/CameraRig.h"
#include "scenes/WrestlerLayers.h"
#include "tests/support/TestGame.h"
#include "wrestlers/MVVM/View/CharArmView.h"
#include "engine/window/GameDisplay.h"

namespace {

constexpr Engine::Color kGap{255, 0, 255, 255};  // the camera's clear colour: any pixel of it is a hole

class CameraRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& scene = t.scene();
        scene.BeginBuild();
        arenas = Scenes::ArenaLayers::Build(scene);
        wrestlers = Scenes::WrestlerLayers::Build(scene);
        rig = Scenes::CameraRig::Build(scene);
        auto* flow = scene.CreateObject("Flow");
        Core::Events::Wire(arenas.metaModelInitedGE)
            .To(flow, [this](std::shared_ptr<Map::MetaMVVM::Model::IMapModel> m) { map = m; });
        Core::Events::Wire(wrestlers.metaModelInitedGE)
            .To(flow, [this](std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> m) { chars = m; });
        scene.EndBuild();
        rig.camera->background = kGap;
        for (int i = 0; i < 10 && !(map && chars); ++i) t.Step();
        ASSERT_TRUE(map && chars);
    }
    void ShowArena(int index) {
        wrestlers.activeMapIndex->Value = index;
        map->DestroyCommand()();
        map->SpawnCommand()(index);
        chars->DestroyCommand()();
        chars->SpawnCommand()(true);
        t.Step(2);
    }
    Engine::Transform* FirstArm() {
        std::vector<Chars::MVVM::View::CharArmView*> arms;
        t.scene().FindWithTag("Player")->GetComponentsInChildren(arms);
        return arms.empty() ? nullptr : &arms.front()->GetTransform();
    }
    // Renders the frame and counts the pixels of the clear colour.
    int Holes() {
        t.game().RenderFrame();
        const std::string path = ::testing::TempDir() + "rig-" + std::to_string(::getpid()) + ".png";
        EXPECT_TRUE(Engine::GetRenderer(t.game()).SavePng(path));
        SDL_Surface* img = IMG_Load(path.c_str());
        if (!img) return -1;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
        int holes = 0;
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x)
                holes += row[4 * x] == kGap.r && row[4 * x + 1] == kGap.g && row[4 * x + 2] == kGap.b;
        }
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(img);
        std::remove(path.c_str());
        return holes;
    }

    Testing::TestGame t{Engine::RenderBackend::Offscreen};
    Scenes::ArenaLayers arenas;
    Scenes::WrestlerLayers wrestlers;
    Scenes::CameraRig rig;
    std::shared_ptr<Map::MetaMVVM::Model::IMapModel> map;
    std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> chars;
};

TEST_F(CameraRigTest, TheMatchChannelsDriveTheFollowerAndThePairReachesTheManager) {
    ShowArena(0);
    ASSERT_NE(rig.cameraManager->CurrentPair(), nullptr);
    EXPECT_EQ(rig.cameraManager->CurrentPair(), t.scene().FindWithTag("Player"));
    EXPECT_TRUE(rig.parallax->HasCamera()) << "the parallax asked for the camera when it started";

    Engine::Transform* arm = FirstArm();
    ASSERT_NE(arm, nullptr);
    rig.passCharsToCameraGE->Raise(arm, "TutorialState");
    rig.startCamFollowGE->Raise("TutorialState");
    EXPECT_TRUE(rig.follower->IsFollowing());
    t.StepGameMs(8000);
    EXPECT_NEAR(rig.camera->orthographicSize, Scenes::CameraRig::kMaxZoomOut, 0.05f) << "the arm rests";
    // The follower's place, held by the limit: the view reaches the margin
    // past the walls (x = -8.4, 8.4) and below the floor bottom (y = -3) at most.
    const float size = rig.camera->orthographicSize;
    const float margin = Scenes::CameraRig::kViewMarginPixels * 2 * size / Engine::Renderer::kReferenceHeight;
    const float reach = 8.4f + margin - size * 16 / 9;
    const Engine::Vec3 want = arm->Position() + Scenes::CameraRig::kOffset;
    EXPECT_NEAR(rig.cameraObject->transform.Position().x, std::clamp(want.x, -reach, reach), 0.05f);
    EXPECT_NEAR(rig.cameraObject->transform.Position().y, std::max(want.y, -3 - margin + size), 0.05f);

    rig.resetCamGE->Raise("WelcomeState");
    EXPECT_FALSE(rig.follower->IsFollowing());

    chars->DestroyCommand()();
    t.Step();
    EXPECT_EQ(rig.cameraManager->CurrentPair(), nullptr) << "a destroyed pair reads as gone";
}

// Anywhere the follower can take the camera (a wrestler against either wall,
// on the floor or thrown high), the backdrop and the arena cover the whole
// view at size 10; every smaller size at the same place sees a part of that.
TEST_F(CameraRigTest, TheBackdropCoversTheViewWhereverTheCameraLooks) {
    rig.follower->SetEnabled(false);
    rig.viewLimit->SetEnabled(false);
    rig.camera->orthographicSize = 10;
    for (int index : {0, 6, 18}) {
        ShowArena(index);
        for (Engine::Vec2 at : {Engine::Vec2{-10, -1}, Engine::Vec2{0, 3}, Engine::Vec2{10, 10}, Engine::Vec2{-10, 10}}) {
            rig.cameraObject->transform.localPosition = {at.x, at.y, -10};
            t.Step();
            EXPECT_EQ(Holes(), 0) << "arena " << index << ", camera at " << at.x << ", " << at.y;
        }
    }
}

}  // namespace
