// The core channel kinds with their listeners (name + Listener): a flag, a
// count, a text, a scene object or a transform. Model-ready kinds are declared
// beside the models they announce (ModelReadyChannel.h shows the shape).
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Scene.h"
#include "foundation/Events/GenericT0GameEvent.h"

namespace Core::Events {

class GenericBoolT0GameEventListener : public GenericT0GameEventListener<bool> {};
class GenericBoolT0GameEvent : public GenericT0GameEvent<bool> {
public:
    using KindListener = GenericBoolT0GameEventListener;
};

class GenericIntT0GameEventListener : public GenericT0GameEventListener<int32_t> {};
class GenericIntT0GameEvent : public GenericT0GameEvent<int32_t> {
public:
    using KindListener = GenericIntT0GameEventListener;
};

class GenericStringT0GameEventListener : public GenericT0GameEventListener<std::string> {};
class GenericStringT0GameEvent : public GenericT0GameEvent<std::string> {
public:
    using KindListener = GenericStringT0GameEventListener;
};

class SceneObjectGameEventListener : public GenericT0GameEventListener<Engine::SceneObject*> {};
class SceneObjectGameEvent : public GenericT0GameEvent<Engine::SceneObject*> {
public:
    using KindListener = SceneObjectGameEventListener;
};

class TransformGameEventListener : public GenericT0GameEventListener<Engine::Transform*> {};
class TransformGameEvent : public GenericT0GameEvent<Engine::Transform*> {
public:
    using KindListener = TransformGameEventListener;
};

}  // namespace Core::Events
