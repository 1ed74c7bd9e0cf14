#include "match/States/IdleState.h"

#include <stdexcept>

#include "engine/core/Errors.h"

namespace Logic::StateMachine::GamePlay {

void IdleState::StartOnePlayGameCallback() { startGame(kOnePlayerGame); }
void IdleState::StartTwoPlayersGameCallback() { startGame(kTwoPlayersGame); }

// The game type is set before "Play", so every later state sees it.
void IdleState::startGame(int gameType) {
    Write(_gameType, gameType, "_gameType");
    _smIsActive = true;
    Fire("Play");
}

void IdleState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    _isPauseClicked = false;
    enter();
}

void IdleState::OnStateExit(bool clearStatus, bool deactivateMVVMs) {
    _isPauseClicked = false;
    FlowState::OnStateExit(clearStatus, deactivateMVVMs);
}

Engine::Task IdleState::enter() {
    co_await BaseWorkDone();
    // The first entry, right after start-up, can come before the match
    // screens have announced their models (they take a few frames after
    // their groups come on). No round can be in play then, and the next
    // entry (from the ready states) subscribes, so there is nothing to do.
    if (!_smIsActive && (!_gamePlayModel || !_charsModel)) co_return;
    auto& hud = Require(_gamePlayModel, "_gamePlayModel");
    auto& chars = Require(_charsModel, "_charsModel");
    _subscriptions.Add(_gamePlayModel, hud.PauseClickedCallback(),
                       Guarded(&IdleState::gpPauseClicked, "gpPauseClicked"));
    _subscriptions.Add(_gamePlayModel, hud.ShowedCallback(),
                       Guarded(&IdleState::gpPanelShowed, "gpPanelShowed"));
    _subscriptions.Add(_charsModel, chars.ScoresCallback(), Guarded(&IdleState::scores, "scores"));
    // Before the first match and after a teardown no round is in play: no HUD.
    if (_isGamePlay.Value() && _smIsActive) hud.ShowCommand()();
}

// Play begins (or resumes after a pause) only once the HUD is on screen.
void IdleState::gpPanelShowed() {
    if (!(_isGamePlay.Value() && _smIsActive)) return;
    Raise(_uiIsClickable, "_uiIsClickable");
    Raise(_resumeBotGE, "_resumeBotGE");
    _charsModel->ResumeCharsCommand()();
}

void IdleState::gpPauseClicked() {
    if (_isPauseClicked) return;
    _isPauseClicked = true;
    _charsModel->PauseCharsCommand()();
    Raise(_uiIsNotClickable, "_uiIsNotClickable");
    Raise(_pauseBotGE, "_pauseBotGE");
    Fire("Pause");
}

//   | game type | scorer    | result                              |
//   |-----------|-----------|-------------------------------------|
//   | 1         | Black     | "BlackScores"                       |
//   | 1         | Blue      | "BlueScores"                        |
//   | 1         | Red       | error "OnePlayGame, RedScores type!" |
//   | 2         | Blue      | "BlueScores"                        |
//   | 2         | Red       | "RedScores"                         |
//   | 2         | Black     | error "TwoPlayGame, BlackScores type!" |
//   | other     | any       | nothing                             |
// The round is stopped (HUD, buttons, bot) before the colour is checked.
void IdleState::scores(CharType type) {
    Raise(_resetBotGE, "_resetBotGE");
    _gamePlayModel->HideCommand()();
    if (!_connectorManager) throw Engine::NullReferenceError(Name() + ": _connectorManager is not set in the scene");
    _connectorManager->Disconnect();
    Raise(_uiIsNotClickable, "_uiIsNotClickable");
    _charsModel->BotActiveCommand()(false);
    const int gameType = _gameType.Value();
    if (gameType == kOnePlayerGame) {
        if (type == CharType::Black) Fire("BlackScores");
        else if (type == CharType::Blue) Fire("BlueScores");
        else if (type == CharType::Red) throw std::invalid_argument("OnePlayGame, RedScores type!");
    } else if (gameType == kTwoPlayersGame) {
        if (type == CharType::Blue) Fire("BlueScores");
        else if (type == CharType::Red) Fire("RedScores");
        else if (type == CharType::Black) throw std::invalid_argument("TwoPlayGame, BlackScores type!");
    }
}

}  // namespace Logic::StateMachine::GamePlay
