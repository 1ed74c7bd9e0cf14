// The three won states, one design in three colours: the winner's big star
// shows, hides 1500 ms after it has shown, the won popup shows, and 1500 ms
// after that the machine moves on to PlayAgainState (the won popup stays up).
// Entry logs the result, e.g. "Match won by Blue 5:2" (winner's stars first).
#pragma once
#include <string>

#include "match/States/MatchTypes.h"
#include "screens/Model/WinsStarPopupModel.h"
#include "screens/Model/WonPopupModel.h"

namespace Logic::StateMachine::GamePlay {

class WonState : public FlowState {
public:
    enum Slot { kWinsModel, kWonModel, kSlotCount };

    std::shared_ptr<UI::MetaMVVM::Model::IWinsStarPopupModel> _winsStarPopupModel;
    std::shared_ptr<UI::MetaMVVM::Model::IWonPopupModel> _wonPopupModel;
    // Read for the result line only.
    IntReference _gameType;
    IntReference _blackScore;
    IntReference _blueScore;
    IntReference _redScore;

    void WinsModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IWinsStarPopupModel> model) {
        StoreModel(_winsStarPopupModel, std::move(model), kWinsModel);
    }
    void WonModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IWonPopupModel> model) {
        StoreModel(_wonPopupModel, std::move(model), kWonModel);
    }

    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;

    CharType Colour() const { return _colour; }

protected:
    explicit WonState(CharType colour) : _colour(colour) {}

private:
    Engine::Task enter();
    void logResult();
    void check(CharType type) const;
    Engine::Task winShowed(CharType type);
    void winHided(CharType type);
    Engine::Task wonShowed(CharType type);

    CharType _colour;
};

class BlueWonState : public WonState {
public:
    BlueWonState() : WonState(CharType::Blue) {}
};

class RedWonState : public WonState {
public:
    RedWonState() : WonState(CharType::Red) {}
};

class BlackWonState : public WonState {
public:
    BlackWonState() : WonState(CharType::Black) {}
};

}  // namespace Logic::StateMachine::GamePlay
