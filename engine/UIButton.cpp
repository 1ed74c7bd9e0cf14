/*
 * Counts the holders of a button and raises its events as the first one arrives and the last one
 * lets go.
 */
#include "engine/UIButton.h"

#include "engine/UIInput.h"

namespace Engine {
namespace {
uint64_t g_nextSequence = 1;
}

void UIButton::Awake() { _sequence = g_nextSequence++; }

void UIButton::OnEnable() { UIInput::Get().Add(this); }

void UIButton::OnDisable() {
    // Zeroed without OnRelease; a Let that comes later finds no holder and returns.
    _holders = 0;
    if (Game::HasCurrent()) UIInput::Get().Remove(this);
}

void UIButton::Hold() {
    // An error in a handler ends that handler only; input goes on.
    if (++_holders == 1) SafeCall("UIButton press", this, [this] { OnPress(); });
}

void UIButton::Let(bool click) {
    if (_holders == 0) return;
    if (--_holders > 0) return;
    // The count is already zero, so IsPressed() is false when OnRelease starts.
    SafeCall("UIButton release", this, [this] { OnRelease(); });
    if (click) SafeCall("UIButton click", this, [this] { OnClick(); });
}

void UIButton::Drop() {
    if (_holders > 0) --_holders;
}

}  // namespace Engine
