// Starting a match: hide the main menu, then, once it has hidden, raise the
// game's start channel (the match leaves its idle state at once) and go back
// to IdleState. The one- and two-player states differ only in the channel.
#pragma once
#include <memory>

#include "foundation/StateMachine/FlowState.h"
#include "screens/Model/MainModel.h"

namespace Logic::StateMachine::Game {

class StartGameState : public ::StateMachine::Mono::FlowState {
public:
    enum Slot { MainModelSlot, SlotCount };

    std::shared_ptr<UI::MetaMVVM::Model::IMainModel> _mainModel;

    StartGameState() { _modelCount = SlotCount; }

    void MainModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IMainModel> model) {
        StoreModel(_mainModel, std::move(model), MainModelSlot);
    }

    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;

protected:
    virtual void raiseStart() = 0;

private:
    Engine::Task enter(uint64_t visit);
    void hided();
};

class OnePlayerGameState : public StartGameState {
public:
    std::shared_ptr<Core::Events::GameEvent> _startOnePlayerGame;

protected:
    void raiseStart() override { Raise(_startOnePlayerGame, "_startOnePlayerGame"); }
};

class TwoPlayersGameState : public StartGameState {
public:
    std::shared_ptr<Core::Events::GameEvent> _startTwoPlayersGame;

protected:
    void raiseStart() override { Raise(_startTwoPlayersGame, "_startTwoPlayersGame"); }
};

}  // namespace Logic::StateMachine::Game
