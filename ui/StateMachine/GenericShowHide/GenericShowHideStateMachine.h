// The machine behind every screen's show and hide: one request at a time, each
// finished only when the widget reports completion.
//
//   | state             | trigger | next              |
//   |-------------------|---------|-------------------|
//   | WaitingForCommand | SHOW    | Show              |
//   | WaitingForCommand | HIDE    | Hide              |
//   | Show              | DONE    | WaitingForCommand |
//   | Hide              | DONE    | WaitingForCommand |
//
// A request for the opposite operation while one runs (HIDE during a show,
// SHOW during a hide) waits: it runs as soon as the running one is done, so
// both completions arrive, in order, and a flow that changes its mind never
// stalls. Requests that wait form a queue in the order they came.
//
//   | running | waiting  | request | result                                |
//   |---------|----------|---------|---------------------------------------|
//   | -       | -        | any     | runs now                              |
//   | SHOW    | -        | HIDE    | waits                                 |
//   | SHOW    | -        | SHOW    | unhandled (asked twice)               |
//   | SHOW    | ..., X   | X       | unhandled (asked twice)               |
//   | SHOW    | ..., X   | not X   | waits                                 |
//   (and the same with SHOW and HIDE swapped)
//
// Any other pair throws std::invalid_argument
// "<name> UnhandledTrigger. State:<state> in <name>, Trigger:<trigger>" and
// leaves the state as it was. An auto-hiding machine never finishes its Hide,
// so it makes nothing wait: a request there is unhandled. Firing is queued: a
// trigger fired from OnAllShowed runs once the machine is back in
// WaitingForCommand. An error thrown by OnAllShowed or OnAllHided leaves Fire
// only after the machine has reached WaitingForCommand.
#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/MVVM/Model/IShowHideModel.h"
#include "ui/StateMachine/GenericShowHide/GenericShowHideSMTrigger.h"
#include "ui/StateMachine/ShowHideStateMachine.h"

namespace UI::StateMachine::GenericShowHide {

class GenericShowHideStateMachine : public ::StateMachine::UI::ShowHideStateMachine<GenericShowHideSMTrigger> {
public:
    // Only stores its arguments; Init builds the states and must run once before Fire.
    GenericShowHideStateMachine(std::shared_ptr<::UI::MVVM::Model::IShowHideModel> model, std::string name,
                                bool autoHide);
    void Init() override;
    void Fire(GenericShowHideSMTrigger trigger) override;
    // Starts an initialised machine over for another initialisation of its
    // view: back in WaitingForCommand, nothing running or waiting, no handler
    // left on the model and no completion actions, as a new machine over the
    // same arguments would be. False, and nothing changed, when it was built
    // over other arguments, is not initialised, has triggers left over or is
    // inside a fire: build a new one then.
    bool Restart(const std::shared_ptr<::UI::MVVM::Model::IShowHideModel>& model, std::string_view name,
                 bool autoHide);

    const std::string& Name() const { return _name; }
    // The current state's text form ("Show in <name>"), for diagnostics and tests.
    std::string CurrentState() const;
    static const char* TriggerName(GenericShowHideSMTrigger trigger);
    // Requests waiting for the running show or hide to finish.
    size_t Waiting() const { return _waiting.size(); }

private:
    // Back in WaitingForCommand: start the oldest waiting request.
    void startWaiting();

    std::shared_ptr<::UI::MVVM::Model::IShowHideModel> _model;
    std::string _name;
    bool _autoHide;
    // The show or hide accepted and not yet done.
    std::optional<GenericShowHideSMTrigger> _running;
    std::deque<GenericShowHideSMTrigger> _waiting;
};

}  // namespace UI::StateMachine::GenericShowHide
