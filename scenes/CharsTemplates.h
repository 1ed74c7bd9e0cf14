// The two wrestler pair templates, "Prefabs/BlueBlackCharsView" (one-player)
// and "Prefabs/BlueRedCharsView" (two-player): Blue on the right, Black or Red
// on the left, each with its own channels, joined by one CharsView.
#pragma once

namespace Scenes {

class CharsTemplates {
public:
    // Registers both templates (again: replaces them).
    static void Register();
};

}  // namespace Scenes
