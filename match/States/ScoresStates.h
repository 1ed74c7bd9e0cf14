// The three scoring states, one design in three colours. Entered on the
// colour's scoring trigger, a state adds one star to that colour, shows it
// with its effect in the colour's holder while the scores popup shows, hides
// the player buttons 1000 ms after the popup has shown, hides the popup once
// they have hidden, removes the wrestler pair and fires "Won" at five stars,
// else "Done" (the next round).
//
//   | point                  | Blue                  | Red                        | Black                   |
//   |------------------------|-----------------------|----------------------------|-------------------------|
//   | buttons hidden         | type 2: Red, Blue;    | type 2: Red, Blue;         | type 1: Blue;           |
//   |                        | type 1: Blue          | otherwise none             | otherwise none          |
//   | popup hides once       | type 1: Blue hidden;  | both hidden (an error      | any button hidden       |
//   |                        | type 2: both hidden   | outside a two-player game) |                         |
//   | before the pair goes   | star and effect shown | star and effect shown      | no wait                 |
//
// Each state holds all three star counts: it writes its own and logs the
// score with both colours of the game, e.g. "Score: Blue (Blue 3, Black 1)".
#pragma once
#include "match/States/MatchTypes.h"
#include "screens/Model/PlayerButtonPopupModel.h"
#include "screens/Model/ScoreStarsHolderModel.h"
#include "screens/Model/ScoresPopupModel.h"
#include "wrestlers/MetaMVVM/Model/ICharsModel.h"

namespace Logic::StateMachine::GamePlay {

class ScoresState : public FlowState {
public:
    enum Slot { kHolderModel, kPopupModel, kCharsModel, kPlayerButtonModel, kSlotCount };

    IntReference _blueScore;
    IntReference _redScore;
    IntReference _blackScore;
    IntReference _gameType;
    GameEventPtr _prepareRateusGE;
    std::shared_ptr<UI::MetaMVVM::Model::IScoreStarsHolderModel> _scoreStarsHolderModel;
    std::shared_ptr<UI::MetaMVVM::Model::IScoresPopupModel> _scoresPopupModel;
    std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> _charsModel;
    std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonPopupModel> _playerButtonPopupModel;

    void HolderModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IScoreStarsHolderModel> model) {
        StoreModel(_scoreStarsHolderModel, std::move(model), kHolderModel);
    }
    void PopupModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IScoresPopupModel> model) {
        StoreModel(_scoresPopupModel, std::move(model), kPopupModel);
    }
    void CharsModelCallback(std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> model) {
        StoreModel(_charsModel, std::move(model), kCharsModel);
    }
    void PlayerButtonModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonPopupModel> model) {
        StoreModel(_playerButtonPopupModel, std::move(model), kPlayerButtonModel);
    }

    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;
    void OnStateExit(bool clearStatus, bool deactivateMVVMs) override;

    CharType Colour() const { return _colour; }

protected:
    ScoresState(CharType colour, const char* overLimitMessage) : _colour(colour), _overLimitMessage(overLimitMessage) {}

    // 1000 ms after the popup has shown.
    virtual void hideButtons() = 0;
    virtual void buttonHided(PlayerButtonType type) = 0;
    // Whether the pair waits for the star and its effect before it goes.
    virtual bool waitsForStar() const { return true; }
    void hidePopup();
    void hideButton(PlayerButtonType type);

    bool _redHided = false;
    bool _blueHided = false;
    bool _scoreShowed = false;
    bool _scoreEffectShowed = false;

private:
    Engine::Task enter();
    IntReference& stars();
    void logScore();
    void scoreShowed(CharType type);
    void scoreEffectShowed(CharType type);
    Engine::Task scoresPopupShowed(CharType type);
    Engine::Task scoresPopupHided(CharType type);

    CharType _colour;
    const char* _overLimitMessage;
};

class BlueScoresState : public ScoresState {
public:
    BlueScoresState() : ScoresState(CharType::Blue, "Blue score is bigger than 5!") {}

protected:
    void hideButtons() override;
    void buttonHided(PlayerButtonType type) override;
};

class RedScoresState : public ScoresState {
public:
    RedScoresState() : ScoresState(CharType::Red, "Red score is bigger than 5!") {}

protected:
    void hideButtons() override;
    void buttonHided(PlayerButtonType type) override;
};

class BlackScoresState : public ScoresState {
public:
    BlackScoresState() : ScoresState(CharType::Black, "Black score is bigger than 5!") {}

protected:
    void hideButtons() override;
    // Any hidden button hides the popup at once.
    void buttonHided(PlayerButtonType type) override;
    bool waitsForStar() const override { return false; }
};

}  // namespace Logic::StateMachine::GamePlay
