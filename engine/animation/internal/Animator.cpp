/*
 * Plays a controller's states as a pose that changes with time. SetController builds one runtime
 * entry per state, and Restart puts the machine before its entry state with no trigger pending.
 * Advance then enters the entry state, follows transitions and samples the pose. Behaviours are
 * called in the middle of that work and may restart, disable or destroy the animator, so Advance
 * compares _generation after each round of callbacks and stops if its run is over.
 */
#include "engine/animation/Animator.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "engine/animation/Animation.h"
#include "engine/core/Game.h"

namespace Engine {
namespace {
// The map is built on the first call, so a kind can be registered while another source file's
// statics are still being initialised.
std::map<std::string, StateMachineBehaviour::Factory>& Kinds() {
    static std::map<std::string, StateMachineBehaviour::Factory> kinds;
    return kinds;
}
constexpr int kMaxTransitionsPerAdvance = 32;  // guards against zero-length loops
}  // namespace

void StateMachineBehaviour::OnStateEnter(Animator&, const std::string&) {}
void StateMachineBehaviour::OnStateExit(Animator&, const std::string&) {}

void StateMachineBehaviour::RegisterKind(const std::string& kindName, Factory factory) {
    // Registering a name again replaces its factory; behaviours already created are unaffected.
    Kinds()[kindName] = std::move(factory);
}
bool StateMachineBehaviour::HasKind(const std::string& kindName) { return Kinds().count(kindName) > 0; }

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(const std::string& kindName) {
    auto it = Kinds().find(kindName);
    if (it == Kinds().end()) {
        std::string known;
        for (auto& [k, f] : Kinds()) known += (known.empty() ? "" : ", ") + k;
        throw std::runtime_error("unknown state behaviour kind \"" + kindName + "\" (registered: " + known + ")");
    }
    return it->second();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Built aside first: an unknown behaviour kind throws before any member changes, so the
    // animator keeps its previous controller and states.
    std::vector<StateRuntime> states;
    if (controller) {
        for (auto& def : controller->states) {
            StateRuntime rt;
            // Points into the controller's own list, which stays alive because _controller shares
            // ownership of it.
            rt.def = &def;
            for (auto& kind : def.behaviours) {
                try {
                    rt.behaviours.push_back(StateMachineBehaviour::Create(kind));
                } catch (const std::runtime_error& e) {
                    throw std::runtime_error("animator controller \"" + controller->name + "\", state \"" + def.name +
                                             "\": " + e.what());
                }
            }
            states.push_back(std::move(rt));
        }
    }
    _controller = std::move(controller);
    _states = std::move(states);
    Restart();
}

// Room for the few triggers a controller has pending at once (a show, a hide, a press).
Animator::Animator() { _triggers.reserve(4); }

// Only the first _pendingTriggers entries count; the strings behind them are spent and kept for
// reuse. Returns _pendingTriggers when the name is not pending.
size_t Animator::FindTrigger(std::string_view trigger) const {
    for (size_t i = 0; i < _pendingTriggers; ++i)
        if (_triggers[i] == trigger) return i;
    return _pendingTriggers;
}

void Animator::SetTrigger(std::string_view trigger) {
    if (FindTrigger(trigger) < _pendingTriggers) return;
    // Reuses a spent string's storage where there is one. With two strings stored and one pending,
    // the new name overwrites slot 1 and the vector does not grow.
    if (_pendingTriggers < _triggers.size()) _triggers[_pendingTriggers].assign(trigger);
    else _triggers.emplace_back(trigger);
    ++_pendingTriggers;
}

void Animator::ResetTrigger(std::string_view trigger) {
    const size_t i = FindTrigger(trigger);
    if (i == _pendingTriggers) return;
    --_pendingTriggers;
    // Swapping with the last pending entry keeps the live ones in front: clearing a from a, b, c
    // leaves c, b pending and a spent. The order may change because Advance chooses by the order
    // of transitions, not of triggers.
    std::swap(_triggers[i], _triggers[_pendingTriggers]);
}

std::string Animator::CurrentState() const { return _current >= 0 ? _states[_current].def->name : std::string(); }

void Animator::Restart() {
    // Tells an Advance that is still running further up the stack that its state is gone.
    // OnStateExit is not called for the state dropped here.
    ++_generation;
    _current = -1;
    _timeMs = 0;
    _pendingTriggers = 0;
    // Until the first advance the item already looks as its entry state starts.
    if (_controller) {
        const auto& entry = *_states[_controller->IndexOf(_controller->entry)].def;
        // An entry state with neither a pose nor a clip start leaves the current pose as it is.
        if (entry.pose) _pose = *entry.pose;
        else if (entry.clip && entry.clip->from) _pose = *entry.clip->from;
    }
}

void Animator::OnEnable() {
    Restart();
    Animation::Get().Add(this);
}

void Animator::OnDisable() {
    if (Game::HasCurrent()) Animation::Get().Remove(this);
}

bool Animator::StillRunning(uint64_t generation) const {
    return generation == _generation && !IsDestroyed() && IsActiveAndEnabled();
}

void Animator::Leave() {
    auto& state = _states[_current];
    const std::string& name = state.def->name;
    for (auto& b : state.behaviours) b->OnStateExit(*this, name);
}

void Animator::Enter(int index, float carryMs) {
    _current = index;
    _timeMs = carryMs;
    // A clip without a start of its own blends from this pose, so it continues from what was
    // showing. It is set before the callbacks, which already see the new state as current.
    _entryPose = _pose;
    auto& state = _states[index];
    for (auto& b : state.behaviours) b->OnStateEnter(*this, state.def->name);
}

AnimPose Animator::Sample() const {
    const auto& def = *_states[_current].def;
    if (def.clip) {
        const auto& clip = *def.clip;
        // A clip without length counts as finished, which also avoids dividing by zero. Otherwise
        // 50 ms into a 200 ms clip gives 0.25.
        float t = clip.durationMs <= 0 ? 1.0f : _timeMs / clip.durationMs;
        return AnimPose::Lerp(clip.from ? *clip.from : _entryPose, clip.to, AnimationClip::Apply(clip.ease, t));
    }
    if (def.pose) return *def.pose;
    return _entryPose;
}

void Animator::Advance(float ms) {
    if (!_controller) return;
    const uint64_t generation = _generation;
    if (_current < 0) {
        Enter(_controller->IndexOf(_controller->entry), 0);
        if (!StillRunning(generation)) return;
    }
    // Triggers are taken before the frame's time is spent, so the time counts
    // in the state they lead to; end transitions carry the time left over.
    float unspent = ms;
    for (int step = 0; step < kMaxTransitionsPerAdvance; ++step) {
        const auto& def = *_states[_current].def;
        const AnimatorTransition* take = nullptr;
        // The first transition in the controller's order whose trigger is pending wins. A trigger
        // that no transition here uses stays pending for a later state.
        for (auto& t : def.transitions) {
            if (!t.trigger.empty() && IsTriggerPending(t.trigger)) {
                take = &t;
                break;
            }
        }
        float carry = 0;
        if (take) {
            ResetTrigger(take->trigger);
        } else {
            _timeMs += unspent;
            // Time is spent once per call; later rounds of the loop run only on what Enter carried
            // over.
            unspent = 0;
            // A state without a clip has length 0, so a transition without a trigger leaves it at
            // once.
            float length = def.clip ? def.clip->durationMs : 0;
            if (_timeMs < length) break;
            for (auto& t : def.transitions) {
                if (t.trigger.empty()) {
                    take = &t;
                    break;
                }
            }
            if (!take) break;
            // At 190 ms of a 200 ms clip, a 16 ms frame reaches 206, so the next state starts 6 ms
            // in.
            carry = _timeMs - length;
        }
        // Sampled before leaving, because Enter takes this pose as the next state's starting
        // point.
        _pose = Sample();
        // Looked up before Leave, since take points into the controller and a callback may replace
        // that.
        int target = _controller->IndexOf(take->target);
        Leave();
        if (!StillRunning(generation)) return;
        Enter(target, carry);
        if (!StillRunning(generation)) return;
    }
    _pose = Sample();
}

}  // namespace Engine
