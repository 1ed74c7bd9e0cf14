// Replaces the wrestler pair: Blue and the bot's Black in a one-player game,
// Blue and Red in a two-player game.
#pragma once
#include "match/States/MatchTypes.h"
#include "wrestlers/MetaMVVM/Model/ICharsModel.h"

namespace Logic::StateMachine::GamePlay {

class CharsState : public FlowState {
public:
    enum Slot { kCharsModel, kSlotCount };

    IntReference _gameType;
    std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> _charsModel;

    void CharsModelCallback(std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> model) {
        StoreModel(_charsModel, std::move(model), kCharsModel);
    }

    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;

private:
    Engine::Task enter();
};

}  // namespace Logic::StateMachine::GamePlay
