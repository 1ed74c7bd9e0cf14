// A channel made for one widget, rig or layer rather than taken from the asset
// database, named for the raise trace as "Owner/field": the object that holds
// it and the member it is held in, e.g. "PauseMetaViewModel/_showGE". The
// trace shows it as "~PauseMetaViewModel/_showGE", so it is never taken for
// an asset path. The name is set once here; a raise does not touch it unless
// the trace is on.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "foundation/Events/GameEvent.h"

namespace Core::Events {

template <class Kind = GameEvent>
std::shared_ptr<Kind> PrivateChannel(const std::string& name) {
    auto channel = std::make_shared<Kind>();
    channel->SetPrivateName(name);
    return channel;
}
// Named after the object `owner` is on and the member `field` it keeps it in.
template <class Kind = GameEvent>
std::shared_ptr<Kind> PrivateChannel(const Engine::Component& owner, const char* field) {
    return PrivateChannel<Kind>(owner.Name() + "/" + field);
}

}  // namespace Core::Events
