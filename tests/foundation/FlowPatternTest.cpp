// The usual shape of a flow state, end to end on the foundation alone: the
// machine enters a state, the state switches its screen group on, the group's
// meta view model announces its model on a model-ready channel, the state's
// model callback fills its slot, and once the base work is done the state
// uses the model and fires the next trigger.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Activation/MVVMInitializer.h"
#include "foundation/Events/GenericT0GameEvent.h"
#include "foundation/StateMachine/MonoState.h"
#include "foundation/StateMachine/MonoStateMachine.h"
#include "tests/support/TestGame.h"

namespace {

struct MenuModel {
    std::string title = "Main";
};
using MenuChannel = Core::Events::GenericT0GameEvent<std::shared_ptr<MenuModel>>;
using MenuListener = Core::Events::GenericT0GameEventListener<std::shared_ptr<MenuModel>>;

// Creates the model and announces it whenever its object is switched on.
class MenuMetaViewModel : public Engine::Component {
public:
    std::shared_ptr<MenuChannel> _menuModelGE;
    void OnEnable() override { _menuModelGE->Raise(std::make_shared<MenuModel>(), Name()); }
};

class MenuState : public StateMachine::Mono::MonoState {
public:
    std::vector<std::string>* journal = nullptr;
    std::shared_ptr<MenuModel> _menuModel;

    void MenuModelCallback(std::shared_ptr<MenuModel> model) { StoreModel(_menuModel, std::move(model), 0); }

    void OnStateEnter(bool clearStatus, bool activateMVVMs) override {
        MonoState::OnStateEnter(clearStatus, activateMVVMs);
        enter();
    }

private:
    Engine::Task enter() {
        co_await BaseWorkDone();
        journal->push_back("showing " + _menuModel->title);
        Machine->Fire("Done");
    }
};

class IdleState : public StateMachine::Mono::MonoState {};

class MenuMachine : public StateMachine::Mono::MonoStateMachine {
public:
    IdleState* idle = nullptr;
    MenuState* menu = nullptr;
    void Init() override {
        MonoStateMachine::Init();
        AdoptStates({idle, menu});
        CreateMachine(idle);
        ConfigureState(idle, {true, false}, {true, false}).Permit("Show", menu);
        ConfigureState(menu, {true, true}, {true, true}).Permit("Done", idle);
        InstallUnhandledTriggerHandler();
    }
};

TEST(FlowPattern, StateWaitsForItsAnnouncedModelThenMovesOn) {
    Testing::TestGame t;
    std::vector<std::string> journal;
    auto channel = std::make_shared<MenuChannel>();
    auto& scene = t.scene();
    scene.BeginBuild();
    auto* group = scene.CreateObject("MenuGroup")->AddComponent<Core::MVVMInitializer>();
    auto* metaViewModel = scene.CreateObject("MenuMetaViewModel");
    metaViewModel->SetActive(false);
    metaViewModel->AddComponent<MenuMetaViewModel>()->_menuModelGE = channel;
    group->_metaViewModels = {metaViewModel};

    auto* root = scene.CreateObject("GameSM");
    auto* machine = root->AddComponent<MenuMachine>();
    machine->idle = scene.CreateObject("Idle", root)->AddComponent<IdleState>();
    machine->menu = scene.CreateObject("Menu", root)->AddComponent<MenuState>();
    machine->menu->journal = &journal;
    machine->menu->_modelCount = 1;
    machine->menu->_mvvmInitializers = {group};
    auto* listener = root->FindChild("Menu")->AddComponent<MenuListener>();
    listener->Event = channel;
    listener->Response.Add([state = machine->menu](std::shared_ptr<MenuModel> m) { state->MenuModelCallback(m); });
    scene.EndBuild();

    machine->Init();
    machine->Fire("Show");
    EXPECT_EQ(machine->CurrentState(), machine->menu);
    EXPECT_TRUE(metaViewModel->ActiveSelf());
    EXPECT_EQ(machine->menu->ModelStatus(), std::vector<bool>{true});  // announced during the switch-on
    EXPECT_TRUE(journal.empty());                                      // but the state waits a frame

    t.Step();
    EXPECT_EQ(journal, std::vector<std::string>{"showing Main"});
    EXPECT_EQ(machine->CurrentState(), machine->idle);
    EXPECT_FALSE(metaViewModel->ActiveSelf());  // switched off when the state was left
}

}  // namespace
