// Test helper: listeners that write down which channel was raised, in order.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "foundation/Events/Channels.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/Events/GameEventListener.h"

namespace Testing {

// Make and MakeBool hang their listeners on one holder object and share one list, so raises on
// different channels keep their relative order. The responses capture this, so the log has to stay
// at the same address for as long as its channels can be raised.
class ChannelLog {
public:
    explicit ChannelLog(Engine::Scene& scene) : _holder(scene.CreateObject("ChannelLog")) {}

    std::shared_ptr<Core::Events::GameEvent> Make(const std::string& name) {
        auto channel = std::make_shared<Core::Events::GameEvent>();
        auto* l = _holder->AddComponent<Core::Events::GameEventListener>();
        l->Event = channel;
        l->Response.Add([this, name] { raised.push_back(name); });
        return channel;
    }
    std::shared_ptr<Core::Events::GenericBoolT0GameEvent> MakeBool(const std::string& name) {
        auto channel = std::make_shared<Core::Events::GenericBoolT0GameEvent>();
        auto* l = _holder->AddComponent<Core::Events::GenericBoolT0GameEventListener>();
        l->Event = channel;
        // The argument becomes part of the entry: raising the channel named spawn with true writes
        // spawn(true).
        l->Response.Add([this, name](bool v) { raised.push_back(name + (v ? "(true)" : "(false)")); });
        return channel;
    }

    std::vector<std::string> raised;

private:
    Engine::SceneObject* _holder;
};

}  // namespace Testing
