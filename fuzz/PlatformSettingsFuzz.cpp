// The platform settings file: any bytes are either settings or a
// PlatformSettingsError naming the file.
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "platform/PlatformSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        (void)Platform::PlatformSettings::Parse(text, "fuzz-platform.json");
    } catch (const Platform::PlatformSettingsError& e) {
        Fuzz::Check(std::string(e.what()).starts_with("fuzz-platform.json"),
                    std::string("error without the file: ") + e.what());
    }
    return 0;
}
