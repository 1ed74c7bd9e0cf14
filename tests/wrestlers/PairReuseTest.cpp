// Round restarts reuse wrestler pairs: a destroyed pair reads as gone through
// its old handle, and a kept pair that comes back starts from the authored
// pose, plays the same whatever the round before it did, has one score
// handler per model and scores again from its heads.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/TemplatePool.h"
#include "engine/core/Time.h"
#include "tests/scenes/PlayField.h"
#include "wrestlers/MVVM/View/CharHeadView.h"
#include "wrestlers/MVVM/View/CharLowerLegView.h"
#include "wrestlers/MVVM/View/CharUpperLegView.h"
#include "wrestlers/MVVM/View/CharsView.h"
#include "wrestlers/MVVM/ViewModel/CharViewModel.h"

namespace {

using Engine::PooledRef;
using namespace Chars::MVVM;

struct BodyState {
    Engine::Vec2 position, velocity;
    float rotation, spin;
    Engine::RigidbodyType2D type;
};

std::vector<BodyState> Bodies(Engine::SceneObject* pair) {
    std::vector<Engine::Rigidbody2D*> rbs;
    pair->GetComponentsInChildren(rbs);
    std::vector<BodyState> out;
    for (auto* rb : rbs)
        out.push_back({rb->Position(), rb->Velocity(), rb->Rotation(), rb->AngularVelocity(), rb->BodyType()});
    return out;
}

struct LegState {
    float angle, motorSpeed;
    bool done, opening;
};

std::vector<LegState> Legs(Engine::SceneObject* pair) {
    std::vector<View::CharLegView*> legs;
    pair->GetComponentsInChildren(legs);
    std::vector<LegState> out;
    for (auto* leg : legs)
        out.push_back({leg->Joint() ? leg->Joint()->JointAngle() : NAN,
                       leg->Joint() ? leg->Joint()->Motor().motorSpeed : NAN, leg->Done(), leg->Opening()});
    return out;
}

// Limb poses from the transforms (a new pair has no bodies before its first step).
std::vector<BodyState> Poses(Engine::SceneObject* pair) {
    std::vector<Engine::Rigidbody2D*> rbs;
    pair->GetComponentsInChildren(rbs);
    std::vector<BodyState> out;
    for (auto* rb : rbs)
        out.push_back({rb->GetTransform().Position().XY(), {}, rb->GetTransform().Rotation(), 0, rb->BodyType()});
    return out;
}

void ExpectSame(const std::vector<BodyState>& a, const std::vector<BodyState>& b, float tolerance) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE("body " + std::to_string(i));
        EXPECT_NEAR(a[i].position.x, b[i].position.x, tolerance);
        EXPECT_NEAR(a[i].position.y, b[i].position.y, tolerance);
        EXPECT_NEAR(a[i].rotation, b[i].rotation, tolerance);
        EXPECT_NEAR(a[i].velocity.x, b[i].velocity.x, tolerance);
        EXPECT_NEAR(a[i].velocity.y, b[i].velocity.y, tolerance);
        EXPECT_NEAR(a[i].spin, b[i].spin, tolerance);
        EXPECT_EQ(a[i].type, b[i].type);
    }
}

class PairReuse : public Testing::PlayField {
protected:
    // Destroys the pair on show and spawns one of the game type, either in one
    // call sequence (as the match flow does) or a frame apart; with `taken`,
    // hands over the new pair's root before it has stepped.
    void Respawn(bool isBot, bool frameApart, Engine::SceneObject** taken = nullptr) {
        chars->DestroyCommand()();
        if (frameApart) game.Step();
        chars->SpawnCommand()(isBot);
        if (taken)
            for (auto* root : game.scene().Roots())
                if (root->tag == "Player" && root->ActiveInHierarchy()) *taken = root;
    }
    // Steps until the new pair has reported itself.
    Engine::SceneObject* NextPair(bool isBot, bool frameApart = false) {
        Engine::SceneObject* before = Pair();
        Respawn(isBot, frameApart);
        for (int i = 0; i < 10 && (Pair() == nullptr || Pair() == before); ++i) game.Step();
        return Pair();
    }
    // Plays a while with one side kicking, so the pair ends far from its start.
    void Play(CharType side, int64_t holdMs) {
        chars->ReleaseCommand()();
        for (int i = 0; i < 4; ++i) {
            chars->ButtonPressedCommand()(side);
            game.StepGameMs(holdMs);
            chars->ButtonReleasedCommand()(side);
            game.StepGameMs(200);
        }
    }
};

// The old pair is switched off before the new one is spawned, so the same
// pair is taken again. It starts where a new pair starts, and two later rounds
// after different play run the same: nothing of a round reaches the next.
TEST_F(PairReuse, AKeptPairReadsAsGoneThroughItsOldHandleAndComesBackAsNew) {
    Engine::Time::SetTimeScale(1.2f);  // one physics step per frame: rounds line up step by step
    wrestlers.activeMapIndex->Value = 0;
    map->SpawnCommand()(0);
    game.Step(2);
    Engine::SceneObject* first = nullptr;
    Respawn(true, true, &first);
    ASSERT_NE(first, nullptr);
    const std::vector<BodyState> authored = Poses(first);
    game.Step(3);
    ASSERT_EQ(Pair(), first);
    PooledRef oldHandle(first);
    Play(CharType::Blue, 400);

    std::vector<BodyState> afterSteps[2];
    std::vector<LegState> legsAfterSteps[2];
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("reuse " + std::to_string(round + 1));
        Engine::SceneObject* again = nullptr;
        Respawn(true, true, &again);
        ASSERT_EQ(again, first) << "the kept pair is taken again";
        ExpectSame(Poses(again), authored, 1e-4f);
        EXPECT_EQ(oldHandle, nullptr) << "an old handle stays gone when its object comes back";
        game.Step(3);
        ASSERT_EQ(Pair(), again);
        afterSteps[round] = Bodies(again);
        legsAfterSteps[round] = Legs(again);
        Play(round == 0 ? CharType::Black : CharType::Blue, 250);
    }
    ExpectSame(afterSteps[1], afterSteps[0], 1e-4f);
    ASSERT_EQ(legsAfterSteps[1].size(), legsAfterSteps[0].size());
    for (size_t i = 0; i < legsAfterSteps[0].size(); ++i) {
        EXPECT_NEAR(legsAfterSteps[1][i].angle, legsAfterSteps[0][i].angle, 1e-3);
        EXPECT_EQ(legsAfterSteps[1][i].motorSpeed, legsAfterSteps[0][i].motorSpeed);
        EXPECT_EQ(legsAfterSteps[1][i].done, legsAfterSteps[0][i].done);
        EXPECT_EQ(legsAfterSteps[1][i].opening, legsAfterSteps[0][i].opening);
    }
    EXPECT_EQ(wrestlers.viewModel->PairInstanceCount(), 1u);
    EXPECT_EQ(Tagged("Player").size(), 1u);

    // Models, score handlers and heads are as new.
    Engine::SceneObject* again = NextPair(true, true);
    ASSERT_EQ(again, first);
    std::vector<View::CharHeadView*> heads;
    again->GetComponentsInChildren(heads);
    for (auto* head : heads) EXPECT_FALSE(head->IsTriggered());
    auto* view = again->GetComponent<View::CharsView>();
    EXPECT_TRUE(view->Joined());
    EXPECT_EQ(view->ScoreSubscriptionCount(), 2u);
    std::vector<ViewModel::CharViewModel*> vms;
    again->GetComponentsInChildren(vms);
    ASSERT_EQ(vms.size(), 2u);
    for (auto* vm : vms) EXPECT_EQ(vm->CurrentModel()->OnHeadSmashedGroundCallback().Count(), 1u);

    // The kept pair's heads score again, once each.
    chars->BotActiveCommand()(true);
    scores.clear();
    Engine::SceneObject* ground = game.scene().CreateObject("Ground");
    ground->layer = heads[0]->_groundLayerIndex;
    Engine::Collision2D touch;
    touch.gameObject = ground;
    for (auto* head : heads) {
        head->OnCollisionEnter2D(touch);
        head->OnCollisionEnter2D(touch);
    }
    EXPECT_EQ(scores.size(), 2u);
}

// Destroy and spawn in one call sequence: the leaving pair is still in play
// until the frame ends, so the new one is another kept pair of the same type.
TEST_F(PairReuse, TheLeavingPairStaysUntilTheFrameEndsAndEachGameTypeHasItsOwnPairs) {
    wrestlers.activeMapIndex->Value = 0;
    map->SpawnCommand()(0);
    Engine::SceneObject* a = NextPair(true);
    PooledRef oldA(a);
    Engine::SceneObject* b = NextPair(true);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    EXPECT_EQ(oldA, nullptr);
    EXPECT_FALSE(a->ActiveInHierarchy());
    EXPECT_EQ(Tagged("Player").size(), 1u);
    EXPECT_EQ(NextPair(true), a);
    EXPECT_EQ(NextPair(true), b);

    Engine::SceneObject* two = NextPair(false);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->name, "BlueRedCharsView") << "a two-player game does not take a one-player pair";
    EXPECT_EQ(wrestlers.viewModel->PairInstanceCount(), 3u);
}

}  // namespace
