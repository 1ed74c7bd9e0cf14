#include "flow/Game/AndroidRateusState.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace Logic::StateMachine::Game {

using Engine::Preferences;

void AndroidRateusState::RequestRateusCallback() {
    if (!_reviewService) throw Engine::NullReferenceError(ToString() + ": _reviewService is not set in the scene");
    _reviewManager = _reviewService->CreateClient();
    // The manager is passed by value, so this request keeps its own client even if a later call
    // replaces _reviewManager.
    request(_reviewManager);
}

Engine::Task AndroidRateusState::request(std::shared_ptr<Platform::IReviewManager> manager) {
    auto op = manager->RequestReviewFlow();
    // The reference to op stays valid across the wait because op lives in the coroutine's frame.
    co_await Engine::WaitUntil([&op] { return op->IsDone(); });
    // A failed request keeps the review prepared earlier, if any.
    if (op->Succeeded() && op->Token()) _playReviewInfo = op->Token();
    else Engine::Log::Error("In-app review request failed: {0}", op->ErrorMessage());
}

void AndroidRateusState::DirectlyOpen() { _storePage.Open(); }

// Does not wait for the base work: with nothing to show, the visit ends
// within the fire that entered it.
void AndroidRateusState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    // The model is optional at this point; the case without one is answered further down.
    if (_model) {
        _subscriptions.Add(_model, _model->ShowedCallback(), Engine::Bind(this, &AndroidRateusState::showed));
        _subscriptions.Add(_model, _model->HidedCallback(), Engine::Bind(this, &AndroidRateusState::hided));
        _subscriptions.Add(_model, _model->NoClickedCallback(), Engine::Bind(this, &AndroidRateusState::noClicked));
        _subscriptions.Add(_model, _model->RateClickedCallback(), Engine::Bind(this, &AndroidRateusState::rateClicked));
    }
    if (!_playReviewInfo) {
        skip();
    } else if (!_model) {
        // The match waits for the answer: without a popup, answer at once.
        Engine::Log::Error("{0}: no rate-us model was announced, the prompt is skipped", ToString());
        skip();
    } else {
        Invoke(_model->ShowCommand(), "_model.ShowCommand");
    }
}

// Runs inside OnStateEnter, so "Done" waits its turn and the channel is raised before the machine
// leaves this state.
void AndroidRateusState::skip() {
    Fire("Done");  // queued behind the running transition
    Raise(_rateusDoneGE, "_rateusDoneGE");
}

void AndroidRateusState::showed() { Raise(_uiIsClickable, "_uiIsClickable"); }

// Nothing is saved and the prepared review is kept, so a later visit can offer it again.
void AndroidRateusState::noClicked() {
    Raise(_uiIsNotClickable, "_uiIsNotClickable");
    Invoke(Require(_model, "_model").HideCommand(), "_model.HideCommand");
}

void AndroidRateusState::rateClicked() {
    Raise(_uiIsNotClickable, "_uiIsNotClickable");
    // Written before the launch: whatever the review does, the prompt is over.
    Preferences::SetString("RATE", "DONE");
    Preferences::Save();
    launch(_reviewManager, _playReviewInfo);
}

Engine::Task AndroidRateusState::launch(std::shared_ptr<Platform::IReviewManager> manager,
                                        std::shared_ptr<Platform::ReviewInfo> info) {
    std::shared_ptr<Platform::ReviewOperation> op;
    // Without a client op stays null, which the check below treats like a failed launch.
    if (manager) {
        op = manager->LaunchReviewFlow(info);
        co_await Engine::WaitUntil([&op] { return op->IsDone(); });
    }
    // Dropped whatever the outcome, so the next visits skip the popup until another request
    // succeeds.
    _playReviewInfo = nullptr;
    Invoke(Require(_model, "_model").HideCommand(), "_model.HideCommand");
    // The popup has already been told to hide, so the store page opens after that command.
    if (!op || !op->Succeeded()) {
        Engine::Log::Error("In-app review failed: {0}", op ? op->ErrorMessage() : std::string("no review client"));
        DirectlyOpen();
    }
}

// Reached after either answer, since both go through HideCommand.
void AndroidRateusState::hided() {
    Fire("Done");
    Raise(_rateusDoneGE, "_rateusDoneGE");
}

}  // namespace Logic::StateMachine::Game
