// Shows or hides a set of adapters in numbered groups, one group after the
// other with a pause between groups, reporting each group and the whole set.
#pragma once
#include <chrono>
#include <functional>
#include <memory>

#include "ui/Animation/IShowHideAnimatorAdapter.h"

namespace UI::Animation {

using TimeSpan = std::chrono::milliseconds;  // game time

class IShowHideAnimatorCommander {
public:
    virtual ~IShowHideAnimatorCommander() = default;
    virtual std::function<void()>& AllShowed() = 0;
    virtual std::function<void()>& AllHided() = 0;
    virtual std::function<void()>& GroupShowed() = 0;
    virtual std::function<void()>& GroupHided() = 0;
    // After every AddItem: keeps the wait and initialises every adapter.
    virtual void Init(TimeSpan autoshowWaitTime) = 0;
    virtual void AddItem(std::shared_ptr<IShowHideAnimatorAdapter> adapter, int32_t groupID) = 0;
    // show or auto: show (and with auto, hide again after the wait); else hide.
    virtual void ShowHideItems(TimeSpan spanBetweenGroups, bool show, bool autoHide) = 0;
};

}  // namespace UI::Animation
