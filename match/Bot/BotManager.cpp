#include "match/Bot/BotManager.h"

#include <algorithm>

#include "engine/core/Errors.h"

namespace Logic::BotManager {

namespace {
constexpr int64_t kPressMs = 700;
constexpr int64_t kReleaseMs = 700;
}  // namespace

void BotManager::Awake() { _modelStatus.assign(static_cast<size_t>(std::max<int32_t>(_modelCount, 0)), false); }

void BotManager::OnDestroy() { _modelHooks.Clear(); }

// An empty announcement keeps the model the bot already has.
void BotManager::CharsModelCallback(std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> model) {
    if (!model) return;
    _charsModel = std::move(model);
    if (_modelStatus.size() != static_cast<size_t>(std::max<int32_t>(_modelCount, 0))) Awake();
    if (!_modelStatus.empty()) _modelStatus[0] = true;
    hookUp();
}

// Detach, then attach: each handler is on the model once, however often it
// is announced.
Engine::Task BotManager::hookUp() {
    co_await Engine::WaitUntil(
        [this] { return std::all_of(_modelStatus.begin(), _modelStatus.end(), [](bool ready) { return ready; }); });
    _modelHooks.Clear();
    _modelHooks.Add(_charsModel, _charsModel->ButtonPressedCommand(), Engine::Bind(this, &BotManager::onPlayerPressButton));
    _modelHooks.Add(_charsModel, _charsModel->ButtonReleasedCommand(),
                    Engine::Bind(this, &BotManager::onPlayerReleaseButton));
    _modelHooks.Add(_charsModel, _charsModel->BotActiveCommand(), Engine::Bind(this, &BotManager::onBotActiveCallback));
    _isIdle = true;
    _isPaused = false;
}

// The bot's own Black commands reach these handlers too and are ignored.
void BotManager::onPlayerPressButton(CharType type) {
    if (type != CharType::Blue || !_isBotActive) return;
    _isIdle = false;
    _charsModel->ButtonPressedCommand()(CharType::Black);
}

void BotManager::onPlayerReleaseButton(CharType type) {
    if (type != CharType::Blue || !_isBotActive) return;
    _isIdle = true;
    _charsModel->ButtonReleasedCommand()(CharType::Black);
    botTask();
}

void BotManager::onBotActiveCallback(bool active) {
    _isBotActive = active;
    if (active) botTask();
}

// Several bot tasks may overlap (a Blue release while a cycle runs); each
// runs its own cycle, and a cycle once started finishes even if the bot is
// paused or reset meanwhile: only re-arming is stopped.
Engine::Task BotManager::botTask() {
    if (!mayRun()) co_return;
    co_await pressReleaseCycle();
    if (!mayRun()) co_return;
    Engine::Ref<BotManager> self(this);
    dispatcher().Enqueue([self]() -> Engine::Task {
        if (BotManager* bot = self.Get()) return bot->botTask();
        return Engine::Task();
    });
}

// A bot that is both inactive and paused skips the remaining steps.
Engine::Task BotManager::pressReleaseCycle() {
    if (!(!_isBotActive && _isPaused)) {
        post(true);
        co_await Engine::Delay(kPressMs);
    }
    if (!(!_isBotActive && _isPaused)) {
        post(false);
        co_await Engine::Delay(kReleaseMs);
    }
}

void BotManager::post(bool press) {
    auto model = _charsModel;
    dispatcher().Enqueue([model, press] {
        if (press) model->ButtonPressedCommand()(CharType::Black);
        else model->ButtonReleasedCommand()(CharType::Black);
    });
}

Core::MainThreadDispatcher& BotManager::dispatcher() const {
    if (!_mainThreadDispatcher)
        throw Engine::NullReferenceError(Name() + ": _mainThreadDispatcher is not set in the scene");
    return *_mainThreadDispatcher;
}

}  // namespace Logic::BotManager
