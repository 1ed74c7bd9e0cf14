// Keyboard and pad focus among the buttons of the screen on top.
//
// The buttons that can take focus are those that listen, are focusable, are
// not a seat's hold button, and that nothing covers: the UI receiver's hit
// test at their middle finds them (a popup's or a dialog's buttons and
// backdrop lie over the screen below, so only the top layer's buttons
// qualify). The receiver picks them and answers what focus asks of a button
// (FocusSpace); focus keeps them in reading order: rows from the top, left
// to right in a row.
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

enum class FocusMove { Next, Previous, Up, Down, Left, Right };

// What focus asks of the buttons it moves among; the UI receiver answers.
class FocusSpace {
public:
    virtual Vec2 MiddleOf(const Component& button) const = 0;
    // The button Enter presses (the screen's default one).
    virtual bool IsDefault(const Component& button) const = 0;
    virtual bool Listens(const Component& button) const = 0;

protected:
    ~FocusSpace() = default;
};

class UIFocus {
public:
    explicit UIFocus(const FocusSpace& space) : _space(space) {}

    // The buttons that can take focus now: cleared, offered one by one, then
    // put in reading order.
    void ClearCandidates() { _candidates.clear(); }
    void Offer(Component* button) { _candidates.push_back(button); }
    void OrderCandidates();
    const std::vector<Component*>& Candidates() const { return _candidates; }

    // The focused button after the last candidates: kept if still a
    // candidate, else the default one (null when there is none).
    Component* Settle();
    Component* Focused() const { return _focused.Get(); }
    // Moves from the settled focus; returns the new one.
    Component* Move(FocusMove move);
    void Clear() {
        _focused = nullptr;
        _covered = nullptr;
    }

private:
    Vec2 middle(const Component* b) const { return _space.MiddleOf(*b); }
    Component* defaultButton() const;
    Component* along(const Component* from, Vec2 way) const;

    const FocusSpace& _space;
    std::vector<Component*> _candidates;
    Ref<Component> _focused;
    Ref<Component> _covered;  // the focus a popup came over
};

}  // namespace Engine
