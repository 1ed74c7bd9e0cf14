// Test helpers for the flow machines: a temporary preferences file, a journal
// of what the flows raise and invoke, and stand-in screens that announce a
// fresh model each time their group switches them on.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Preferences.h"
#include "foundation/Activation/MVVMInitializer.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/Events/Wire.h"

namespace FlowTesting {

// A preferences file of its own for one test, removed afterwards.
class TempPrefs {
public:
    TempPrefs() {
        char pattern[] = "/tmp/gf-flow-prefs-XXXXXX";
        _dir = mkdtemp(pattern);
        _path = _dir + "/prefs.sqlite";
        Engine::Preferences::Open(_path);
    }
    ~TempPrefs() {
        Engine::Preferences::Close();
        std::filesystem::remove_all(_dir);
    }
    // Drops unsaved changes: what reads back afterwards is what was saved.
    void Reopen() { Engine::Preferences::Open(_path); }

private:
    std::string _dir, _path;
};

using Journal = std::vector<std::string>;

// A channel whose raises are written to the journal as `entry`.
inline std::shared_ptr<Core::Events::GameEvent> Heard(Engine::Scene& scene, Journal& journal, const std::string& entry) {
    auto channel = std::make_shared<Core::Events::GameEvent>();
    Core::Events::Wire(channel).To(scene.CreateObject("hears " + entry),
                                   [&journal, entry] { journal.push_back(entry); });
    return channel;
}

inline size_t CountOf(const Journal& journal, const std::string& entry) {
    size_t n = 0;
    for (auto& e : journal) n += e == entry;
    return n;
}

// Stands in for a screen's meta view model: each time it is switched on it
// creates a new model, whose show and hide commands are written to the
// journal as "<name>.show" / "<name>.hide", and announces it. Tests complete
// the screen by invoking the model's callbacks themselves.
template <class Model, class Channel>
class FakeScreen : public Engine::Component {
public:
    std::shared_ptr<Channel> _modelGE = std::make_shared<Channel>();
    Journal* journal = nullptr;
    std::shared_ptr<Model> model;
    int announced = 0;

    void OnEnable() override {
        model = std::make_shared<Model>();
        const std::string name = Name();
        Journal* j = journal;
        model->ShowCommand() = [j, name] { j->push_back(name + ".show"); };
        model->HideCommand() = [j, name] { j->push_back(name + ".hide"); };
        ++announced;
        _modelGE->Raise(model, Name());
    }
};

// A screen object (switched off) and the group that switches it.
template <class Screen>
Screen* AddScreen(Engine::Scene& scene, const std::string& name, Journal& journal, Core::MVVMInitializer** group) {
    auto* object = scene.CreateObject(name);
    object->SetActive(false);
    auto* screen = object->AddComponent<Screen>();
    screen->journal = &journal;
    if (group) {
        *group = scene.CreateObject(name + "Group")->AddComponent<Core::MVVMInitializer>();
        (*group)->_metaViewModels = {object};
    }
    return screen;
}

}  // namespace FlowTesting
