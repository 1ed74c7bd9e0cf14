#include "ui/Animation/GenericShowHideAnimatorCommander.h"

#include <stdexcept>
#include <string>

namespace UI::Animation {

GenericShowHideAnimatorCommander::~GenericShowHideAnimatorCommander() { *_alive = false; }

void GenericShowHideAnimatorCommander::AddItem(std::shared_ptr<IShowHideAnimatorAdapter> adapter, int32_t groupID) {
    _items[groupID].push_back(std::move(adapter));
}

void GenericShowHideAnimatorCommander::Init(TimeSpan autoshowWaitTime) {
    _autoshowWaitTime = autoshowWaitTime;
    for (auto& [id, group] : _items)
        for (auto& adapter : group) adapter->Init();
    // The completion handler goes on now, while the panel is built, rather
    // than at a group's first show or hide in the middle of play.
    for (auto& [id, group] : _items) {
        if (group.empty()) continue;
        hookDone(group.back(), group.back()->OnShowed());
        hookDone(group.back(), group.back()->OnHided());
    }
}

void GenericShowHideAnimatorCommander::hookDone(const std::shared_ptr<IShowHideAnimatorAdapter>& adapter,
                                                Engine::Delegate<void()>& done) {
    auto handler = Engine::Bind(this, &GenericShowHideAnimatorCommander::itemDone);
    if (!done.Contains(handler.key)) _doneHooks.Add(adapter, done, std::move(handler));
}

void GenericShowHideAnimatorCommander::ShowHideItems(TimeSpan spanBetweenGroups, bool show, bool autoHide) {
    _auto = autoHide;
    if (autoHide || show) Showing(spanBetweenGroups);
    else Hiding(spanBetweenGroups);
}

// The coroutines keep no references into _items across a suspension and look
// groups up by ID after every wait. Their waits capture a plain pointer to the
// liveness flag, never the shared_ptr: g++ 12 destroys lambda temporaries of
// a co_await expression twice, which corrupts a captured shared_ptr's count.
Engine::Task GenericShowHideAnimatorCommander::Showing(TimeSpan span) {
    std::shared_ptr<bool> keep = _alive;
    const bool* alive = keep.get();
    _done = false;
    // Walks the groups in ascending ID by looking up the next one after each
    // wait (no list of IDs is built, and no iterator is held over a wait).
    bool first = true;
    int32_t id = 0;
    for (;;) {
        auto next = first ? _items.begin() : _items.upper_bound(id);
        if (next == _items.end()) break;
        first = false;
        id = next->first;
        if (!StartGroup(id, true)) continue;
        co_await Engine::WaitUntil([this, alive] { return !*alive || _done; });
        if (!*alive) co_return;
        _done = false;
        if (_groupShowed) _groupShowed();
        co_await Engine::Delay(span.count());
        if (!*alive) co_return;
    }
    if (_allShowed) _allShowed();
    if (_auto) {
        co_await Engine::Delay(_autoshowWaitTime.count());
        if (!*alive) co_return;
        Hiding(span);
    }
}

Engine::Task GenericShowHideAnimatorCommander::Hiding(TimeSpan span) {
    std::shared_ptr<bool> keep = _alive;
    const bool* alive = keep.get();
    _done = false;
    const int32_t count = static_cast<int32_t>(_items.size());
    for (int32_t i = count - 1; i >= 0; --i) {
        if (!_items.count(i))
            throw std::out_of_range("show/hide commander: group " + std::to_string(i) +
                                    " is missing; group IDs must run from 0 without gaps");
        if (!StartGroup(i, false)) continue;
        co_await Engine::WaitUntil([this, alive] { return !*alive || _done; });
        if (!*alive) co_return;
        _done = false;
        if (_groupHided) _groupHided();
        co_await Engine::Delay(span.count());
        if (!*alive) co_return;
    }
    if (_allHided) _allHided();
}

bool GenericShowHideAnimatorCommander::StartGroup(int32_t id, bool show) {
    auto& group = _items.at(id);
    if (group.empty()) return false;
    // Hooked once and left there (it goes with the commander): finding it
    // already listed costs nothing, where taking it off and on again would
    // allocate whenever that callback is running.
    hookDone(group.back(), show ? group.back()->OnShowed() : group.back()->OnHided());
    for (auto& adapter : group) {
        if (show) adapter->Show();
        else adapter->Hide();
    }
    return true;
}

}  // namespace UI::Animation
