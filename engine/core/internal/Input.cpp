/*
 * Keeps the input state of the current frame and turns text scripts into timed events. Deliver
 * updates the key sets and the touch and pad flags, stores the event in the frame's list and then
 * calls the listeners. BeginFrame has to run before a frame's first Deliver, or the last frame's
 * presses and events still show. All of this state sits in file-level variables without a lock, so
 * the calls belong on one thread. On the script side, Load reads a file and hands it to Parse,
 * which throws InputScriptError at the first bad line.
 */
#include "engine/core/Input.h"

#include "engine/core/internal/Compat/FromChars.h"

#include <SDL2/SDL_keyboard.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <sstream>

#include "engine/core/FileReader.h"

namespace Engine {
namespace {
std::vector<InputEvent> g_frameEvents;
bool g_touchOnly = false;
bool g_padSeated[2] = {false, false};

// A handful of keys at a time: a flat list with room kept, so a key press
// never allocates.
class KeySet {
public:
    KeySet() { _keys.reserve(32); }
    bool Has(SDL_Keycode key) const { return std::find(_keys.begin(), _keys.end(), key) != _keys.end(); }
    void Add(SDL_Keycode key) {
        if (!Has(key)) _keys.push_back(key);
    }
    // The last key fills the gap, so nothing else moves; the order of the keys is therefore not
    // kept.
    void Remove(SDL_Keycode key) {
        if (auto it = std::find(_keys.begin(), _keys.end(), key); it != _keys.end()) {
            *it = _keys.back();
            _keys.pop_back();
        }
    }
    void Clear() { _keys.clear(); }

private:
    std::vector<SDL_Keycode> _keys;
};
KeySet g_held, g_down, g_up;
// Delivery walks this list in place: a removal during a walk only clears the
// entry (id 0), and the list is compacted once the outermost walk ends.
struct ListenerEntry {
    int id;
    Input::Listener listener;
};
// A deque: a listener added during a walk must not move the one that is running.
std::deque<ListenerEntry> g_listeners;
// Starts at 1, which leaves 0 free to mark a removed entry.
int g_nextListener = 1;
int g_delivering = 0;  // nesting depth of Deliver
bool g_removedWhileDelivering = false;

// Both ends are inclusive and count the words after the verb, without the time and the verb
// itself.
struct VerbRange {
    int minArgs, maxArgs;
};
// Built on first use, so a verb can be registered even from another file's static initialiser.
std::map<std::string, VerbRange>& Verbs() {
    static std::map<std::string, VerbRange> verbs;
    return verbs;
}
// The names a verb's first argument may take, by verb (none listed: any).
std::map<std::string, std::vector<std::string>>& VerbTargets() {
    static std::map<std::string, std::vector<std::string>> targets;
    return targets;
}

// SDL answers an unknown name with SDLK_UNKNOWN, so the queries by name raise no error for a
// misspelt key; they just look that code up.
SDL_Keycode KeyFromName(const std::string& name) { return SDL_GetKeyFromName(name.c_str()); }
}  // namespace

bool Input::GetKeyDown(SDL_Keycode key) { return g_down.Has(key); }
bool Input::GetKey(SDL_Keycode key) { return g_held.Has(key); }
bool Input::GetKeyUp(SDL_Keycode key) { return g_up.Has(key); }
bool Input::GetKeyDown(const std::string& n) { return GetKeyDown(KeyFromName(n)); }
bool Input::GetKey(const std::string& n) { return GetKey(KeyFromName(n)); }
bool Input::GetKeyUp(const std::string& n) { return GetKeyUp(KeyFromName(n)); }
const std::vector<InputEvent>& Input::FrameEvents() { return g_frameEvents; }

int Input::AddListener(Listener listener) {
    int id = g_nextListener++;
    g_listeners.push_back({id, std::move(listener)});
    return id;
}

void Input::RemoveListener(int id) {
    // Entries removed during a walk carry id 0 until the list is compacted, so 0 must not match
    // here. An id that is not in the list is ignored.
    if (id <= 0) return;
    for (auto& entry : g_listeners) {
        if (entry.id != id) continue;
        if (g_delivering > 0) {
            // The listener may be the one running now: keep its function alive until the walk ends.
            entry.id = 0;
            g_removedWhileDelivering = true;
        } else {
            std::erase_if(g_listeners, [id](const ListenerEntry& e) { return e.id == id; });
        }
        return;
    }
}

// Clears state only: listeners, their ids and the registered verbs stay as they are.
void Input::Reset() {
    g_frameEvents.clear();
    g_touchOnly = false;
    g_padSeated[0] = g_padSeated[1] = false;
    g_held.Clear();
    g_down.Clear();
    g_up.Clear();
}

// g_held is left alone, since a key stays held across frames until its KeyUp arrives.
void Input::BeginFrame() {
    g_frameEvents.clear();
    g_down.Clear();
    g_up.Clear();
}

bool Input::TouchOnly() { return g_touchOnly; }
bool Input::PadSeated(int seat) { return seat >= 0 && seat < 2 && g_padSeated[seat]; }

// The state is updated before the listeners run, so a listener that calls GetKeyDown or TouchOnly
// already sees the effect of the event it is given.
void Input::Deliver(const InputEvent& e) {
    switch (e.type) {
        // The latest press decides: a finger sets the flag, a key, pointer or pad press clears it.
        // Moves and releases leave it unchanged.
        case InputEventType::FingerDown: g_touchOnly = true; break;
        case InputEventType::KeyDown:
        case InputEventType::PointerDown:
        case InputEventType::PadDown: g_touchOnly = false; break;
        case InputEventType::PadAdded:
        case InputEventType::PadRemoved:
            if (e.padPlayer >= 0 && e.padPlayer < 2) g_padSeated[e.padPlayer] = e.type == InputEventType::PadAdded;
            break;
        default: break;
    }
    if (e.type == InputEventType::KeyDown) {
        // Tested before the key joins g_held, so a second KeyDown without a KeyUp between is no
        // new press. A key pressed and released within one frame ends up in both g_down and g_up
        // but not in g_held.
        if (!g_held.Has(e.key)) g_down.Add(e.key);
        g_held.Add(e.key);
    } else if (e.type == InputEventType::KeyUp) {
        g_held.Remove(e.key);
        g_up.Add(e.key);
    }
    if (g_frameEvents.capacity() < 32) g_frameEvents.reserve(32);  // kept: a frame's events do not allocate
    g_frameEvents.push_back(e);
    // By index, up to the count at the start: a listener added meanwhile waits for the next event.
    struct Walk {
        // Counted by constructor and destructor, so the depth is right again even when a listener
        // throws.
        Walk() { ++g_delivering; }
        ~Walk() {
            // Only the outermost walk may compact: erasing inside a nested Deliver would shift the
            // entries that the outer loops still reach by index.
            if (--g_delivering == 0 && g_removedWhileDelivering) {
                g_removedWhileDelivering = false;
                std::erase_if(g_listeners, [](const ListenerEntry& entry) { return entry.id == 0; });
            }
        }
    } walk;
    // The list cannot get shorter than this during the walk, because RemoveListener only marks
    // entries while g_delivering is above 0.
    const size_t count = g_listeners.size();
    for (size_t i = 0; i < count; ++i)
        if (g_listeners[i].id != 0) g_listeners[i].listener(e);
}

// ---- Input scripts -----------------------------------------------------------

void InputScript::RegisterVerb(const std::string& verb, int minArgs, int maxArgs) {
    // Registering a verb again replaces its range.
    Verbs()[verb] = VerbRange{minArgs, maxArgs};
}

void InputScript::SetVerbTargets(const std::string& verb, std::vector<std::string> names) {
    // An empty list lifts the restriction instead of forbidding every name.
    if (names.empty()) VerbTargets().erase(verb);
    else VerbTargets()[verb] = std::move(names);
}

std::vector<ScriptedInput> InputScript::Load(const std::string& path) {
    std::string text;
    try {
        text = ReadFile(path, kMaxFileBytes, "input script");
    } catch (const FileReadError& e) {
        // Rethrown as the type Parse uses, so a caller of Load handles unreadable and malformed
        // scripts alike.
        throw InputScriptError(e.what());
    }
    return Parse(text, path);
}

namespace {
// A line as the error messages show it: control bytes escaped, long lines cut.
std::string Printable(const std::string& line) {
    // Counts bytes of the input, not of the result: an escaped byte takes four characters, so 120
    // control bytes print as 480.
    constexpr size_t kShown = 120;
    std::string out;
    for (size_t i = 0; i < line.size() && i < kShown; ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c < 0x20 || c == 0x7f) out += fmt::format("\\x{:02x}", c);
        else out += static_cast<char>(c);
    }
    if (line.size() > kShown) out += "...";
    return out;
}

bool Digits(const std::string& word, size_t from) {
    // Nothing left to read is a failure, which is what rejects an empty word and a lone "-".
    if (from >= word.size()) return false;
    for (size_t i = from; i < word.size(); ++i)
        if (word[i] < '0' || word[i] > '9') return false;
    return true;
}

// A whole decimal number that fits 64 bits, with an optional minus sign.
bool ParseWhole(const std::string& word, bool allowMinus, int64_t& out) {
    if (!Digits(word, allowMinus && !word.empty() && word[0] == '-' ? 1 : 0)) return false;
    // The digits are already checked, so what can still fail is the size: 99999999999999999999
    // does not fit 64 bits and is refused.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    return error == std::errc() && end == word.data() + word.size();
}
}  // namespace

std::vector<ScriptedInput> InputScript::Parse(const std::string& text, const std::string& fileName) {
    std::vector<ScriptedInput> out;
    std::string line;
    int lineNo = 0;
    // Always throws, and the code after each call relies on that. It reads line and lineNo by
    // reference, so the message shows the line being parsed at that moment.
    auto fail = [&](const std::string& why) {
        throw InputScriptError(fileName + ":" + std::to_string(lineNo) + ": " + why + " (line: \"" + Printable(line) +
                               "\")");
    };
    auto number = [&](const std::string& word, const char* what) -> float {
        float v = 0;
        const auto [end, error] =
            Compat::FromCharsFixed(word.data(), word.data() + word.size(), v);
        // The whole word must be used up: "12px" stops at 'p' and "1e5" at 'e', so both are
        // refused.
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(v))
            fail(std::string("bad ") + what + " \"" + word + "\"");
        if (std::fabs(v) > kMaxCoordinate)
            fail(std::string(what) + " \"" + word + "\" is out of range (at most " +
                 std::to_string(static_cast<int>(kMaxCoordinate)) + " either way)");
        return v;
    };
    // A last line without a newline is still read, as next becomes text.size(); a final newline
    // adds no empty line. For "a\n", at is 2 after the first pass, which equals the size.
    for (size_t at = 0; at < text.size();) {
        size_t next = text.find('\n', at);
        if (next == std::string::npos) next = text.size();
        line.assign(text, at, next - at);
        at = next + 1;
        // Blank and comment lines count too, so the number matches what an editor shows.
        ++lineNo;
        // Has to come before the control character check, which would otherwise refuse every line
        // of a file with CRLF endings.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > kMaxLineBytes)
            fail("line longer than " + std::to_string(kMaxLineBytes) + " bytes");
        for (char ch : line) {
            // Where char is signed, bytes from 0x80 up would be negative and pass for control
            // characters without this cast.
            const unsigned char c = static_cast<unsigned char>(ch);
            if ((c < 0x20 && c != '\t') || c == 0x7f) fail(fmt::format("control character 0x{:02x}", c));
        }
        // Without a '#', find gives npos and substr keeps the whole line. The length and character
        // checks above cover the comment part as well.
        std::string body = line.substr(0, line.find('#'));
        std::istringstream words(body);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        if (w.size() < 2) fail("expected \"<ms> <event> ...\"");
        ScriptedInput si;
        // A minus sign is not allowed here, so only the upper limit needs a test.
        if (!ParseWhole(w[0], false, si.ms) || si.ms > kMaxTimeMs)
            fail("bad time \"" + w[0] + "\" (whole milliseconds, 0 to " + std::to_string(kMaxTimeMs) + ")");
        const std::string& verb = w[1];
        size_t argc = w.size() - 2;
        auto needArgs = [&](size_t n) {
            if (argc != n) fail("\"" + verb + "\" takes " + std::to_string(n) + " argument(s)");
        };
        InputEvent& e = si.event;
        // The built-in events are matched first, so a registered verb with one of their names is
        // not reached.
        if (verb == "key-down" || verb == "key-up") {
            if (argc < 1) fail("\"" + verb + "\" needs a key name");
            // Key names may hold blanks ("Right Shift").
            std::string name;
            // "500 key-down Right Shift" has w[2] = "Right" and w[3] = "Shift", joined to "Right
            // Shift"; several blanks in a row become one.
            for (size_t i = 2; i < w.size(); ++i) name += (i > 2 ? " " : "") + w[i];
            e.key = SDL_GetKeyFromName(name.c_str());
            if (e.key == SDLK_UNKNOWN) fail("unknown key \"" + name + "\"");
            e.type = verb == "key-down" ? InputEventType::KeyDown : InputEventType::KeyUp;
        } else if (verb == "pointer-down" || verb == "pointer-up") {
            needArgs(2);
            e.type = verb == "pointer-down" ? InputEventType::PointerDown : InputEventType::PointerUp;
            e.x = number(w[2], "x");
            e.y = number(w[3], "y");
        } else if (verb == "finger-down" || verb == "finger-up") {
            needArgs(3);
            e.type = verb == "finger-down" ? InputEventType::FingerDown : InputEventType::FingerUp;
            // A whole number: a float would round large ids.
            if (!ParseWhole(w[2], true, e.finger)) fail("bad finger id \"" + w[2] + "\"");
            e.x = number(w[3], "x");
            e.y = number(w[4], "y");
        } else if (auto it = Verbs().find(verb); it != Verbs().end()) {
            if (static_cast<int>(argc) < it->second.minArgs || static_cast<int>(argc) > it->second.maxArgs)
                fail("wrong number of arguments for \"" + verb + "\"");
            // Checked only if there is a first argument, so a verb that may stand alone passes
            // without one even when it has targets.
            if (auto t = VerbTargets().find(verb); t != VerbTargets().end() && argc >= 1 &&
                                                   std::find(t->second.begin(), t->second.end(), w[2]) == t->second.end()) {
                std::string known;
                for (const auto& name : t->second) known += (known.empty() ? "" : ", ") + name;
                fail("\"" + verb + "\": there is no \"" + Printable(w[2]) + "\" (one of " + known + ")");
            }
            e.type = InputEventType::Custom;
            e.verb = verb;
            e.args.assign(w.begin() + 2, w.end());
        } else {
            fail("unknown event \"" + verb + "\"");
        }
        out.push_back(std::move(si));
    }
    // Lines may stand in any order in the file, but Game::PollInput stops at the first entry that
    // is not yet due, so times must ascend. Stable, so that a key-down and key-up both at 500 keep
    // their order in the file.
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.ms < b.ms; });
    return out;
}

}  // namespace Engine
