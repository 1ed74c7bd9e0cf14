// Drives Black in a one-player game the way a second player would: it copies
// the human's Blue presses and releases while Blue is held, and otherwise
// presses Black's button for 700 ms and lets it go for 700 ms, over and over
// (game time). It sees the match's button and bot-activation commands by
// attaching its own handlers to the wrestlers' meta model's commands.
//
// The press-release cycle runs on the main thread as a task; each command
// goes through the main-thread dispatcher and so reaches the wrestlers at its
// next frame update:
//
//   | game time             | what happens                                  |
//   |-----------------------|-----------------------------------------------|
//   | t (bot task starts)   | press posted                                  |
//   | next frame            | ButtonPressedCommand(Black)                   |
//   | t + 700 ms            | release posted                                |
//   | next frame            | ButtonReleasedCommand(Black)                  |
//   | t + 1400 ms           | cycle ends; if still active, idle and not     |
//   |                       | paused, the next bot task is posted           |
//   | next frame            | it starts: press posted ...                   |
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"
#include "engine/core/Task.h"
#include "foundation/Dispatch/MainThreadDispatcher.h"
#include "foundation/Types/CharType.h"
#include "wrestlers/MetaMVVM/Model/ICharsModel.h"

namespace Logic::BotManager {

class BotManager : public Engine::Component {
public:
    // Scene configuration: the model slots (1, the wrestlers' meta model).
    int32_t _modelCount = 1;
    // Set by the scene: where the bot's commands are posted.
    Core::MainThreadDispatcher* _mainThreadDispatcher = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Answers the wrestlers' model-ready channel.
    void CharsModelCallback(std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> model);
    // Answer IdleState's pause, resume and reset channels.
    void PauseBotCallback() { _isPaused = true; }
    void ResumeBotCallback() { _isPaused = false; }
    void ResetManager() {
        _isIdle = false;
        _isBotActive = false;
    }

    bool IsBotActive() const { return _isBotActive; }
    bool IsIdle() const { return _isIdle; }
    bool IsPaused() const { return _isPaused; }

private:
    Engine::Task hookUp();
    void onPlayerPressButton(CharType type);
    void onPlayerReleaseButton(CharType type);
    void onBotActiveCallback(bool active);
    Engine::Task botTask();
    Engine::Task pressReleaseCycle();
    bool mayRun() const { return _isBotActive && _isIdle && !_isPaused; }
    // Posts one Black command; it runs at the dispatcher's next frame update.
    void post(bool press);
    Core::MainThreadDispatcher& dispatcher() const;

    bool _isBotActive = false;
    std::vector<bool> _modelStatus;
    bool _isIdle = false;
    bool _isPaused = false;
    std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> _charsModel;
    // The handlers on the model's commands; they persist across rounds and
    // are taken out when the bot goes (or a new model is announced).
    Engine::Subscriptions _modelHooks;
};

}  // namespace Logic::BotManager
