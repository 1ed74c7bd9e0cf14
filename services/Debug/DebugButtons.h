// The debug buttons, shown only when the game runs with --debug: a small
// column at the left edge, on a canvas above the game's screens and below
// the system dialogs and adverts.
//
//   button                     calls
//   DebugClearPrefsButton      ClearPrefsCallback
//   DebugInterstitialButton    ShowInterstitialCallback
//   DebugReadyRateButton       ReadyRateCallback
//   DebugShowRateButton        ShowRateCallback
#pragma once
#include "engine/core/Scene.h"
#include "services/Debug/AppDebugButtonCallbacks.h"

namespace Services {

class DebugButtons {
public:
    static constexpr int kSortingOrder = 20000;

    // The process-wide switch (the command line's --debug sets it).
    static bool Enabled();
    static void SetEnabled(bool enabled);

    // Builds the callbacks component and, when Enabled(), the buttons that
    // call it. The callbacks exist either way, so the scene can wire them.
    static AppDebugButtonCallbacks* Build(Engine::Scene& scene);
};

}  // namespace Services
