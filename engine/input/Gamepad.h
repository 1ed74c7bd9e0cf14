// Game controllers through SDL's game controller layer. Each plugged-in pad
// gets a player seat: the first free one of Blue (seat 0) and Red (seat 1),
// so the first pad plays Blue, the second Red, and a pad plugged back in
// takes the seat it left. A third pad has no seat and only moves and presses
// in menus.
//
// Pads reach the game as input events (PadDown / PadUp with the pad's id and
// seat, PadAdded / PadRemoved), which the UI receiver turns into button
// presses (the UI receiver subscribes to them; the pads know no UI). Triggers count as buttons: down past kTriggerDown,
// up again below kTriggerUp, so a trigger resting near the threshold does
// not chatter. The left stick moves like the D-pad, with the same
// thresholds.
//
//   | SDL event                    | what happens                                         |
//   |------------------------------|------------------------------------------------------|
//   | controller device added      | opened, seated, "Gamepad connected: <name> as Blue"  |
//   | controller device removed    | PadRemoved, "Gamepad disconnected: <name> as Blue",  |
//   |                              | PlayerPadLost when that seat's button is in play     |
//   | controller button down / up  | PadDown / PadUp                                      |
//   | trigger / left stick motion  | PadDown / PadUp when it crosses the thresholds       |
//
// A window game opens the controller subsystem when its UI receiver starts;
// a headless game reads no devices (its runs stay the same on any machine),
// but tests may open it or feed Attach / Press / Detach directly.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Game.h"
#include "engine/core/Input.h"

union SDL_Event;
struct _SDL_GameController;

namespace Engine {

class Gamepads : public FrameSystem {
public:
    static constexpr int kSeats = 2;
    static constexpr int16_t kTriggerDown = 16000;  // about half way
    static constexpr int16_t kTriggerUp = 8000;

    Gamepads() = default;
    ~Gamepads() override;
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // The pads of the current game (created on first use).
    static Gamepads& Get();
    // Hands one SDL event to the current game's pads; anything but a
    // controller event, or no game with pads, is ignored.
    static void HandleSdlEvent(const SDL_Event& event);
    // The frame loop's hook: takes the controller events.
    bool OnSdlEvent(const SDL_Event& event) override;
    // "Blue", "Red", or "no seat".
    static const char* SeatName(int seat);

    // Starts SDL's controller subsystem: pads already plugged in arrive as
    // device-added events. False (and logged) when SDL refuses.
    bool OpenSubsystem();

    // Told when a seated pad is pulled out while its player's hold button is
    // on screen and listening (a round in play): the seat, the pad's name.
    // The scene pauses the round from here. The UI receiver raises it: it
    // hears the pad's PadRemoved and knows whether that seat is in play.
    Delegate<void(int seat, const std::string& name)> PlayerPadLost;

    // What the SDL events come down to; `id` is the pad's instance id.
    // SDL-less callers (tests) may use them with ids of their own.
    void Attach(int id, const std::string& name, _SDL_GameController* controller = nullptr);
    void Detach(int id);
    void Press(int id, PadButton button, bool down);
    // A trigger or stick axis moved (SDL_GameControllerAxis, SDL's range).
    void Axis(int id, int axis, int16_t value);

    // The seat of a plugged-in pad (-1: none, or no such pad), and how many are in.
    int SeatOf(int id) const;
    int Count() const { return static_cast<int>(_pads.size()); }

private:
    struct Pad {
        int id = -1;
        int seat = -1;
        std::string name;
        _SDL_GameController* controller = nullptr;  // owned when not null
        // Axis-made buttons that are down now: triggers and the stick's four directions.
        bool leftTrigger = false, rightTrigger = false;
        bool stickLeft = false, stickRight = false, stickUp = false, stickDown = false;
    };
    Pad* find(int id);
    void send(const Pad& pad, InputEventType type, PadButton button);
    void crossing(Pad& pad, bool& isDown, bool nowPast, bool nowBelow, PadButton button);

    std::vector<Pad> _pads;
    bool _subsystemOpen = false;
};

}  // namespace Engine
