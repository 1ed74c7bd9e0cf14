// The game machine as the game wires it, in a test scene: the main menu
// behind a group that MainState switches on and StartupState switches off,
// the rate-us popup announced before the machine starts, a scripted review
// service, and the channels from the other machines as the test's own.
#pragma once
#include <memory>

#include "flow/Game/WireGameFlow.h"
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
    // Raised by the application machine and the match.
    std::shared_ptr<Core::Events::GameEvent> showMainMenu = std::make_shared<Core::Events::GameEvent>(),
                                             showMain = std::make_shared<Core::Events::GameEvent>(),
                                             showRateus = std::make_shared<Core::Events::GameEvent>(),
                                             prepareRateus = std::make_shared<Core::Events::GameEvent>();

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

        GameFlowPorts ports;
        ports.mainReady = main->_modelGE;
        ports.menuGroups = {mainGroup};
        ports.rateUsReady = rateUs->_modelGE;
        ports.uiIsClickable = uiOn;
        ports.uiIsNotClickable = uiOff;
        ports.showMainMenuGE = showMainMenu;
        ports.showMainGE = showMain;
        ports.showRateusGE = showRateus;
        ports.prepareRateusGE = prepareRateus;
        ports.rateusDoneGE = rateusDone;
        ports.startTuningGE = Heard(scene, journal, "start tuning");
        ports.startOnePlayerGame = Heard(scene, journal, "start one player");
        ports.startTwoPlayersGame = Heard(scene, journal, "start two players");
        ports.reviewService = review;
        machine = WireGameFlow(scene, ports);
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
        showMainMenu->Raise("AppSM");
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
