/*
 * Assembles scene objects and their components into the parts that screens are made of. The larger
 * parts build on the smaller: Item starts from Box, Card from Shape, and Button combines Item,
 * Shape and Label. Most calls return the component or object just made, so a builder can adjust it
 * or hang more on it. Nothing is remembered between calls.
 */
#include "ui/Authoring/WidgetKit.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "foundation/Events/GameEventListener.h"

namespace UI::Authoring {

using namespace Engine;

SceneObject* WidgetKit::Canvas(Scene& scene, const std::string& name, int sortingOrder, SceneObject* parent) {
    auto* o = scene.CreateObject(name, parent);
    o->AddComponent<Engine::Canvas>()->sortingOrder = sortingOrder;
    o->AddComponent<RectTransform>()->Stretch();
    return o;
}

SceneObject* WidgetKit::Box(Scene& scene, SceneObject* parent, const std::string& name, const Placement& at) {
    auto* o = scene.CreateObject(name, parent);
    o->AddComponent<RectTransform>()->Place(at.anchor, at.size, at.offset);
    return o;
}

Animator* WidgetKit::Item(Scene& scene, SceneObject* parent, const std::string& name, const Placement& at,
                          const std::string& controllerPath) {
    auto* o = Box(scene, parent, name, at);
    auto* a = o->AddComponent<Animator>();
    a->SetController(AnimatorController::Load(controllerPath));
    return a;
}

UIImage* WidgetKit::Shape(SceneObject* object, Color color, UIShape shape, float radius) {
    auto* img = object->AddComponent<UIImage>();
    img->color = color;
    img->shape = shape;
    img->cornerRadius = radius;
    return img;
}

UIImage* WidgetKit::Card(SceneObject* object, Color color) {
    auto* img = Shape(object, color, UIShape::RoundedRect, 28);
    img->shadowOffset = {0, 10};
    img->outline = 5;
    img->outlineColor = Palette::Ink;
    return img;
}

// The text always gets a child object of its own, even without a placement, so it can go over a
// parent that already has an image. Each such child is named "Label", so the name can't tell
// siblings apart.
UIText* WidgetKit::Label(Scene& scene, SceneObject* parent, const std::string& text, float fontSize, Color color,
                         bool bold, const Placement* at) {
    auto* o = scene.CreateObject("Label", parent);
    auto* rt = o->AddComponent<RectTransform>();
    if (at) rt->Place(at->anchor, at->size, at->offset);
    else rt->Stretch();
    auto* t = o->AddComponent<UIText>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->bold = bold;
    return t;
}

// Builds two nested objects, each with its own animator. The outer one takes the show and hide
// controller and the input; the inner face takes the press effect and carries both shape and
// label, so whatever that effect does to the face takes the label along.
View::GenericButtonComponent* WidgetKit::Button(Scene& scene, SceneObject* parent, const std::string& name,
                                                const Placement& at, const ButtonLook& look) {
    auto* item = Item(scene, parent, name, at, look.controller);
    SceneObject* o = &item->Object();
    o->AddComponent<UIButton>()->shortcutKeys = look.keys;
    auto* face = scene.CreateObject(name + "Effect", o);
    face->AddComponent<RectTransform>()->Stretch();
    face->AddComponent<Animator>()->SetController(AnimatorController::Load("ui/animators/ButtonEffect.json"));
    auto* img = Shape(face, look.color, look.shape, 26);
    img->outline = 5;
    img->outlineColor = Palette::Ink;
    img->shadowOffset = {0, 8};
    // With an empty label no text object is made, which leaves the face free for other content.
    if (!look.label.empty()) {
        auto* text = Label(scene, face, look.label, look.fontSize, Palette::White);
        text->shadowOffset = {0, 3};
    }
    auto* button = o->AddComponent<View::GenericButtonComponent>();
    button->_effectObject = face;
    // Each button gets channels of its own, so a listener on one button's click doesn't hear
    // another's. The button component must exist first, as the name is made from its object: a
    // button "Play" gives "Play/_buttonClickGE".
    button->_buttonClickGE = NewChannel(*button, "_buttonClickGE");
    button->_pressedGE = NewChannel(*button, "_pressedGE");
    button->_releasedGE = NewChannel(*button, "_releasedGE");
    button->_enteredNormalGE = NewChannel(*button, "_enteredNormalGE");
    return button;
}

// Each call adds another listener component, so one host can answer several channels, or one
// channel several times. Whatever the response captures must stay valid as long as the channel can
// reach this listener.
void WidgetKit::Listen(SceneObject* host, const Channel& channel, std::function<void()> response) {
    auto* l = host->AddComponent<Core::Events::GameEventListener>();
    l->Event = channel;
    l->Response.Add(std::move(response));
}

}  // namespace UI::Authoring
