// The listener list every channel keeps, and the one way a channel walks it.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Core::Events {

// Listeners in order of registration, no listener twice. A raise walks the
// list in place, without a copy: an unregister during a raise only marks the
// listener's slot (the marked slots are dropped when the outermost raise
// ends) and a register appends, so the walk's positions never shift.
template <class Listener>
class ListenerList {
public:
    // Appends unless already listed.
    void Add(Listener* listener) {
        if (!listener || Find(listener) != _slots.end()) return;
        _slots.push_back({listener, 0});
        ++_count;
    }
    void Remove(Listener* listener) {
        auto it = Find(listener);
        if (!listener || it == _slots.end()) return;
        --_count;
        if (_raising > 0) {
            it->removed = ++_stamp;
            _marked = true;
        } else {
            _slots.erase(it);
        }
    }
    // From the last registered down to the first, over the listeners
    // registered when the raise starts: one registered during the raise waits
    // for the next one, and one unregistered before its turn (by itself or by
    // another's callback) is skipped, unless it registered again meanwhile.
    // Each listener is called at most once, however the list changes.
    template <class Call>
    void RaiseNewestFirst(Call&& call) {
        if (_count == 0) return;
        Raising raising(*this);
        for (size_t i = raising.listed; i-- > 0;) {
            const Slot slot = _slots[i];
            if (slot.removed == 0) call(slot.listener);
            else if (slot.removed > raising.stamp && Find(slot.listener) != _slots.end()) call(slot.listener);
        }
    }

    // The registered listeners, last registered first, without calling them.
    template <class Visit>
    void ForEachNewestFirst(Visit&& visit) const {
        for (size_t i = _slots.size(); i-- > 0;)
            if (_slots[i].removed == 0) visit(_slots[i].listener);
    }

    size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    bool Contains(const Listener* listener) const {
        return listener && std::any_of(_slots.begin(), _slots.end(),
                                       [listener](const Slot& s) { return !s.removed && s.listener == listener; });
    }

private:
    struct Slot {
        Listener* listener;
        // 0 while registered; else when it was unregistered during a raise, so
        // a raise that began before still treats it as one of its own.
        uint64_t removed;
    };
    // Counts nested raises; the outermost drops the marked slots.
    struct Raising {
        ListenerList& list;
        size_t listed;
        uint64_t stamp;
        explicit Raising(ListenerList& l) : list(l), listed(l._slots.size()), stamp(l._stamp) { ++list._raising; }
        ~Raising() {
            if (--list._raising == 0 && list._marked) {
                list._marked = false;
                std::erase_if(list._slots, [](const Slot& s) { return s.removed != 0; });
            }
        }
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;
    };

    typename std::vector<Slot>::iterator Find(const Listener* listener) {
        return std::find_if(_slots.begin(), _slots.end(),
                            [listener](const Slot& s) { return !s.removed && s.listener == listener; });
    }

    std::vector<Slot> _slots;
    size_t _count = 0;
    uint64_t _stamp = 0;
    int _raising = 0;
    bool _marked = false;
};

}  // namespace Core::Events
