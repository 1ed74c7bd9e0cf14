// The match machine as the game wires it, in a headless test scene: its
// ports are filled with channels of the test, the real screen models, the
// wrestlers' and arena meta models are announced on its ready channels, and
// the button connector is the real one. Every command a state issues and
// every channel it raises is written to the journal ("HUD.Show",
// "Buttons.Hide(Blue)", "Chars.Spawn(true)", "raise:_uiIsClickable"); a
// screen command completes by itself at the next frame (its showed/hided
// callback runs) unless it is held.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "arenas/MetaMVVM/Model/MapModel.h"
#include "foundation/Variables/BoolVariable.h"
#include "foundation/Variables/IntVariable.h"
#include "match/WireMatchFlow.h"
#include "screens/Model/GamePlayModel.h"
#include "screens/Model/PausePopupModel.h"
#include "screens/Model/PlayerButtonArrowPopupModel.h"
#include "screens/Model/PlayerButtonPopupModel.h"
#include "screens/Model/PressButtonPopupModel.h"
#include "screens/Model/ReadyPopupModel.h"
#include "screens/Model/RetryButtonPopupModel.h"
#include "screens/Model/ScoreStarsHolderModel.h"
#include "screens/Model/ScoresPopupModel.h"
#include "screens/Model/WelcomePopupModel.h"
#include "screens/Model/WinsStarPopupModel.h"
#include "screens/Model/WonPopupModel.h"
#include "screens/Model/WrestlePopupModel.h"
#include "services/Connection/CharsButtonConnectorManager.h"
#include "tests/support/TestGame.h"
#include "wrestlers/MetaMVVM/Model/CharsModel.h"

namespace MatchTesting {

namespace GP = Logic::StateMachine::GamePlay;
namespace M = UI::MetaMVVM::Model;

// Runs queued screen completions at its next frame update.
class Completer : public Engine::Component {
public:
    std::vector<std::function<void()>> pending;
    void Update() override;
};

class MatchScene {
public:
    MatchScene();

    Testing::TestGame t;
    Testing::LogRecorder log;
    std::vector<std::string> journal;
    // Commands ("HUD.Show", "Buttons.Hide(Blue)") that wait for the test to complete them.
    std::set<std::string> held;
    // WelcomeState's rate-us question is answered at once.
    bool autoRateus = true;

    // What the machine was wired on.
    GP::MatchFlowPorts ports;
    std::shared_ptr<Core::Variables::IntVariable> gameType, blueScore, redScore, blackScore, activeIndex;
    std::shared_ptr<Core::Variables::BoolVariable> isGamePlay;
    Engine::Transform* cameraTarget = nullptr;

    std::shared_ptr<M::GamePlayModel> hud = std::make_shared<M::GamePlayModel>();
    std::shared_ptr<M::PausePopupModel> pause = std::make_shared<M::PausePopupModel>();
    std::shared_ptr<M::PlayerButtonPopupModel> buttons = std::make_shared<M::PlayerButtonPopupModel>();
    std::shared_ptr<M::PlayerButtonArrowPopupModel> arrows = std::make_shared<M::PlayerButtonArrowPopupModel>();
    std::shared_ptr<M::PressButtonPopupModel> prompt = std::make_shared<M::PressButtonPopupModel>();
    std::shared_ptr<M::ReadyPopupModel> ready = std::make_shared<M::ReadyPopupModel>();
    std::shared_ptr<M::WrestlePopupModel> wrestle = std::make_shared<M::WrestlePopupModel>();
    std::shared_ptr<M::WelcomePopupModel> welcome = std::make_shared<M::WelcomePopupModel>();
    std::shared_ptr<M::ScoreStarsHolderModel> holder = std::make_shared<M::ScoreStarsHolderModel>();
    std::shared_ptr<M::ScoresPopupModel> scoresPopup = std::make_shared<M::ScoresPopupModel>();
    std::shared_ptr<M::WinsStarPopupModel> winsStar = std::make_shared<M::WinsStarPopupModel>();
    std::shared_ptr<M::WonPopupModel> won = std::make_shared<M::WonPopupModel>();
    std::shared_ptr<M::RetryButtonPopupModel> retry = std::make_shared<M::RetryButtonPopupModel>();
    std::shared_ptr<Chars::MetaMVVM::Model::CharsModel> chars = std::make_shared<Chars::MetaMVVM::Model::CharsModel>();
    std::shared_ptr<Map::MetaMVVM::Model::MapModel> map = std::make_shared<Map::MetaMVVM::Model::MapModel>();

    GP::GamePlayStateMachine* machine = nullptr;
    Services::CharsButtonConnectorManager* connector = nullptr;
    Engine::SceneObject* pair = nullptr;  // tagged "Player", with an arm view below it

    // Announces every model on its ready channel, as the screens do once
    // InitState's groups are on.
    void AnnounceModels();
    // Announces the models, runs Init and steps to IdleState.
    void Start();
    // The game machine's start of a one- (1) or two-player (2) game.
    void StartGame(int type);
    // The game machine's answer to the rate-us question.
    void AnswerRateus() { ports.rateusDoneGE->Raise("GameSM"); }

    void Step(int frames = 1) { t.Step(frames); }
    void StepMs(int64_t ms) { t.StepGameMs(ms); }
    // Steps until `done` holds (false after `maxFrames`).
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000);
    bool RunTo(::StateMachine::Mono::IMonoState* state, int maxFrames = 3000) {
        return RunUntil([this, state] { return machine->CurrentState() == state; }, maxFrames);
    }
    ::StateMachine::Mono::IMonoState* State() const { return machine->CurrentState(); }

    int Count(const std::string& entry) const;
    bool Saw(const std::string& entry) const { return Count(entry) > 0; }
    // Position of the first entry at or after `from`, or -1.
    int Find(const std::string& entry, int from = 0) const;
    // True when `entries` appear in this order (other entries may come between).
    ::testing::AssertionResult InOrder(const std::vector<std::string>& entries) const;

    // From IdleState (waiting) through the welcome popup and the ready
    // prompts to IdleState playing, with the HUD shown.
    void PlayFirstRound(int type);
    // From a round's MapState entry (or later) to IdleState playing.
    void PlayRoundFromMap();
    // A score reported by the wrestlers during play.
    void Score(CharType scorer) { chars->ScoresCallback()(scorer); }
    // From a won state through PlayAgainState; retry or back.
    void FinishMatch(bool retry);

private:
    void build();
    void record(const std::string& entry) { journal.push_back(entry); }
    // A screen command: journal it, and complete it at the next frame unless held.
    template <class... A>
    std::function<void(A...)> command(const std::string& name, std::type_identity_t<std::function<void(A...)>> complete);
    void fakeScreens();
    void fakeWorld();
    void fillPorts();
};

}  // namespace MatchTesting
