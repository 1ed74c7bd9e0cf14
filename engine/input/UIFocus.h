// Keyboard and pad focus among the buttons of the screen on top.
//
// The buttons that can take focus are those that listen, are focusable, are
// not a seat's hold button, and that nothing covers: the receiver's hit test
// at their middle finds them (a popup's or a dialog's buttons and backdrop
// lie over the screen below, so only the top layer's buttons qualify). They
// are kept in reading order: rows from the top, left to right in a row.
//
//   | move         | goes to                                                    |
//   |--------------|------------------------------------------------------------|
//   | Next / Prev  | the following / preceding button in reading order (wraps)  |
//   | Up/Down/...  | the nearest button that way (distance along the way, plus  |
//   |              | twice the distance across it); none that way: as Next      |
//   |              | (Down, Right) or Prev (Up, Left), so every button is met   |
//
// When the focused button goes away (its screen hid, a popup came over it)
// focus falls back to the screen's default button: the one Enter presses
// (its shortcut), else the first in reading order. A button a popup came
// over gets focus back when it is uncovered again.
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace Engine {

class UIButton;
class UIInput;

enum class FocusMove { Next, Previous, Up, Down, Left, Right };

class UIFocus {
public:
    // Gathers the buttons that can take focus now; true when a seat's hold
    // button listens (a round is on: then none can, see UIInput).
    bool Collect(const std::vector<Ref<UIButton>>& buttons, const UIInput& input);
    const std::vector<UIButton*>& Candidates() const { return _candidates; }

    // The focused button after the last Collect: kept if still a candidate,
    // else the default one (null when there is none).
    UIButton* Settle();
    UIButton* Focused() const { return _focused.Get(); }
    // Moves from the settled focus; returns the new one.
    UIButton* Move(FocusMove move);
    void Clear() {
        _focused = nullptr;
        _covered = nullptr;
    }

private:
    static Vec2 Middle(const UIButton* b);
    UIButton* defaultButton() const;
    UIButton* along(const UIButton* from, Vec2 way) const;

    std::vector<UIButton*> _candidates;
    Ref<UIButton> _focused;
    Ref<UIButton> _covered;  // the focus a popup came over
};

}  // namespace Engine
