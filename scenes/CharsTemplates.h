// The two wrestler pair templates, "Prefabs/BlueBlackCharsView" (one-player)
// and "Prefabs/BlueRedCharsView" (two-player): Blue on the right, Black or Red
// on the left, each with its own channels, joined by one CharsView.
#pragma once
#include "engine/Math.h"

namespace Scenes {

class CharsTemplates {
public:
    // Horizontal distance of each wrestler from the pair's origin.
    static constexpr float kHalfSpacing = 1.25f;

    // Registers both templates (again: replaces them).
    static void Register();
};

}  // namespace Scenes
