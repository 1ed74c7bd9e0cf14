// A component that records its hooks as "<name>.<Hook>" lines and runs
// optional actions inside them, so tests can act in the middle of a frame.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace Testing {

class Probe : public Engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;  // defaults to the object's name
    std::function<void()> onAwake, onStart, onUpdate, onLateUpdate, onDestroy;
    int updates = 0;

    void Awake() override { Hook("Awake", onAwake); }
    void OnEnable() override { Hook("OnEnable", {}); }
    void Start() override { Hook("Start", onStart); }
    void Update() override {
        ++updates;
        Hook("Update", onUpdate);
    }
    void LateUpdate() override { Hook("LateUpdate", onLateUpdate); }
    void OnDisable() override { Hook("OnDisable", {}); }
    void OnDestroy() override { Hook("OnDestroy", onDestroy); }

private:
    void Hook(const char* hook, const std::function<void()>& action) {
        if (journal) journal->push_back((label.empty() ? Name() : label) + "." + hook);
        if (action) action();
    }
};

}  // namespace Testing
