/*
 * Turns SDL's game controller events into the engine's own input events and keeps a list of the
 * connected pads, each with a seat or none. The static handler finds the current game's system and
 * passes an event on by its kind: devices are attached or detached, buttons go through Press, axis
 * values through Axis. Triggers and the left stick become button presses as well, so whatever
 * receives the events sees one kind of press. All of it ends in one send function that stamps the
 * pad's id and seat on the event and delivers it.
 */
#include "engine/input/Gamepad.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {
namespace {
// Buttons with no case here, such as the shoulders and the stick clicks, become Other, which Press
// drops, so a new button needs a case here before it is ever reported.
PadButton FromSdl(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
        default: return PadButton::Other;
    }
}
}  // namespace

// The controllers are closed before the subsystem they belong to is shut down. SDL counts the
// users of a subsystem, so it is released only if this object opened it.
Gamepads::~Gamepads() {
    for (auto& pad : _pads)
        if (pad.controller) SDL_GameControllerClose(pad.controller);
    if (_subsystemOpen) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Gamepads& Gamepads::Get() { return Game::Current().GetOrAddSystem<Gamepads>(); }

const char* Gamepads::SeatName(int seat) {
    switch (seat) {
        case 0: return "Blue";
        case 1: return "Red";
        default: return "no seat";
    }
}

// The flag makes repeated calls harmless: SDL's count goes up once, matching the single release in
// the destructor. After a failure the flag stays false, so a later call tries again.
bool Gamepads::OpenSubsystem() {
    if (_subsystemOpen) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Error("Gamepads are not read: {0}", SDL_GetError());
        return false;
    }
    _subsystemOpen = true;
    return true;
}

// True means the event is of the controller kind, not that something came of it: it is also
// returned when there is no game to receive the event.
bool Gamepads::OnSdlEvent(const SDL_Event& ev) {
    if (ev.type < SDL_CONTROLLERAXISMOTION || ev.type > SDL_CONTROLLERDEVICEREMAPPED) return false;
    HandleSdlEvent(ev);
    return true;
}

void Gamepads::HandleSdlEvent(const SDL_Event& ev) {
    if (ev.type < SDL_CONTROLLERAXISMOTION || ev.type > SDL_CONTROLLERDEVICEREMAPPED) return;
    if (!Game::HasCurrent()) return;
    // Looks the system up without adding it, unlike Get, so a controller event never brings the
    // system into being.
    Gamepads* pads = Game::Current().FindSystem<Gamepads>();
    if (!pads) return;
    switch (ev.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // `which` is a device index here; every later event names the instance id.
            SDL_GameController* controller = SDL_GameControllerOpen(ev.cdevice.which);
            if (!controller) {
                Log::Error("Gamepad could not be opened: {0}", SDL_GetError());
                return;
            }
            const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            if (pads->find(id)) {
                // Already open (SDL reports pads present at start-up once more): drop the extra reference.
                SDL_GameControllerClose(controller);
                return;
            }
            // SDL may know no name for a controller and returns null then, which must not reach a
            // std::string.
            const char* name = SDL_GameControllerName(controller);
            pads->Attach(id, name ? name : "Unnamed gamepad", controller);
            return;
        }
        case SDL_CONTROLLERDEVICEREMOVED: pads->Detach(ev.cdevice.which); return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            pads->Press(ev.cbutton.which, FromSdl(ev.cbutton.button), ev.type == SDL_CONTROLLERBUTTONDOWN);
            return;
        case SDL_CONTROLLERAXISMOTION: pads->Axis(ev.caxis.which, ev.caxis.axis, ev.caxis.value); return;
        default: return;
    }
}

Gamepads::Pad* Gamepads::find(int id) {
    for (auto& pad : _pads)
        if (pad.id == id) return &pad;
    return nullptr;
}

// -1 stands both for a pad that is not connected and for one that found every seat taken.
int Gamepads::SeatOf(int id) const {
    for (const auto& pad : _pads)
        if (pad.id == id) return pad.seat;
    return -1;
}

void Gamepads::send(const Pad& pad, InputEventType type, PadButton button) {
    InputEvent e;
    e.type = type;
    e.pad = pad.id;
    e.padPlayer = pad.seat;
    e.padButton = button;
    if (type == InputEventType::PadAdded || type == InputEventType::PadRemoved) e.padName = pad.name;
    Input::Deliver(e);
}

// Takes over the controller: it is closed here when the id is already known, otherwise in Detach
// or the destructor. A null controller is accepted and simply never closed.
void Gamepads::Attach(int id, const std::string& name, _SDL_GameController* controller) {
    if (find(id)) {
        if (controller) SDL_GameControllerClose(controller);
        return;
    }
    Pad pad;
    pad.id = id;
    pad.name = name;
    pad.controller = controller;
    // The lowest free seat wins and nobody is moved. With pads in seats 0 and 1, when the first
    // leaves the second keeps seat 1, and the next pad to arrive gets seat 0.
    for (int seat = 0; seat < kSeats && pad.seat < 0; ++seat)
        if (std::none_of(_pads.begin(), _pads.end(), [seat](const Pad& p) { return p.seat == seat; })) pad.seat = seat;
    // The pad joins the list before PadAdded goes out, so SeatOf already knows it when the event
    // is sent.
    _pads.push_back(pad);
    if (pad.seat >= 0) Log::Info("Gamepad connected: {0} as {1}", name, SeatName(pad.seat));
    else Log::Info("Gamepad connected: {0} (both seats taken: menus only)", name);
    send(pad, InputEventType::PadAdded, PadButton::Other);
}

void Gamepads::Detach(int id) {
    auto it = std::find_if(_pads.begin(), _pads.end(), [id](const Pad& p) { return p.id == id; });
    if (it == _pads.end()) return;
    // A copy, because erasing ends the life of the list's entry while its controller, name and
    // seat are still needed below.
    const Pad pad = *it;
    _pads.erase(it);
    if (pad.controller) SDL_GameControllerClose(pad.controller);
    if (pad.seat >= 0) Log::Info("Gamepad disconnected: {0} as {1}", pad.name, SeatName(pad.seat));
    else Log::Info("Gamepad disconnected: {0}", pad.name);
    // The receiver lets go of whatever the pad held first, so nothing stays pressed.
    send(pad, InputEventType::PadRemoved, PadButton::Other);
}

void Gamepads::Press(int id, PadButton button, bool down) {
    Pad* pad = find(id);
    if (!pad || button == PadButton::Other) return;
    send(*pad, down ? InputEventType::PadDown : InputEventType::PadUp, button);
}

// Turns an analogue value into presses, with one limit to go down and another to come up. A value
// between them changes nothing, so a trigger trembling around the upper limit sends a single
// PadDown. The flag belongs to the pad and remembers the state from one axis event to the next.
void Gamepads::crossing(Pad& pad, bool& isDown, bool nowPast, bool nowBelow, PadButton button) {
    if (!isDown && nowPast) {
        isDown = true;
        send(pad, InputEventType::PadDown, button);
    } else if (isDown && nowBelow) {
        isDown = false;
        send(pad, InputEventType::PadUp, button);
    }
}

void Gamepads::Axis(int id, int axis, int16_t value) {
    Pad* pad = find(id);
    if (!pad) return;
    const int v = value;
    switch (axis) {
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            crossing(*pad, pad->leftTrigger, v >= kTriggerDown, v < kTriggerUp, PadButton::LeftTrigger);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            crossing(*pad, pad->rightTrigger, v >= kTriggerDown, v < kTriggerUp, PadButton::RightTrigger);
            break;
        // One axis drives two opposite buttons, each with its own flag. A jump from full left to
        // full right in one event lets go of DpadLeft first and then presses DpadRight. The events
        // carry the D-pad's button names, so a receiver cannot tell stick from D-pad.
        case SDL_CONTROLLER_AXIS_LEFTX:
            crossing(*pad, pad->stickLeft, v <= -kTriggerDown, v > -kTriggerUp, PadButton::DpadLeft);
            crossing(*pad, pad->stickRight, v >= kTriggerDown, v < kTriggerUp, PadButton::DpadRight);
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:  // SDL's y grows downwards
            crossing(*pad, pad->stickUp, v <= -kTriggerDown, v > -kTriggerUp, PadButton::DpadUp);
            crossing(*pad, pad->stickDown, v >= kTriggerDown, v < kTriggerUp, PadButton::DpadDown);
            break;
        default: break;
    }
}

}  // namespace Engine
