// The wrestlers' meta model as its view model builds it: colour-to-side
// mapping, the bot flag, score colours and their errors.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Errors.h"
#include "tests/support/TestGame.h"
#include "tests/wrestlers/ChannelLog.h"
#include "wrestlers/MetaMVVM/Model/ICharsModel.h"
#include "wrestlers/MetaMVVM/ViewModel/CharsMetaViewModel.h"

namespace {

using Chars::MetaMVVM::ViewModel::CharsMetaViewModel;

// Wires a view model to recording channels and catches the models it announces. Output raises end
// up in log->raised; the tests send their commands through model.
class CharsMetaViewModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& scene = game.scene();
        // Channels are assigned after AddComponent returns, so the wiring is done between
        // BeginBuild and EndBuild and is complete when the build ends.
        scene.BeginBuild();
        log = std::make_unique<Testing::ChannelLog>(scene);
        vm = scene.CreateObject("CharsMetaViewModel")->AddComponent<CharsMetaViewModel>();
        vm->_spawnGE = log->MakeBool("spawn");
        vm->_releaseGE = log->Make("release");
        vm->_destroyGE = log->Make("destroy");
        vm->_leftPressedGE = log->Make("leftPressed");
        vm->_leftReleasedGE = log->Make("leftReleased");
        vm->_rightPressedGE = log->Make("rightPressed");
        vm->_rightReleasedGE = log->Make("rightReleased");
        vm->_botActiveGE = log->MakeBool("botActive");
        vm->_lockCharsGE = log->Make("lock");
        vm->_unlockCharsGE = log->Make("unlock");
        vm->_modelInitedGE = std::make_shared<ScriptableObjects::Events::GenericCharsMetaModelT0GameEvent>();
        auto* l = scene.CreateObject("Flow")->AddComponent<ScriptableObjects::Events::GenericCharsMetaModelT0GameEventListener>();
        l->Event = vm->_modelInitedGE;
        // A later announcement overwrites model, so a test that needs the earlier one must copy
        // the pointer first.
        l->Response.Add([this](std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> m) { model = m; ++announced; });
        scene.EndBuild();
    }
    // The model is expected by the end of the frame that follows the callback, so the step has to
    // come before model is used.
    void Ready() {
        vm->MetaViewReadyCallback();
        game.Step();
        ASSERT_TRUE(model);
    }

    // Declared first and so destroyed last: log and vm refer to objects in its scene.
    Testing::TestGame game;
    std::unique_ptr<Testing::ChannelLog> log;
    CharsMetaViewModel* vm = nullptr;
    std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> model;
    int announced = 0;
};

// The signal sent while the object is inactive gives no announcement for three frames, then
// exactly one in the first frame after activation. Holding on to first keeps its address in use,
// so the later pointer comparison really tells two models apart.
TEST_F(CharsMetaViewModelTest, ModelIsAnnouncedOncePerViewReadyAndOnlyWhileEnabled) {
    vm->Object().SetActive(false);
    vm->MetaViewReadyCallback();
    game.Step(3);
    EXPECT_EQ(announced, 0);
    vm->Object().SetActive(true);
    game.Step();
    EXPECT_EQ(announced, 1);
    auto first = model;
    vm->MetaViewReadyCallback();
    game.Step();
    EXPECT_EQ(announced, 2);
    EXPECT_NE(model, first) << "every view-ready signal creates a new model";

    // A new model takes over the wrestlers: the older one reaches nothing
    // (every match announces one, and no stale holder may drive the pair).
    first->DestroyCommand()();
    EXPECT_TRUE(log->raised.empty()) << "an older model reaches nothing";
    model->DestroyCommand()();
    EXPECT_EQ(log->raised, std::vector<std::string>{"destroy"});
    // The flows may hold the models longer than the component lives: once it
    // is gone their commands reach nothing.
    game.scene().Destroy(&vm->Object());
    // Destruction is carried out by the frame, so the step must precede the checks on the models'
    // commands.
    game.Step();
    for (const auto& m : {first, model}) {
        EXPECT_TRUE(m->DestroyCommand().Empty());
        EXPECT_TRUE(m->SpawnCommand().Empty());
        m->ReleaseCommand()();
    }
    EXPECT_EQ(log->raised, std::vector<std::string>{"destroy"});
}

TEST_F(CharsMetaViewModelTest, CommandsRaiseTheirChannels) {
    Ready();
    // No step is needed before the check, because a command raises its channel before it returns.
    // Pausing maps to lock and resuming to unlock.
    model->SpawnCommand()(true);
    model->SpawnCommand()(false);
    model->ReleaseCommand()();
    model->DestroyCommand()();
    model->PauseCharsCommand()();
    model->ResumeCharsCommand()();
    EXPECT_EQ(log->raised,
              (std::vector<std::string>{"spawn(true)", "spawn(false)", "release", "destroy", "lock", "unlock"}));
}

TEST_F(CharsMetaViewModelTest, ButtonColoursMapToSides) {
    Ready();
    struct Case {
        CharType colour;
        const char* pressed;
        const char* released;
    };
    // Blue maps to the right. Black and Red share the left, since Black scores in a bot game and
    // Red in a game without the bot, as the score cases below show.
    for (Case c : {Case{CharType::Blue, "rightPressed", "rightReleased"},
                   Case{CharType::Black, "leftPressed", "leftReleased"},
                   Case{CharType::Red, "leftPressed", "leftReleased"}}) {
        log->raised.clear();
        model->ButtonPressedCommand()(c.colour);
        model->ButtonReleasedCommand()(c.colour);
        EXPECT_EQ(log->raised, (std::vector<std::string>{c.pressed, c.released})) << ToString(c.colour);
    }
}

TEST_F(CharsMetaViewModelTest, AColourOutsideTheEnumIsAnOutOfRangeErrorAndRaisesNothing) {
    Ready();
    // Both members have the same type, so one loop body covers them. The first call fetches the
    // command from the model; the second pair of parentheses raises it with 7, which must come
    // back in the error as the text "7".
    for (auto command : {&Chars::MetaMVVM::Model::ICharsModel::ButtonPressedCommand,
                         &Chars::MetaMVVM::Model::ICharsModel::ButtonReleasedCommand}) {
        try {
            ((*model).*command)()(static_cast<CharType>(7));
            FAIL() << "expected an out-of-range error";
        } catch (const Engine::ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.ParamName, "type");
            EXPECT_EQ(e.ActualValue, "7");
            EXPECT_EQ(e.Message, "CharsMetaViewModel");
        }
    }
    EXPECT_TRUE(log->raised.empty());
}

TEST_F(CharsMetaViewModelTest, BotFlagIsSetBeforeTheChannelIsRaised) {
    Ready();
    std::vector<bool> seen;
    game.scene().BeginBuild();
    auto* l = game.scene().CreateObject("Probe")->AddComponent<Core::Events::GenericBoolT0GameEventListener>();
    l->Event = vm->_botActiveGE;
    // Reading IsBot inside the response shows the order: were the channel raised before the flag
    // was stored, the second raise, with false, would still read true.
    l->Response.Add([&](bool) { seen.push_back(vm->IsBot()); });
    game.scene().EndBuild();
    model->BotActiveCommand()(true);
    model->BotActiveCommand()(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(log->raised, (std::vector<std::string>{"botActive(true)", "botActive(false)"}));
}

TEST_F(CharsMetaViewModelTest, ScoresArriveAsColoursOrFailInTheWrongGame) {
    Ready();
    std::vector<CharType> scored;
    model->ScoresCallback() += [&](CharType t) { scored.push_back(t); };
    // A null error means the score must reach the handler as colour; otherwise error is the exact
    // exception text and nothing may reach the handler.
    struct Case {
        bool bot;
        void (CharsMetaViewModel::*score)();
        const char* error;  // nullptr: scores
        CharType colour;
    };
    // Blue scores in both kinds of game, Black only with the bot and Red only without it, so the
    // two left colours cannot stand in for each other.
    const Case cases[] = {
        {true, &CharsMetaViewModel::BlueScoresCallback, nullptr, CharType::Blue},
        {false, &CharsMetaViewModel::BlueScoresCallback, nullptr, CharType::Blue},
        {true, &CharsMetaViewModel::BlackScoresCallback, nullptr, CharType::Black},
        {false, &CharsMetaViewModel::RedScoresCallback, nullptr, CharType::Red},
        {false, &CharsMetaViewModel::BlackScoresCallback, "Black scores but game is not bot!", CharType::Black},
        {true, &CharsMetaViewModel::RedScoresCallback, "Red scores but game is bot!", CharType::Red},
    };
    // Called through a plain reference: g++ 12's -fsanitize=undefined miscompiles
    // `(vm->*pmf)()` with `vm` a member of the fixture (it reads an unset `this`).
    CharsMetaViewModel& target = *vm;
    for (const Case& c : cases) {
        scored.clear();
        model->BotActiveCommand()(c.bot);
        if (c.error) {
            try {
                (target.*c.score)();
                FAIL() << "expected " << c.error;
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), c.error);
            }
            EXPECT_TRUE(scored.empty());
        } else {
            (target.*c.score)();
            EXPECT_EQ(scored, std::vector<CharType>{c.colour});
        }
    }
}

TEST_F(CharsMetaViewModelTest, AScoreWithNoHandlerIsDropped) {
    Ready();
    // Ready has supplied a model, so this covers a model whose score callback is empty, not an
    // absent model.
    EXPECT_NO_THROW(vm->BlueScoresCallback());
}

}  // namespace
