// The menu waiting for a choice: one or two players, the main menu again
// after a match, or the rate-us question at a match start.
//
// Rate-us rule (ShowRateusCallback), counted in the preferences store:
//   "RATE" is "DONE"  -> raise _rateusDoneGE, nothing written
//   "RATEUS" n > 2    -> "RATEUS" = 0, fire "Rateus", save
//   otherwise         -> "RATEUS" = n + 1, raise _rateusDoneGE, save
// so from n = 0 the fourth request is due, and every fourth after it.
#pragma once
#include <memory>

#include "foundation/StateMachine/FlowState.h"
#include "screens/Model/MainModel.h"

namespace Logic::StateMachine::Game {

class IdleState : public ::StateMachine::Mono::FlowState {
public:
    enum Slot { MainModelSlot, SlotCount };

    std::shared_ptr<Core::Events::GameEvent> _rateusDoneGE;
    std::shared_ptr<Core::Events::GameEvent> _startTuningGE;
    std::shared_ptr<UI::MetaMVVM::Model::IMainModel> _mainModel;

    IdleState() { _modelCount = SlotCount; }

    void MainModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IMainModel> model) {
        StoreModel(_mainModel, std::move(model), MainModelSlot);
    }
    // Answers the match's show-main channel: fires "Main".
    void ShowMainCallback() { Fire("Main"); }
    // Answers the match's show-rate-us channel with the rule above.
    void ShowRateusCallback();

    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;

private:
    Engine::Task enter(uint64_t visit);
    void onePlayerClicked();
    void twoPlayersClicked();
};

}  // namespace Logic::StateMachine::Game
