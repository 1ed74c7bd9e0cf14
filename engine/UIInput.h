// The UI input receiver: turns the frame's mouse, touch and keyboard events
// (and scripted taps) into presses, releases and clicks of UIButtons. Each
// kind of input can be switched off; while it is off its events reach no
// button at all.
//
// Every holder is tied to the button it went down on until it lets go: the
// mouse, each finger by its id, each shortcut key, each scripted press. So
// two players can hold their own buttons at the same time.
//
// Script verbs (registered with InputScript):
//   <ms> tap <ButtonName>       press, release and click
//   <ms> press <ButtonName>     hold until...
//   <ms> release <ButtonName>   ...this lets go (and clicks)
// Scripted taps count as touch input. A name with no active button is logged.
#pragma once
#include <map>
#include <string>

#include "engine/Game.h"
#include "engine/Input.h"
#include "engine/UIButton.h"

namespace Engine {

class UIInput : public FrameSystem {
public:
    UIInput();
    ~UIInput() override;
    UIInput(const UIInput&) = delete;
    UIInput& operator=(const UIInput&) = delete;

    // The receiver of the current game (created on first use).
    static UIInput& Get();
    // Makes "tap", "press" and "release" known to input scripts (idempotent).
    static void RegisterScriptVerbs();

    bool mouseEnabled = true;
    bool touchEnabled = true;
    bool keyboardEnabled = true;
    bool controllerEnabled = true;  // no controller is read yet; kept for the switch
    void SetAllEnabled(bool enabled);

    // As a finger would (honours touchEnabled); false when no active button has that name.
    bool Tap(const std::string& buttonName);
    bool Press(const std::string& buttonName);
    bool Release(const std::string& buttonName);

    // Buttons register while active.
    void Add(UIButton* button);
    void Remove(UIButton* button);
    // The active button with that object name that lies on top, or null.
    UIButton* FindButton(const std::string& buttonName) const;
    // The button under a point in reference coordinates, or null.
    UIButton* HitTest(Vec2 point) const;

    void OnSceneUnload() override;

private:
    void OnEvent(const InputEvent& e);
    void Down(const std::string& holder, UIButton* button);
    void Up(const std::string& holder, bool clickIfOver, Vec2 point, bool deliver);
    static bool OnTop(const UIButton* a, const UIButton* b);

    int _listener = 0;
    std::vector<Ref<UIButton>> _buttons;
    std::map<std::string, Ref<UIButton>> _holders;
};

}  // namespace Engine
