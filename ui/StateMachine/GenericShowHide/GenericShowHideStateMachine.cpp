/*
 * Runs show and hide requests one at a time. Fire stands in front of the trigger machine: it notes
 * the accepted request in _running and puts an opposite one in _waiting instead of passing it on.
 * When the model reports completion, DONE clears _running, and the entry into WaitingForCommand
 * starts the oldest waiting request. Init must run first; Restart makes an initialised machine
 * usable again with the same arguments.
 */
#include "ui/StateMachine/GenericShowHide/GenericShowHideStateMachine.h"

#include <fmt/format.h>

#include <stdexcept>

#include "ui/StateMachine/GenericShowHide/GenericShowHideStates.h"

namespace UI::StateMachine::GenericShowHide {

using Trigger = GenericShowHideSMTrigger;

GenericShowHideStateMachine::GenericShowHideStateMachine(std::shared_ptr<::UI::MVVM::Model::IShowHideModel> model,
                                                         std::string name, bool autoHide)
    : _model(std::move(model)), _name(std::move(name)), _autoHide(autoHide) {}

const char* GenericShowHideStateMachine::TriggerName(Trigger trigger) {
    switch (trigger) {
        case Trigger::SHOW: return "SHOW";
        case Trigger::HIDE: return "HIDE";
        case Trigger::DONE: return "DONE";
    }
    return "?";
}

std::string GenericShowHideStateMachine::CurrentState() const {
    return Machine ? Machine->GetState()->ToString() : std::string("(not initialised) in ") + _name;
}

void GenericShowHideStateMachine::Init() {
    ShowHideStateMachine::Init();
    WaitingForCommandState = std::make_unique<GenericShowHide::WaitingForCommandState>(_name);
    ShowState = std::make_unique<GenericShowHide::ShowState>(_model, _name);
    HideState = std::make_unique<GenericShowHide::HideState>(_model, _name, _autoHide);

    auto* waiting = WaitingForCommandState.get();
    auto* show = ShowState.get();
    auto* hide = HideState.get();
    Machine = std::make_unique<::StateMachine::UI::ShowHideTriggerMachine<Trigger>>(waiting);
    Machine->Configure(waiting)
        .OnEntry([this, waiting] {
            waiting->OnStateEnter();
            startWaiting();
        })
        .OnExit([waiting] { waiting->OnStateExit(); })
        .Permit(Trigger::SHOW, show)
        .Permit(Trigger::HIDE, hide);
    Machine->Configure(show)
        .OnEntry([show] { show->OnStateEnter(); })
        .OnExit([show] { show->OnStateExit(); })
        .Permit(Trigger::DONE, waiting);
    Machine->Configure(hide)
        .OnEntry([hide] { hide->OnStateEnter(); })
        .OnExit([hide] { hide->OnStateExit(); })
        .Permit(Trigger::DONE, waiting);
    Machine->OnUnhandledTrigger([name = _name](auto* state, Trigger trigger) {
        throw std::invalid_argument(
            fmt::format("{0} UnhandledTrigger. State:{1}, Trigger:{2}", name, state->ToString(), TriggerName(trigger)));
    });
    show->SetMachine(this);
    hide->SetMachine(this);
}

// With SHOW running, HIDE makes _waiting [HIDE] and a following SHOW makes it [HIDE, SHOW]. One
// more SHOW equals the last entry, so it goes on to the trigger machine and is reported as
// unhandled, with _running and _waiting unchanged.
void GenericShowHideStateMachine::Fire(Trigger trigger) {
    if (trigger == Trigger::DONE) {
        // Cleared before the exit actions run, so a request made from
        // OnAllShowed or OnAllHided is served as one made while waiting.
        _running.reset();
    } else if (Machine && !_autoHide) {
        // Recorded before the trigger runs, so an opposite request made from inside the show or
        // hide command already finds it and waits.
        if (!_running) {
            _running = trigger;
        } else {
            const Trigger last = _waiting.empty() ? *_running : _waiting.back();
            if (trigger != last) {
                _waiting.push_back(trigger);
                return;
            }
            // Asked twice in a row: the trigger machine reports it as unhandled.
        }
    }
    // Before Init nothing has been recorded, and this call throws std::logic_error.
    ShowHideStateMachine::Fire(trigger);
}

bool GenericShowHideStateMachine::Restart(const std::shared_ptr<::UI::MVVM::Model::IShowHideModel>& model,
                                          std::string_view name, bool autoHide) {
    // Models are compared by address, not by content. Inside a fire the DONE below would only be
    // queued, and the machine would not yet be back in WaitingForCommand on return.
    if (!Machine || _model != model || _name != name || _autoHide != autoHide || Firing() || Machine->Pending() > 0)
        return false;
    // The queue must be empty before DONE is fired, or the entry into WaitingForCommand would
    // start an old request. DONE is fired only outside WaitingForCommand, where it would be
    // unhandled.
    _running.reset();
    _waiting.clear();
    _onAllShowed = nullptr;
    _onAllHided = nullptr;
    // Show and Hide are left the usual way, which takes their handler off the
    // model; with the completions cleared, nothing else runs.
    if (!Machine->IsInState(WaitingForCommandState.get())) Machine->Fire(Trigger::DONE);
    return true;
}

void GenericShowHideStateMachine::startWaiting() {
    if (_waiting.empty()) return;
    const Trigger next = _waiting.front();
    _waiting.pop_front();
    // The request goes to the trigger machine and not through Fire. With [HIDE, SHOW] waiting,
    // HIDE is popped; Fire would compare it with the SHOW still queued and put it at the back
    // again.
    _running = next;
    // Inside the DONE transition: the trigger machine runs it right after.
    Machine->Fire(next);
}

}  // namespace UI::StateMachine::GenericShowHide
