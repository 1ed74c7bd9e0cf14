/*
 * Wipes and saves the preferences, or raises a scene-set channel with this object's name.
 */
#include "services/Debug/AppDebugButtonCallbacks.h"

#include "engine/core/Errors.h"
#include "engine/core/Preferences.h"

namespace Services {

void AppDebugButtonCallbacks::ClearPrefsCallback() {
    Engine::Preferences::DeleteAll();
    Engine::Preferences::Save();
}

void AppDebugButtonCallbacks::raise(const Channel& channel, const char* field) {
    // The error names both the object and the unset field.
    if (!channel) throw Engine::NullReferenceError(Name() + ": " + field + " is not set in the scene");
    channel->Raise(Name());
}

}  // namespace Services
