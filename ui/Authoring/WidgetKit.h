// Building blocks for authoring widgets in scene builders: canvases, animated
// items, cards, labels and buttons with their press effect, and listeners
// that connect a channel to a callback. One kit serves the game, the gallery
// and the tests, so every screen is built the same way.
#pragma once
#include <SDL2/SDL_keycode.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIGraphics.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/Events/PrivateChannel.h"
#include "ui/View/GenericButtonComponent.h"

namespace UI::Authoring {

// The game's palette.
struct Palette {
    static constexpr Engine::Color Blue{38, 118, 230, 255};
    static constexpr Engine::Color Red{222, 62, 62, 255};
    static constexpr Engine::Color Black{44, 44, 54, 255};
    static constexpr Engine::Color Gold{255, 196, 36, 255};
    static constexpr Engine::Color Green{34, 142, 72, 255};  // dark enough for white labels (4:1)
    static constexpr Engine::Color Card{250, 246, 236, 255};
    static constexpr Engine::Color Ink{40, 36, 48, 255};
    static constexpr Engine::Color White{255, 255, 255, 255};
    static constexpr Engine::Color Slot{0, 0, 0, 70};
};

// Where an item sits: its anchor (and pivot) in the parent, size and offset.
struct Placement {
    Engine::Vec2 anchor{0.5f, 0.5f};
    Engine::Vec2 size{100, 100};
    Engine::Vec2 offset{0, 0};
};

struct ButtonLook {
    std::string label;
    Engine::Color color = Palette::Blue;
    Engine::UIShape shape = Engine::UIShape::RoundedRect;
    float fontSize = 34;
    std::vector<SDL_Keycode> keys;
    std::string controller = "ui/animators/ShowHidePop.json";
};

class WidgetKit {
public:
    using Channel = std::shared_ptr<Core::Events::GameEvent>;

    // A full-screen canvas root; higher orders draw on top and take input first.
    static Engine::SceneObject* Canvas(Engine::Scene& scene, const std::string& name, int sortingOrder,
                                       Engine::SceneObject* parent = nullptr);
    // A plain placed object (no animator).
    static Engine::SceneObject* Box(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& name,
                                    const Placement& at);
    // A placed object animated by the controller at `controllerPath`.
    static Engine::Animator* Item(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& name,
                                  const Placement& at, const std::string& controllerPath);
    // A coloured shape filling its object.
    static Engine::UIImage* Shape(Engine::SceneObject* object, Engine::Color color,
                                  Engine::UIShape shape = Engine::UIShape::RoundedRect, float radius = 24);
    // A rounded card with a soft shadow.
    static Engine::UIImage* Card(Engine::SceneObject* object, Engine::Color color = Palette::Card);
    // A text line filling `parent` (or a child placed at `at`).
    static Engine::UIText* Label(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& text,
                                 float fontSize, Engine::Color color, bool bold = true, const Placement* at = nullptr);
    // An animated button with a press-effect face; the four per-button channels are created.
    static View::GenericButtonComponent* Button(Engine::Scene& scene, Engine::SceneObject* parent,
                                                const std::string& name, const Placement& at, const ButtonLook& look);

    // A channel private to `owner`, named "<owner's object>/<field>" in the
    // raise trace (foundation/Events/PrivateChannel.h).
    static Channel NewChannel(const Engine::Component& owner, const char* field) {
        return Core::Events::PrivateChannel(owner, field);
    }
    static Channel NewChannel(const Engine::SceneObject& owner, const char* field) {
        return Core::Events::PrivateChannel(owner.name + "/" + field);
    }
    // A listener on `host` that calls `response` when `channel` is raised.
    static void Listen(Engine::SceneObject* host, const Channel& channel, std::function<void()> response);
};

}  // namespace UI::Authoring
