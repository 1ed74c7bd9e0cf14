// Keyboard, pointer and touch input, gathered once per frame from SDL or from
// an input script, in the canvas's reference coordinates.
#pragma once
#include <SDL2/SDL_keycode.h>

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

enum class InputEventType {
    KeyDown, KeyUp,
    PointerDown, PointerUp, PointerMove,
    FingerDown, FingerUp, FingerMove,
    PadDown, PadUp,        // a game controller's button (a trigger counts as one)
    PadAdded, PadRemoved,  // a game controller plugged in or pulled out
    Custom
};

// The controller buttons the game tells apart; every other one is Other.
enum class PadButton { A, B, X, Y, LeftTrigger, RightTrigger, Start, Back, DpadUp, DpadDown, DpadLeft, DpadRight, Other };

struct InputEvent {
    InputEventType type = InputEventType::KeyDown;
    SDL_Keycode key = SDLK_UNKNOWN;
    float x = 0, y = 0;      // reference coordinates, origin top-left
    int64_t finger = 0;      // finger id for touch events
    int pad = -1;            // pad events: the controller's id while it stays plugged in
    int padPlayer = -1;      // pad events: the player it plays for (0 the first pad, 1 the second), -1 none
    PadButton padButton = PadButton::Other;
    std::string padName;     // PadAdded / PadRemoved: the pad's name
    std::string verb;        // custom script events: the verb and its arguments
    std::vector<std::string> args;
};

class Input {
public:
    // Key queries for the current frame, by SDL key code or SDL key name ("L", "Right Shift").
    static bool GetKeyDown(SDL_Keycode key);
    static bool GetKey(SDL_Keycode key);
    static bool GetKeyUp(SDL_Keycode key);
    static bool GetKeyDown(const std::string& keyName);
    static bool GetKey(const std::string& keyName);
    static bool GetKeyUp(const std::string& keyName);
    // Every event of the current frame, in arrival order.
    static const std::vector<InputEvent>& FrameEvents();
    // What the player has been using, followed from the events delivered (so
    // on-screen hints can name the right keys): a finger went down and no
    // key, mouse or pad button since; a pad plays for seat 0 (Blue) or 1 (Red).
    static bool TouchOnly();
    static bool PadSeated(int seat);

    // Listeners hear each event as it is delivered (the UI toolkit is one), in
    // the order they were added. One added during a delivery first hears the
    // next event; one removed during a delivery is not called again, not even
    // for the event being delivered.
    using Listener = std::function<void(const InputEvent&)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Frame-loop internals.
    static void Reset();
    static void BeginFrame();
    static void Deliver(const InputEvent& e);
};

// A timed event of an input script.
struct ScriptedInput {
    int64_t ms = 0;  // real time since start (the virtual clock when headless)
    InputEvent event;
};

class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Input scripts: one event per line, "#" starts a comment.
//   <ms> key-down <Key>          <ms> key-up <Key>
//   <ms> pointer-down <x> <y>    <ms> pointer-up <x> <y>
//   <ms> finger-down <id> <x> <y>    <ms> finger-up <id> <x> <y>
// Other verbs may be registered by the game (for instance tapping a button
// by name); they arrive as Custom events.
//
// Numbers are plain decimals: a time is whole milliseconds up to kMaxTimeMs,
// a finger id a whole number that fits 64 bits, a coordinate a finite number
// within +-kMaxCoordinate. A line holds no control characters but tabs (and
// a closing carriage return) and is at most kMaxLineBytes long.
class InputScript {
public:
    static constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;
    static constexpr size_t kMaxLineBytes = 4096;
    static constexpr int64_t kMaxTimeMs = 1'000'000'000'000;  // about 31 years
    static constexpr float kMaxCoordinate = 1'000'000;

    // Registers a custom verb taking between minArgs and maxArgs words.
    static void RegisterVerb(const std::string& verb, int minArgs, int maxArgs);
    // The names a custom verb's first argument may take (for instance the
    // buttons a "tap" can press): any other is an error of the script's line
    // when it is parsed, not a miss at run time. Empty: any name.
    static void SetVerbTargets(const std::string& verb, std::vector<std::string> names);
    // Reads and parses a script file. Only a regular file of at most
    // kMaxFileBytes is read (a FIFO or a device is refused before reading);
    // a malformed line throws InputScriptError naming file and line.
    static std::vector<ScriptedInput> Load(const std::string& path);
    static std::vector<ScriptedInput> Parse(const std::string& text, const std::string& fileName);
};

}  // namespace Engine
