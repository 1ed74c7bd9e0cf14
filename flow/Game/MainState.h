// Shows the main menu: switches its groups on, waits for the menu's fresh
// model, shows it and, once shown, turns taps on and moves to IdleState.
#pragma once
#include <memory>

#include "foundation/StateMachine/FlowState.h"
#include "screens/Model/MainModel.h"

namespace Logic::StateMachine::Game {

class MainState : public ::StateMachine::Mono::FlowState {
public:
    enum Slot { MainModelSlot, SlotCount };

    std::shared_ptr<UI::MetaMVVM::Model::IMainModel> _mainModel;

    MainState() { _modelCount = SlotCount; }

    void MainModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IMainModel> model) {
        StoreModel(_mainModel, std::move(model), MainModelSlot);
    }

    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;

private:
    Engine::Task enter(uint64_t visit);
    void showed();
};

}  // namespace Logic::StateMachine::Game
