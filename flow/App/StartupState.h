// The terms-of-service step: shows the terms on a start where they have not
// been accepted yet, and goes on ("Done") once the screen has hidden after
// the accept button, or one frame after its base work when "TOS" is "TRUE".
#pragma once
#include <memory>

#include "foundation/StateMachine/FlowState.h"
#include "screens/Model/TOSModel.h"

namespace Logic::StateMachine::App {

class StartupState : public ::StateMachine::Mono::FlowState {
public:
    enum Slot { TOSModelSlot, SlotCount };

    std::shared_ptr<UI::MetaMVVM::Model::ITOSModel> _tosModel;
    bool _showed = false;   // the terms screen has shown
    bool _hided = false;    // it has hidden again
    bool _clicked = false;  // the player accepted

    StartupState() { _modelCount = SlotCount; }

    void TOSModelCallback(std::shared_ptr<UI::MetaMVVM::Model::ITOSModel> model) {
        StoreModel(_tosModel, std::move(model), TOSModelSlot);
    }

    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;

private:
    Engine::Task enter(uint64_t visit);
    void showed();
    void hided();
    void accepted();
};

}  // namespace Logic::StateMachine::App
