// The screens of the real stack in a headless game, for the screen tests:
// a scene with every builder's meta layer over its authored widgets, and
// helpers to take announced models and deliver pointer and key input.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/ui/UICanvas.h"
#include "foundation/Events/Channels.h"
#include "screens/Authoring/ScreenBuilders.h"
#include "tests/support/TestGame.h"
#include "ui/View/UIBaseView.h"

namespace Testing::Screens {

using UI::MetaMVVM::Authoring::BuiltScreen;
using UI::MetaMVVM::Authoring::ScreenReadyChannels;
namespace Authoring = UI::MetaMVVM::Authoring;

// Adds a listener on `host` that hands every model announced on `channel` to `take`.
template <class Channel, class Fn>
inline void Take(Engine::SceneObject* host, const std::shared_ptr<Channel>& channel, Fn take) {
    using Model = decltype(Core::Events::detail::PayloadOf(static_cast<const Channel*>(nullptr)));
    auto* listener = host->AddComponent<Core::Events::GenericT0GameEventListener<Model>>();
    listener->Event = channel;
    listener->Response.Add(std::function<void(Model)>(take));
}

// A headless game with screens built into its scene.
struct Stack {
    Testing::TestGame t;
    ScreenReadyChannels ready;
    Engine::SceneObject* host = nullptr;
    Engine::SceneObject* screens = nullptr;

    Stack() {
        UI::View::UIBaseView::RegisterSharedChannels();
        t.scene().BeginBuild();
        host = t.scene().CreateObject("FlowStates");
        screens = t.scene().CreateObject("Screens");
    }
    BuiltScreen Build(Authoring::ScreenBuildFunction build) { return build(screens, ready); }
    void Ready() {
        t.scene().EndBuild();
        t.Step(2);
    }
    // Steps until `done` holds; false after 10 s of game time.
    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) t.Step();
        return done();
    }
    template <class T>
    T* Find(const BuiltScreen& screen) const {
        for (auto* view : screen.views)
            if (auto* c = view->GetComponent<T>()) return c;
        return nullptr;
    }
};

// The on-screen rectangle of the first placed object with that name (meta
// layer objects may share a widget's name but have no rectangle).
inline Engine::Rect RectOf(Engine::Scene& scene, const std::string& objectName) {
    for (auto* c : scene.AllComponents())
        if (auto* rt = dynamic_cast<Engine::RectTransform*>(c); rt && rt->Object().name == objectName)
            return rt->ScreenRect();
    ADD_FAILURE() << "no placed object named " << objectName;
    return {};
}

inline Engine::Vec2 CentreOf(Engine::Scene& scene, const std::string& objectName) {
    auto r = RectOf(scene, objectName);
    return {r.x + r.w / 2, r.y + r.h / 2};
}

inline Engine::InputEvent At(Engine::InputEventType type, Engine::Vec2 p, int64_t finger = 0) {
    Engine::InputEvent e;
    e.type = type;
    e.x = p.x;
    e.y = p.y;
    e.finger = finger;
    return e;
}

inline Engine::InputEvent Key(Engine::InputEventType type, SDL_Keycode key) {
    Engine::InputEvent e;
    e.type = type;
    e.key = key;
    return e;
}


}  // namespace Testing::Screens
