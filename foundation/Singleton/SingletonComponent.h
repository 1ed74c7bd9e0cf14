// A component type with one process-wide instance: the most recently created
// component of type T. SingletonComponent<> is the non-generic base whose
// Setup and Clear run when the component is created and destroyed.
//
//   class Jukebox : public Core::SingletonComponent<Jukebox> { ... };
//   Jukebox* j = Jukebox::Instance();   // null when there is none
#pragma once
#include "engine/core/Scene.h"

namespace Core {

template <class T = void>
class SingletonComponent;

template <>
class SingletonComponent<void> : public Engine::Component {
public:
    void Awake() override { Setup(); }
    void OnDestroy() override { Clear(); }

protected:
    virtual void Setup() = 0;
    virtual void Clear() = 0;
};

template <class T>
class SingletonComponent : public SingletonComponent<> {
public:
    static T* Instance() { return instance; }

    ~SingletonComponent() override {
        // A component freed without its destroy hook must not stay the instance.
        if (owner == this) SingletonComponent::Clear();
    }

protected:
    void Setup() override {
        if (owner != this) {
            instance = static_cast<T*>(this);
            owner = this;
        }
    }
    void Clear() override {
        if (owner == this) {
            instance = nullptr;
            owner = nullptr;
        }
    }

private:
    static inline T* instance = nullptr;
    // The instance's base part, compared without touching the T it belongs to.
    static inline const SingletonComponent* owner = nullptr;
};

}  // namespace Core
