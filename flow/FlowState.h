// What every state of the application and game machines adds to the state
// host:
// - a visit counter, bumped by every entry and every exit: an entry's async
//   work that resumes after the state was left (or left and entered again)
//   has been overtaken and stops, so it never subscribes to a model or fires
//   a trigger on behalf of a visit that is over;
// - raising a scene-set channel with the state's object as firer, and
//   invoking a model command, each failing with a message naming the unset
//   field instead of crashing.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/DelegateFunction.h"
#include "engine/core/Errors.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/StateMachine/MonoState.h"

namespace Logic::StateMachine {

class FlowState : public ::StateMachine::Mono::MonoState {
public:
    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;
    void OnStateExit(bool clearStatus, bool deactivateMVVMs) override;

protected:
    uint64_t Visit() const { return _visit; }
    bool StillIn(uint64_t visit) const { return visit == _visit; }

    void Raise(const std::shared_ptr<Core::Events::GameEvent>& channel, const char* field) const;
    void Fire(std::string_view trigger) const;
    void Invoke(const Engine::DelegateFunction<void()>& command, const char* what) const;
    // The model in `field`, or an error saying that none was announced.
    template <class Model>
    Model& Require(const std::shared_ptr<Model>& model, const char* field) const {
        if (!model) throw Engine::NullReferenceError(ToString() + ": " + field + " is not set (no model was announced)");
        return *model;
    }

private:
    uint64_t _visit = 0;
};

}  // namespace Logic::StateMachine
