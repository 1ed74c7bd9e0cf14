// The rate-us prompt. A review is prepared ahead (RequestRateusCallback, when
// a colour scores its first star); when the prompt is due and one is held,
// the popup shows. Rate: "RATE" = "DONE" is saved first, then the review is
// launched, and a failed launch opens the store page instead. No: the popup
// only hides. Every visit raises _rateusDoneGE exactly once: at once when
// there is nothing to show, otherwise when the popup has hidden.
#pragma once
#include <memory>

#include "foundation/StateMachine/FlowState.h"
#include "platform/Review/DesktopReviewService.h"
#include "platform/Review/ReviewService.h"
#include "platform/StorePage.h"
#include "screens/Model/RateUsModel.h"

namespace Logic::StateMachine::Game {

class AndroidRateusState : public ::StateMachine::Mono::FlowState {
public:
    enum Slot { ModelSlot, SlotCount };

    std::shared_ptr<Core::Events::GameEvent> _rateusDoneGE;
    std::shared_ptr<UI::MetaMVVM::Model::IRateUsModel> _model;
    std::shared_ptr<Platform::IReviewManager> _reviewManager;  // a new client per request
    std::shared_ptr<Platform::ReviewInfo> _playReviewInfo;     // the prepared review, if any
    // Set by the wiring (the defaults are the desktop build's).
    std::shared_ptr<Platform::IReviewService> _reviewService = std::make_shared<Platform::DesktopReviewService>();
    Platform::StorePage _storePage;

    AndroidRateusState() { _modelCount = SlotCount; }

    void ModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IRateUsModel> model) {
        StoreModel(_model, std::move(model), ModelSlot);
    }
    // Answers the match's prepare-rate-us channel: asks a new client for a review.
    void RequestRateusCallback();
    // Opens the store's page of this game.
    void DirectlyOpen();

    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;

private:
    Engine::Task request(std::shared_ptr<Platform::IReviewManager> manager);
    Engine::Task launch(std::shared_ptr<Platform::IReviewManager> manager, std::shared_ptr<Platform::ReviewInfo> info);
    void skip();
    void showed();
    void hided();
    void noClicked();
    void rateClicked();
};

}  // namespace Logic::StateMachine::Game
