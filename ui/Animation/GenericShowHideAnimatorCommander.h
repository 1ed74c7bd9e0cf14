// The commander every panel builds.
//
//   showing: for each group in ascending ID: hook the completion handler once on
//            the group's last-added adapter (Init already hooks it on the
//            groups it knows), Show every adapter of the group,
//            wait until that last one has showed, GroupShowed, wait the span;
//            then AllShowed; with auto: wait the auto wait, then hide.
//   hiding:  the same from the highest ID down to 0, with Hide, GroupHided, AllHided.
//
// A group is finished when its last-added adapter is, whatever the others are
// doing. Group IDs run from 0 without gaps. One show or hide at a time.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/core/Task.h"
#include "ui/Animation/IShowHideAnimatorCommander.h"

namespace UI::Animation {

class GenericShowHideAnimatorCommander : public IShowHideAnimatorCommander {
public:
    ~GenericShowHideAnimatorCommander() override;

    std::function<void()>& AllShowed() override { return _allShowed; }
    std::function<void()>& AllHided() override { return _allHided; }
    std::function<void()>& GroupShowed() override { return _groupShowed; }
    std::function<void()>& GroupHided() override { return _groupHided; }
    void Init(TimeSpan autoshowWaitTime) override;
    void AddItem(std::shared_ptr<IShowHideAnimatorAdapter> adapter, int32_t groupID) override;
    void ShowHideItems(TimeSpan spanBetweenGroups, bool show, bool autoHide) override;

    const std::map<int32_t, std::vector<std::shared_ptr<IShowHideAnimatorAdapter>>>& Items() const { return _items; }

private:
    Engine::Task Showing(TimeSpan span);
    Engine::Task Hiding(TimeSpan span);
    // Hooks the completion handler once on the group's last adapter and starts the group.
    bool StartGroup(int32_t id, bool show);
    void itemDone() { _done = true; }
    // Puts itemDone on a completion callback of `adapter` unless it is there already.
    void hookDone(const std::shared_ptr<IShowHideAnimatorAdapter>& adapter, Engine::Delegate<void()>& done);

    std::map<int32_t, std::vector<std::shared_ptr<IShowHideAnimatorAdapter>>> _items;
    // Every completion hook, taken off when the commander goes; declared after
    // _items, so the adapters are still there when it does.
    Engine::Subscriptions _doneHooks;
    bool _done = false;
    bool _auto = false;
    TimeSpan _autoshowWaitTime{0};
    std::function<void()> _allShowed, _allHided, _groupShowed, _groupHided;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace UI::Animation
