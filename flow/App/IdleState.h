// Where the application machine rests: on entry it switches the adverts on
// and asks the game machine to show the main menu.
#pragma once
#include <memory>

#include "foundation/StateMachine/FlowState.h"

namespace Logic::StateMachine::App {

class IdleState : public ::StateMachine::Mono::FlowState {
public:
    std::shared_ptr<Core::Events::GameEvent> _showMainMenuGE;
    std::shared_ptr<Core::Events::GameEvent> _enableAdsGE;       // the primary advert manager's enable
    std::shared_ptr<Core::Events::GameEvent> _startSecondAdsGE;  // the secondary advert manager's start
    bool _mainShowed = false;

    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;

private:
    Engine::Task enter(uint64_t visit);
};

}  // namespace Logic::StateMachine::App
