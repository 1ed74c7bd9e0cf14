/*
 * Switches a screen group by walking four object lists in a fixed order, with one helper serving
 * both directions.
 */
#include "foundation/Activation/MVVMInitializer.h"

#include <string>

#include "engine/core/Errors.h"

namespace Core {

void MVVMInitializer::Activate() {
    setActive(_metaViewModels, "_metaViewModels", true);
    setActive(_metaViews, "_metaViews", true);
    setActive(_views, "_views", true);
    setActive(_viewModels, "_viewModels", true);
}

// Not the exact reverse of Activate: both kinds of view go off while the models behind them are
// still active.
void MVVMInitializer::Deactivate() {
    setActive(_metaViews, "_metaViews", false);
    setActive(_views, "_views", false);
    setActive(_viewModels, "_viewModels", false);
    setActive(_metaViewModels, "_metaViewModels", false);
}

void MVVMInitializer::setActive(const ObjectList& list, const char* listName, bool active) {
    for (size_t i = 0; i < list.size(); ++i) {
        Engine::SceneObject* object = list[i].Get();
        // The first missing entry stops the walk: if index 1 is gone, index 0 has already switched
        // and later entries and lists stay untouched.
        if (!object)
            throw Engine::NullReferenceError("MVVMInitializer on \"" + Name() + "\": " + listName + "[" +
                                             std::to_string(i) + "] is not set or was destroyed");
        object->SetActive(active);
    }
}

}  // namespace Core
