// Input scripts: any bytes are either events in time order or an
// InputScriptError naming the file and line; nothing else gets out.
#include <cstdint>
#include <string>

#include "engine/core/Input.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        // A game verb like the ones the screens register (tapping a button by name).
        Engine::InputScript::RegisterVerb("tap", 1, 2);
        return true;
    }();
    (void)registered;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const auto events = Engine::InputScript::Parse(text, "fuzz.script");
        int64_t last = 0;
        for (const auto& e : events) {
            Fuzz::Check(e.ms >= last, "events out of time order");
            last = e.ms;
        }
    } catch (const Engine::InputScriptError& e) {
        Fuzz::Check(std::string(e.what()).starts_with("fuzz.script:"), std::string("error without the file: ") + e.what());
    }
    return 0;
}
