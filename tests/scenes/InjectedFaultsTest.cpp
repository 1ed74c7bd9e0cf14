// The real "Game" scene played by the autoplay while faults are injected: a
// task, a handler on the wrestlers' model, a contact callback and an
// animation behaviour each throw. Every fault is logged with its message,
// and the game keeps running: the flows play both matches to the end and go
// back to the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/core/Preferences.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/ui/UIInput.h"
#include "foundation/Events/Wire.h"
#include "scenes/Scenes.h"
#include "tests/support/TestGame.h"
#include "ui/Animation/AnimationBehaviours.h"
#include "wrestlers/MetaMVVM/Model/ICharsModel.h"
#include "wrestlers/MetaMVVM/ViewModel/CharsMetaViewModel.h"

namespace {

using Testing::LogRecorder;

// The throws, counted so the test can tell they happened.
struct Thrown {
    int task = 0, handler = 0, contact = 0, behaviour = 0;
};
Thrown g_thrown;

// A button press effect that throws after doing its work, every time.
class ThrowingPressedBehaviour : public UI::Animation::GenericButtonVFXPressedBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const std::string& state) override {
        GenericButtonVFXPressedBehaviour::OnStateEnter(animator, state);
        ++g_thrown.behaviour;
        throw std::runtime_error("injected fault: animation behaviour");
    }
};

// A box that falls on a floor of its own, far from the ring, and throws on every contact.
class ThrowingContact : public Engine::Component {
public:
    void OnCollisionEnter2D(const Engine::Collision2D&) override {
        ++g_thrown.contact;
        throw std::runtime_error("injected fault: contact callback");
    }
};

class Injector : public Engine::Component {
public:
    // Subscribed as soon as the wrestlers' model is announced, before the
    // match flow: it throws on every score, first in line.
    void CharsModelCallback(std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> model) {
        _chars = std::move(model);
        _chars->ScoresCallback() += Engine::Bind(this, &Injector::scored);
    }
    void Start() override { failLater(); }
    void OnDestroy() override {
        if (_chars) _chars->ScoresCallback() -= Engine::Bind(this, &Injector::scored);
    }

private:
    void scored(CharType) {
        ++g_thrown.handler;
        throw std::runtime_error("injected fault: model handler");
    }
    Engine::Task failLater() {
        co_await Engine::Delay(20000);
        ++g_thrown.task;
        throw std::runtime_error("injected fault: task");
    }
    std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> _chars;
};

void AddFaults(Engine::Scene& scene) {
    auto* injector = scene.CreateObject("FaultInjector")->AddComponent<Injector>();
    auto* meta = scene.FindComponent<Chars::MetaMVVM::ViewModel::CharsMetaViewModel>();
    ASSERT_NE(meta, nullptr);
    Core::Events::Wire(meta->_modelInitedGE).To(injector, &Injector::CharsModelCallback);

    auto* floor = scene.CreateObject("FaultFloor");
    floor->transform.localPosition = {1000, 0, 0};
    floor->AddComponent<Engine::Rigidbody2D>()->bodyType = Engine::RigidbodyType2D::Static;
    floor->AddComponent<Engine::BoxCollider2D>()->size = {20, 1};
    auto* box = scene.CreateObject("FaultBox");
    box->transform.localPosition = {1000, 3, 0};
    box->AddComponent<Engine::Rigidbody2D>();
    box->AddComponent<Engine::BoxCollider2D>();
    box->AddComponent<ThrowingContact>();
}

class InjectedFaults : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() / ("gf-faults-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
        Engine::Preferences::Open((_dir / "prefs.sqlite").string());
        Engine::StateMachineBehaviour::RegisterKind<ThrowingPressedBehaviour>("GenericButtonVFXPressedBehaviour");
        g_thrown = {};
    }
    void TearDown() override {
        Engine::StateMachineBehaviour::RegisterKind<UI::Animation::GenericButtonVFXPressedBehaviour>(
            "GenericButtonVFXPressedBehaviour");
        Engine::Preferences::Close();
        std::filesystem::remove_all(_dir);
    }
    int Errors(const std::string& fragment) const {
        int n = 0;
        for (auto& e : log.errors)
            if (e.find(fragment) != std::string::npos) ++n;
        return n;
    }

    std::filesystem::path _dir;
    LogRecorder log;
    Testing::TestGame t;
};

TEST_F(InjectedFaults, EachFaultIsLoggedAndTheFlowsPlayOn) {
    Scenes::GameOptions options;
    options.seed = 3;
    Scenes::GameAutoplay::Settings play;
    play.seed = 5;
    play.matches = 2;
    play.alternateGameTypes = true;  // the second match has two players
    play.pauseChancePerSecond = 0.05;
    options.autoplay = play;
    Engine::UIInput::Get();
    Scenes::RegisterScenes(t.game(), options);
    t.game().RegisterScene("Game", [options](Engine::Scene& scene) {
        Scenes::BuildGameScene(scene, options);
        AddFaults(scene);
    });
    t.game().LoadSceneNow("Game");

    const int64_t end = Engine::Time::GameTimeMs() + 1800000;
    while (!t.game().QuitRequested() && Engine::Time::GameTimeMs() < end) t.Step();
    ASSERT_TRUE(t.game().QuitRequested()) << "the game stopped moving";
    EXPECT_EQ(t.game().Finish(), 0) << (log.errors.empty() ? "" : log.errors.back());
    auto* autoplay = t.scene().FindComponent<Scenes::GameAutoplay>();
    ASSERT_NE(autoplay, nullptr);
    EXPECT_EQ(autoplay->MatchesOver(), 2);
    int won = 0;
    for (auto& line : log.infos) won += line.find("Match won by ") != std::string::npos;
    EXPECT_EQ(won, 2);

    // Each kind threw, and each throw is one error line with its message.
    const struct {
        int thrown;
        const char* message;
    } faults[] = {
        {g_thrown.task, "injected fault: task"},
        {g_thrown.handler, "injected fault: model handler"},
        {g_thrown.contact, "injected fault: contact callback"},
        {g_thrown.behaviour, "injected fault: animation behaviour"},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.message);
        EXPECT_GE(f.thrown, 1);
        EXPECT_EQ(Errors(f.message), f.thrown);
    }
    EXPECT_GE(g_thrown.handler, 10) << "every score threw, and every score still counted";
    int injected = 0;
    for (const auto& f : faults) injected += f.thrown;
    EXPECT_EQ(static_cast<int>(log.errors.size()), injected) << "no error but the injected ones";
}

}  // namespace
