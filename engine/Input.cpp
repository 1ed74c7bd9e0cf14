/*
 * Holds the input state of the current frame and turns text scripts into timed input events. A
 * frame starts with BeginFrame, which drops what lasted only one frame; Deliver then takes events
 * one at a time, updates the key sets and the event list, and calls the listeners. The queries
 * only read those shared containers. Scripts take a separate path: Load reads a file, and Parse
 * returns events sorted by time without delivering them.
 */
#include "engine/Input.h"

#include <SDL2/SDL_keyboard.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace Engine {
namespace {
std::vector<InputEvent> g_frameEvents;
// g_held lasts across frames; g_down and g_up cover one frame only.
std::set<SDL_Keycode> g_held, g_down, g_up;
std::map<int, Input::Listener> g_listeners;
// Ids only count up, so an id is not handed out again after its listener is removed.
int g_nextListener = 1;

struct VerbRange {
    int minArgs, maxArgs;
};
// Built on first use, so verbs can be registered even while another source file's globals are
// being initialised.
std::map<std::string, VerbRange>& Verbs() {
    static std::map<std::string, VerbRange> verbs;
    return verbs;
}

// SDL returns SDLK_UNKNOWN for a name it does not know, so the name overloads do not report a
// misspelt key as an error.
SDL_Keycode KeyFromName(const std::string& name) { return SDL_GetKeyFromName(name.c_str()); }
}  // namespace

bool Input::GetKeyDown(SDL_Keycode key) { return g_down.count(key) > 0; }
bool Input::GetKey(SDL_Keycode key) { return g_held.count(key) > 0; }
bool Input::GetKeyUp(SDL_Keycode key) { return g_up.count(key) > 0; }
bool Input::GetKeyDown(const std::string& n) { return GetKeyDown(KeyFromName(n)); }
bool Input::GetKey(const std::string& n) { return GetKey(KeyFromName(n)); }
bool Input::GetKeyUp(const std::string& n) { return GetKeyUp(KeyFromName(n)); }
const std::vector<InputEvent>& Input::FrameEvents() { return g_frameEvents; }

int Input::AddListener(Listener listener) {
    int id = g_nextListener++;
    g_listeners[id] = std::move(listener);
    return id;
}
void Input::RemoveListener(int id) { g_listeners.erase(id); }

// Also forgets held keys, unlike BeginFrame. Listeners stay registered.
void Input::Reset() {
    g_frameEvents.clear();
    g_held.clear();
    g_down.clear();
    g_up.clear();
}

void Input::BeginFrame() {
    g_frameEvents.clear();
    g_down.clear();
    g_up.clear();
}

void Input::Deliver(const InputEvent& e) {
    if (e.type == InputEventType::KeyDown) {
        // Must run before the insert below: a repeated KeyDown for a key already held then does
        // not count as a new press. Down and up within one frame leave the key in both g_down and
        // g_up, but not in g_held.
        if (!g_held.count(e.key)) g_down.insert(e.key);
        g_held.insert(e.key);
    } else if (e.type == InputEventType::KeyUp) {
        g_held.erase(e.key);
        g_up.insert(e.key);
    }
    g_frameEvents.push_back(e);
    // Iterates over a copy, so a listener may add or remove listeners. One removed during the loop
    // still gets this event; one added gets the next.
    auto listeners = g_listeners;
    for (auto& [id, l] : listeners) l(e);
}

// ---- Input scripts -----------------------------------------------------------

void InputScript::RegisterVerb(const std::string& verb, int minArgs, int maxArgs) {
    // Registering a verb again replaces its range.
    Verbs()[verb] = VerbRange{minArgs, maxArgs};
}

std::vector<ScriptedInput> InputScript::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw InputScriptError("cannot read input script \"" + path + "\"");
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), path);
}

// One event per line: "250 key-down Right Shift # note" gives ms 250 and a KeyDown. The first bad
// line throws, so no partial list is returned.
std::vector<ScriptedInput> InputScript::Parse(const std::string& text, const std::string& fileName) {
    std::vector<ScriptedInput> out;
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    // Captures by reference, so the message carries the line being read at the time of the throw.
    auto fail = [&](const std::string& why) {
        throw InputScriptError(fileName + ":" + std::to_string(lineNo) + ": " + why + " (line: \"" + line + "\")");
    };
    auto number = [&](const std::string& word, const char* what) -> float {
        try {
            size_t used = 0;
            float v = std::stof(word, &used);
            // stof stops at the first character it cannot use: "12px" yields 12 with used at 2 of
            // 4, and is refused.
            if (used != word.size()) fail(std::string("bad ") + what + " \"" + word + "\"");
            return v;
        } catch (const std::logic_error&) {
            fail(std::string("bad ") + what + " \"" + word + "\"");
        }
        return 0;
    };
    while (std::getline(lines, line)) {
        ++lineNo;
        // Without a '#', find gives npos and the whole line is kept.
        std::string body = line.substr(0, line.find('#'));
        std::istringstream words(body);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        if (w.size() < 2) fail("expected \"<ms> <event> ...\"");
        ScriptedInput si;
        try {
            size_t used = 0;
            long long ms = std::stoll(w[0], &used);
            if (used != w[0].size() || ms < 0) fail("bad time \"" + w[0] + "\"");
            si.ms = ms;
        } catch (const std::logic_error&) {
            fail("bad time \"" + w[0] + "\"");
        }
        const std::string& verb = w[1];
        size_t argc = w.size() - 2;
        auto needArgs = [&](size_t n) {
            if (argc != n) fail("\"" + verb + "\" takes " + std::to_string(n) + " argument(s)");
        };
        InputEvent& e = si.event;
        if (verb == "key-down" || verb == "key-up") {
            if (argc < 1) fail("\"" + verb + "\" needs a key name");
            // Key names may hold blanks ("Right Shift").
            std::string name;
            // Words are joined with single blanks, however many stood between them.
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
            // A whole number: a float would round large ids, and one past 64 bits cannot be cast.
            try {
                size_t used = 0;
                e.finger = std::stoll(w[2], &used);
                if (used != w[2].size()) fail("bad finger id \"" + w[2] + "\"");
            } catch (const std::logic_error&) {
                fail("bad finger id \"" + w[2] + "\"");
            }
            e.x = number(w[3], "x");
            e.y = number(w[4], "y");
        } else if (auto it = Verbs().find(verb); it != Verbs().end()) {
            // Built-in names are matched first, so a registered verb of the same name is not
            // looked up. Both limits are inclusive.
            if (static_cast<int>(argc) < it->second.minArgs || static_cast<int>(argc) > it->second.maxArgs)
                fail("wrong number of arguments for \"" + verb + "\"");
            e.type = InputEventType::Custom;
            e.verb = verb;
            e.args.assign(w.begin() + 2, w.end());
        } else {
            fail("unknown event \"" + verb + "\"");
        }
        out.push_back(std::move(si));
    }
    // Stable, so events with equal times keep their file order: times 100, 50, 100 become 50,
    // first 100, second 100.
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.ms < b.ms; });
    return out;
}

}  // namespace Engine
