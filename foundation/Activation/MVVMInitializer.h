// Switches one screen group on or off for the flow states, within the call.
//
// Activate switches objects on in the order the layers need: a meta view
// model first (it creates and announces its screen model when enabled), then
// the meta views, the views and the widget view models. Deactivate switches
// the meta views off first and the meta view models last.
//
//   | list             | Activate | Deactivate |
//   |------------------|----------|------------|
//   | _metaViewModels  | 1st      | 4th        |
//   | _metaViews       | 2nd      | 1st        |
//   | _views           | 3rd      | 2nd        |
//   | _viewModels      | 4th      | 3rd        |
#pragma once
#include <vector>

#include "engine/core/Scene.h"

namespace Core {

class MVVMInitializer : public Engine::Component {
public:
    using ObjectList = std::vector<Engine::Ref<Engine::SceneObject>>;

    // Set by the scene, each list in its order. Handles, so a destroyed
    // object reads as gone instead of dangling.
    ObjectList _views;
    ObjectList _metaViews;
    ObjectList _viewModels;
    ObjectList _metaViewModels;

    void Activate();
    void Deactivate();

private:
    void setActive(const ObjectList& list, const char* listName, bool active);
};

}  // namespace Core
