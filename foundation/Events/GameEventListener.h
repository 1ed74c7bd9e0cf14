// Hears a GameEvent while enabled and calls its response list.
#pragma once
#include <memory>

#include "engine/core/Scene.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/Events/Response.h"

namespace Core::Events {

class GameEventListener : public Engine::Component {
public:
    std::shared_ptr<GameEvent> Event;
    Core::Events::Response<> Response;

    ~GameEventListener() override;

    void OnEnable() override;
    void OnDisable() override;
    virtual void OnEventRaised();

private:
    // The channel this listener registered with, so that it unregisters from
    // that one even if Event was pointed elsewhere meanwhile.
    std::shared_ptr<GameEvent> _registeredWith;
};

}  // namespace Core::Events
