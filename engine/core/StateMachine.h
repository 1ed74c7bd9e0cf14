// Trigger state machine with queued firing.
//
//   machine.Configure(idle).OnEntry(f).OnExit(g).Permit("Play", play).PermitReentry("Startup");
//   machine.OnUnhandledTrigger(h);
//   machine.Fire("Play");
//
// Fire appends the trigger to a queue. If the machine is already inside a
// fire the call returns at once; otherwise it takes triggers from the front
// of the queue until it is empty, each one synchronously:
//
//   | step | what happens                                          |
//   |------|-------------------------------------------------------|
//   | 1    | not permitted in the current state -> unhandled handler |
//   | 2    | exit action of the current state                      |
//   | 3    | the target becomes the current state                  |
//   | 4    | entry action of the target                            |
//
// A re-entry permit runs exit and entry of the same state. When a handler or
// an action throws, only the in-fire mark is cleared and the error leaves
// Fire: triggers still queued (say, one fired by the failing entry action)
// stay queued and run, before the new one, at the next Fire. A failed
// unhandled trigger changes no state.
//
// Fire takes anything the trigger type compares with (a string machine takes
// a literal or a string_view without making a string). A fire that finds
// nothing running and nothing queued runs at once, without a copy; a queued
// trigger is copied into a kept slot, so steady firing does not allocate.
#pragma once
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace Engine {

template <class State, class Trigger>
class StateMachine {
public:
    class StateConfiguration {
    public:
        StateConfiguration& OnEntry(std::function<void()> action) {
            _rep->entry.push_back(std::move(action));
            return *this;
        }
        StateConfiguration& OnExit(std::function<void()> action) {
            _rep->exit.push_back(std::move(action));
            return *this;
        }
        StateConfiguration& Permit(Trigger trigger, State target) {
            _rep->permits[trigger] = Transition{target, false};
            return *this;
        }
        StateConfiguration& PermitReentry(Trigger trigger) {
            _rep->permits[trigger] = Transition{_state, true};
            return *this;
        }

    private:
        friend class StateMachine;
        struct Transition {
            State target;
            bool reentry;
        };
        struct Rep {
            std::vector<std::function<void()>> entry, exit;
            std::map<Trigger, Transition, std::less<>> permits;
        };
        StateConfiguration(State s, Rep* rep) : _state(s), _rep(rep) {}
        State _state;
        Rep* _rep;
    };

    using UnhandledHandler = std::function<void(State, Trigger)>;

    // Room for a few queued triggers is made with the machine.
    explicit StateMachine(State initial) : _state(initial) { _queue.reserve(kKeptTriggers); }

    StateConfiguration Configure(State state) { return StateConfiguration(state, &_reps[state]); }
    void OnUnhandledTrigger(UnhandledHandler handler) { _unhandled = std::move(handler); }
    State GetState() const { return _state; }
    bool IsInState(State s) const { return _state == s; }
    // Triggers waiting to run (left over from a fire that failed, or queued
    // while a fire runs).
    size_t Pending() const { return _count - _head; }
    template <class T>
    bool CanFire(const T& t) const {
        auto it = _reps.find(_state);
        return it != _reps.end() && it->second.permits.find(t) != it->second.permits.end();
    }

    template <class T>
    void Fire(const T& trigger) {
        const bool queued = _firing || Pending() > 0;
        if (queued) Enqueue(trigger);
        if (_firing) return;
        _firing = true;
        try {
            if (!queued) Run(trigger);
            while (_head < _count) {
                // Run from a kept copy: a fire during the run may move the slots.
                _current = _queue[_head++];
                Run(_current);
            }
            _head = _count = 0;
        } catch (...) {
            _firing = false;
            throw;
        }
        _firing = false;
    }

private:
    template <class T>
    void Enqueue(const T& trigger) {
        if (_head == _count) _head = _count = 0;
        if (_count < _queue.size()) _queue[_count] = trigger;
        else _queue.emplace_back(trigger);
        ++_count;
    }

    template <class T>
    void Run(const T& t) {
        auto it = _reps.find(_state);
        if (it == _reps.end() || it->second.permits.find(t) == it->second.permits.end()) {
            if (_unhandled) _unhandled(_state, Trigger(t));
            else throw std::invalid_argument("no transition for the trigger in the current state");
            return;
        }
        const State target = it->second.permits.find(t)->second.target;
        // The actions are walked in place (map nodes do not move); those
        // listed when the walk began run, each once.
        RunAll(it->second.exit);
        _state = target;
        RunAll(_reps[_state].entry);
    }

    template <class Actions>
    static void RunAll(const Actions& actions) {
        const size_t n = actions.size();
        for (size_t i = 0; i < n && i < actions.size(); ++i) actions[i]();
    }

    static constexpr size_t kKeptTriggers = 4;

    State _state;
    std::map<State, typename StateConfiguration::Rep> _reps;
    // Queued triggers are _queue[_head, _count); the slots past them are kept
    // (with their text's room) for the next ones.
    std::vector<Trigger> _queue;
    size_t _head = 0, _count = 0;
    Trigger _current{};
    bool _firing = false;
    UnhandledHandler _unhandled;
};

}  // namespace Engine
