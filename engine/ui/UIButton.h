// An on-screen button: reports press, release and click. Input reaches it
// through UIInput (mouse, touch, keyboard shortcuts, scripted taps).
//
//   | input                      | press             | release            | click                      |
//   |----------------------------|-------------------|--------------------|----------------------------|
//   | mouse button down / up     | down on it        | the up             | up still over it           |
//   | finger down / up           | down on it        | that finger lifts  | lifted still over it       |
//   | shortcut key down / up     | key down          | key up             | key up                     |
//   | script "tap <name>"        | at once           | at once            | at once                    |
//   | focus key (Enter, Space)   | key down          | key up             | key up                     |
//   | a pad's A on the focus     | A down            | A up               | A up                       |
//   | a seat's pad (playerPad)   | face button or    | its last one up    | its last one up            |
//   |                            | trigger down      |                    |                            |
//   | a pad's Start (padStart)   | Start down        | Start up           | Start up                   |
//
// Several holders (two fingers, a finger and a key) make one press: the button
// is pressed by the first and released by the last. A button that is not
// active, not enabled or not interactable hears no new press and no click,
// but a press it heard always ends with its release: a hold that ends while
// the button is hidden, switched off or covered, or while its kind of input
// is off, still releases it (without a click).
#pragma once
#include <SDL2/SDL_keycode.h>

#include <cstdint>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/render/Render.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIGraphics.h"

namespace Engine {

class UIButton : public Component {
public:
    // How the focus ring and the hover light look, in reference pixels.
    static constexpr Color kRingColor{255, 214, 64, 255};
    static constexpr Color kRingEdge{30, 24, 40, 220};
    static constexpr Color kHoverColor{255, 255, 255, 70};
    static constexpr float kRingGap = 5;
    static constexpr float kRingWidth = 7;
    // Above every canvas order the game uses.
    static constexpr int kDecorationOrder = 100000;

    Delegate<void()> OnPress;
    Delegate<void()> OnRelease;
    Delegate<void()> OnClick;  // after OnRelease
    std::vector<SDL_Keycode> shortcutKeys;
    bool interactable = true;
    // Keyboard and pad focus may land on it (a full-screen backdrop sets false).
    bool focusable = true;
    // A hold button played by the pad in this seat (0 the first pad, 1 the
    // second): any face button or trigger of that pad holds it. Such a button
    // is played by its own keys and pad, so focus passes it by, and while one
    // listens a round is on and focus keys rest (see UIInput).
    int playerPad = -1;
    // A pad's Start presses it (the pause button, and the popup's resume).
    bool padStart = false;

    bool IsPressed() const { return _holders > 0; }
    // Drawn with the focus ring (keyboard or pad focus on it, shown), and
    // under the mouse pointer. Set by UIInput.
    bool ShowsFocusRing() const { return _ring; }
    bool IsHovered() const { return _hovered; }
    bool Hears() const { return interactable && IsActiveAndEnabled() && !IsDestroyed(); }
    // Creation order; later buttons lie on top of earlier ones.
    uint64_t Sequence() const { return _sequence; }

    // Called by UIInput: a new holder, and a holder letting go (the last
    // one releases, and clicks when asked).
    void Hold();
    void Let(bool click);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Only while ringed or hovered: above every canvas, since only a button
    // that nothing covers can take focus or the pointer.
    int RenderOrder() const override;
    void OnRender(Renderer& renderer) override;

private:
    friend class UIInput;
    // The shape the ring and the hover light follow: the first image on the
    // button or below it.
    const UIImage* look();

    int _holders = 0;
    bool _ring = false, _hovered = false;
    Ref<UIImage> _look;
    uint64_t _sequence = 0;
};

}  // namespace Engine
