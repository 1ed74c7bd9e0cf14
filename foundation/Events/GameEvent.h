// The payload-free event channel: a data asset that keeps the listeners
// registered with it and forwards each raise to them, newest first.
#pragma once
#include <string>

#include "engine/core/Assets.h"
#include "foundation/Events/ListenerList.h"

namespace Core::Events {

class GameEventListener;

class GameEvent : public Engine::NamedAsset {
public:
    using KindListener = GameEventListener;

    // In order of registration; no listener twice.
    ListenerList<GameEventListener> eventListeners;

    virtual ~GameEvent() = default;

    // Calls every registered listener synchronously, the most recently
    // registered first. `firer` names the raiser; the raise trace shows it.
    void Raise(const std::string& firer);
    void RegisterListener(GameEventListener* listener);
    void UnregisterListener(GameEventListener* listener);
};

}  // namespace Core::Events
