#include "match/States/IdleState.h"

#include <stdexcept>

#include "engine/core/Errors.h"

namespace Logic::StateMachine::GamePlay {

void IdleState::StartOnePlayGameCallback() { startGame(kOnePlayerGame); }
void IdleState::StartTwoPlayersGameCallback() { startGame(kTwoPlayersGame); }

// The game type is set before "Play", so every later state sees it.
void IdleState::startGame(int gameType) {
    FlowSupport::Write(*this, _gameType, gameType, "_gameType");
    _smIsActive = true;
    Machine->Fire("Play");
}

void IdleState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    MonoState::OnStateEnter(clearStatus, activateMVVMs);
    _isPauseClicked = false;
    enter();
}

void IdleState::OnStateExit(bool clearStatus, bool deactivateMVVMs) {
    _subscriptions.Clear();
    _isPauseClicked = false;
    MonoState::OnStateExit(clearStatus, deactivateMVVMs);
}

Engine::Task IdleState::enter() {
    co_await BaseWorkDone();
    // The first entry, right after start-up, can come before the match
    // screens have announced their models (they take a few frames after
    // their groups come on). No round can be in play then, and the next
    // entry (from the ready states) subscribes, so there is nothing to do.
    if (!_smIsActive && (!_gamePlayModel || !_charsModel)) co_return;
    auto& hud = FlowSupport::Need(*this, _gamePlayModel, "_gamePlayModel");
    auto& chars = FlowSupport::Need(*this, _charsModel, "_charsModel");
    _subscriptions.Add(_gamePlayModel, hud.PauseClickedCallback(),
                       FlowSupport::Guarded(this, &IdleState::gpPauseClicked, "gpPauseClicked"));
    _subscriptions.Add(_gamePlayModel, hud.ShowedCallback(),
                       FlowSupport::Guarded(this, &IdleState::gpPanelShowed, "gpPanelShowed"));
    _subscriptions.Add(_charsModel, chars.ScoresCallback(), FlowSupport::Guarded(this, &IdleState::scores, "scores"));
    // Before the first match and after a teardown no round is in play: no HUD.
    if (_isGamePlay.Value() && _smIsActive) hud.ShowCommand()();
}

// Play begins (or resumes after a pause) only once the HUD is on screen.
void IdleState::gpPanelShowed() {
    if (!(_isGamePlay.Value() && _smIsActive)) return;
    FlowSupport::Raise(*this, _uiIsClickable, "_uiIsClickable");
    FlowSupport::Raise(*this, _resumeBotGE, "_resumeBotGE");
    _charsModel->ResumeCharsCommand()();
}

void IdleState::gpPauseClicked() {
    if (_isPauseClicked) return;
    _isPauseClicked = true;
    _charsModel->PauseCharsCommand()();
    FlowSupport::Raise(*this, _uiIsNotClickable, "_uiIsNotClickable");
    FlowSupport::Raise(*this, _pauseBotGE, "_pauseBotGE");
    Machine->Fire("Pause");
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
    FlowSupport::Raise(*this, _resetBotGE, "_resetBotGE");
    _gamePlayModel->HideCommand()();
    if (!_connectorManager) throw Engine::NullReferenceError(Name() + ": _connectorManager is not set in the scene");
    _connectorManager->Disconnect();
    FlowSupport::Raise(*this, _uiIsNotClickable, "_uiIsNotClickable");
    _charsModel->BotActiveCommand()(false);
    const int gameType = _gameType.Value();
    if (gameType == kOnePlayerGame) {
        if (type == CharType::Black) Machine->Fire("BlackScores");
        else if (type == CharType::Blue) Machine->Fire("BlueScores");
        else if (type == CharType::Red) throw std::invalid_argument("OnePlayGame, RedScores type!");
    } else if (gameType == kTwoPlayersGame) {
        if (type == CharType::Blue) Machine->Fire("BlueScores");
        else if (type == CharType::Red) Machine->Fire("RedScores");
        else if (type == CharType::Black) throw std::invalid_argument("TwoPlayGame, BlackScores type!");
    }
}

}  // namespace Logic::StateMachine::GamePlay
