// An on-screen button: reports press, release and click. Input reaches it
// through UIInput (mouse, touch, keyboard shortcuts, scripted taps).
//
//   | input                      | press             | release            | click                      |
//   |----------------------------|-------------------|--------------------|----------------------------|
//   | mouse button down / up     | down on it        | the up             | up still over it           |
//   | finger down / up           | down on it        | that finger lifts  | lifted still over it       |
//   | shortcut key down / up     | key down          | key up             | key up                     |
//   | script "tap <name>"        | at once           | at once            | at once                    |
//
// Several holders (two fingers, a finger and a key) make one press: the button
// is pressed by the first and released by the last. A button that is not
// active, not enabled or not interactable hears nothing; deactivating it lets
// go of it silently.
#pragma once
#include <SDL2/SDL_keycode.h>

#include <cstdint>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Scene.h"

namespace Engine {

class UIButton : public Component {
public:
    Delegate<void()> OnPress;
    Delegate<void()> OnRelease;
    Delegate<void()> OnClick;  // after OnRelease
    std::vector<SDL_Keycode> shortcutKeys;
    bool interactable = true;

    bool IsPressed() const { return _holders > 0; }
    bool Hears() const { return interactable && IsActiveAndEnabled() && !IsDestroyed(); }
    // Creation order; later buttons lie on top of earlier ones.
    uint64_t Sequence() const { return _sequence; }

    // Called by UIInput: a new holder, and a holder letting go.
    void Hold();
    void Let(bool click);
    // A holder letting go unheard (its kind of input is off, or the button
    // does not hear now): it stops counting, and no event is raised.
    void Drop();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _holders = 0;
    uint64_t _sequence = 0;
};

}  // namespace Engine
