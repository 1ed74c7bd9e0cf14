// The raise trace (--trace-events): one log line per raise, naming the firer,
// the channel and the objects whose listeners hear it, newest first, so the
// route of a request and its completion across the layers can be read in the
// log. Off by default; when off a raise only tests one flag.
#pragma once
#include <fmt/format.h>

#include <iterator>
#include <string>

#include "engine/core/Log.h"

namespace Core::Events {

class EventTrace {
public:
    static void SetEnabled(bool on) { _enabled = on; }
    static bool Enabled() { return _enabled; }

    // `channel` is the channel's asset path; for a channel private to one
    // widget or rig (made without the asset database) "~Owner/field", the
    // object holding it and its member (PrivateChannel.h); empty for a
    // private one nobody named, shown as "(private channel)".
    template <class List>
    static void Raised(const std::string& firer, const std::string& channel, const List& listeners) {
        fmt::memory_buffer names;
        listeners.ForEachNewestFirst([&names](const auto* l) {
            if (names.size() > 0) fmt::format_to(std::back_inserter(names), ", ");
            fmt::format_to(std::back_inserter(names), "{}", l->Name());
        });
        Engine::Log::Info("Event: {} raised \"{}\" -> {} listener{}{}{}", firer.empty() ? "(no firer)" : firer,
                          channel.empty() ? "(private channel)" : channel, listeners.size(),
                          listeners.size() == 1 ? "" : "s", names.size() > 0 ? ": " : "",
                          fmt::to_string(names));
    }

private:
    static inline bool _enabled = false;
};

}  // namespace Core::Events
