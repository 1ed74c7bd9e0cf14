// The reminders file: any bytes are either a store that writes back as
// itself, or read as an empty store; nothing else gets out.
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "fuzz/FuzzCheck.h"
#include "platform/Notifications/ReminderStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        Engine::Log::SetLevel(Engine::LogLevel::Off);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Platform::ReminderStore store("");
    if (!store.Read(text)) {
        Fuzz::Check(store.notifications.empty() && store.channels.empty() && store.groups.empty() && store.nextId == 1,
                    "a rejected file left contents behind");
        return 0;
    }
    std::ostringstream listed;
    Fuzz::Check(store.List(listed) == static_cast<int>(store.notifications.size()), "List miscounted");
    const std::string written = store.Text();
    Platform::ReminderStore again("");
    Fuzz::Check(again.Read(written), "what Save writes does not read back: " + written.substr(0, 200));
    Fuzz::Check(again.Text() == written, "a store changed when written and read again");
    return 0;
}
