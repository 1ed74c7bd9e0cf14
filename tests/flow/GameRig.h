// The game machine in a test scene: the main menu behind a group that
// MainState switches on and StartupState switches off, the rate-us popup
// announced before the machine starts, and a scripted review service.
#pragma once
#include <memory>

#include "flow/Game/GameStateMachine.h"
#include "foundation/Events/Channels.h"
#include "platform/Review/ScriptedReviewService.h"
#include "screens/Model/MainModel.h"
#include "screens/Model/RateUsModel.h"
#include "tests/flow/FlowRig.h"
#include "tests/support/TestGame.h"

namespace FlowTesting {

using MainScreen = FakeScreen<UI::MetaMVVM::Model::MainModel, ScriptableObjects::Events::GenericMainMetaModelT0GameEvent>;
using RateUsScreen =
    FakeScreen<UI::MetaMVVM::Model::RateUsModel, ScriptableObjects::Events::GenericRateUsMetaModelT0GameEvent>;

struct GameRig {
    Testing::TestGame t;
    TempPrefs prefs;
    Testing::LogRecorder log;
    Journal journal;
    Logic::StateMachine::Game::GameStateMachine* machine = nullptr;
    MainScreen* main = nullptr;
    RateUsScreen* rateUs = nullptr;
    std::shared_ptr<Platform::ScriptedReviewService> review = std::make_shared<Platform::ScriptedReviewService>();

    GameRig() {
        using namespace Logic::StateMachine::Game;
        auto& scene = t.scene();
        scene.BeginBuild();
        Core::MVVMInitializer* mainGroup = nullptr;
        main = AddScreen<MainScreen>(scene, "main", journal, &mainGroup);
        rateUs = AddScreen<RateUsScreen>(scene, "rateus", journal, nullptr);
        auto uiOn = Heard(scene, journal, "ui on");
        auto uiOff = Heard(scene, journal, "ui off");
        auto rateusDone = Heard(scene, journal, "rate-us done");

        auto* root = scene.CreateObject("GameSM");
        machine = root->AddComponent<GameStateMachine>();
        machine->_startupState = AddState<StartupState>(scene, root, "StartupState");
        machine->_mainState = AddState<MainState>(scene, root, "MainState");
        machine->_idleState = AddState<IdleState>(scene, root, "IdleState");
        machine->_onePlayerGameState = AddState<OnePlayerGameState>(scene, root, "OnePlayerGameState");
        machine->_twoPlayersGameState = AddState<TwoPlayersGameState>(scene, root, "TwoPlayersGameState");
        machine->_androidRateusState = AddState<AndroidRateusState>(scene, root, "AndroidRateusState");

        for (::StateMachine::Mono::FlowState* s :
             std::initializer_list<::StateMachine::Mono::FlowState*>{
                 machine->_startupState, machine->_mainState, machine->_idleState, machine->_onePlayerGameState,
                 machine->_twoPlayersGameState, machine->_androidRateusState}) {
            s->_uiIsClickable = uiOn;
            s->_uiIsNotClickable = uiOff;
        }
        machine->_startupState->_mvvmInitializers = {mainGroup};
        machine->_mainState->_mvvmInitializers = {mainGroup};
        machine->_idleState->_rateusDoneGE = rateusDone;
        machine->_idleState->_startTuningGE = Heard(scene, journal, "start tuning");
        machine->_onePlayerGameState->_startOnePlayerGame = Heard(scene, journal, "start one player");
        machine->_twoPlayersGameState->_startTwoPlayersGame = Heard(scene, journal, "start two players");
        machine->_androidRateusState->_rateusDoneGE = rateusDone;
        machine->_androidRateusState->_reviewService = review;

        Core::Events::Wire(main->_modelGE)
            .To(machine->_mainState, &MainState::MainModelCallback)
            .To(machine->_idleState, &IdleState::MainModelCallback)
            .To(machine->_onePlayerGameState, &OnePlayerGameState::MainModelCallback)
            .To(machine->_twoPlayersGameState, &TwoPlayersGameState::MainModelCallback);
        Core::Events::Wire(rateUs->_modelGE).To(machine->_androidRateusState, &AndroidRateusState::ModelCallback);
        scene.EndBuild();
        rateUs->Object().SetActive(true);  // announced once its listener hears
        machine->Init();
    }

    Logic::StateMachine::Game::IdleState* idle() const { return machine->_idleState; }
    Logic::StateMachine::Game::AndroidRateusState* rateus() const { return machine->_androidRateusState; }

    // Steps until the main menu is being shown (its show command ran).
    void StepUntilShown(size_t shows) {
        for (int i = 0; i < 10 && CountOf(journal, "main.show") < shows; ++i) t.Step();
    }
    // From the application's first request to IdleState with the menu up.
    void ShowMenu() {
        machine->_startupState->ShowMainCallback();
        StepUntilShown(CountOf(journal, "main.show") + 1);
        main->model->ShowedCallback()();
        t.Step(2);  // IdleState subscribes to the menu's buttons
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> entries;
        for (auto& line : log.infos)
            if (line.starts_with("GameSM: ")) entries.push_back(line.substr(8));
        return entries;
    }
};

}  // namespace FlowTesting
