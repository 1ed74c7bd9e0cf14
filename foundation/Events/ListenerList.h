// The listener list every channel keeps, and the one way a channel walks it.
#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace Core::Events {

// Listeners in order of registration, no listener twice. A raise walks the
// list in place: an unregister during a raise blanks the listener's slot
// (the slots close up when the outermost raise ends) and a register appends,
// so nothing is copied and the walk's positions never shift.
template <class Listener>
class ListenerList {
public:
    // Appends unless already listed.
    void Add(Listener* listener) {
        if (!listener || std::find(_slots.begin(), _slots.end(), listener) != _slots.end()) return;
        _slots.push_back(listener);
        ++_count;
    }
    void Remove(Listener* listener) {
        if (!listener) return;
        auto it = std::find(_slots.begin(), _slots.end(), listener);
        if (it == _slots.end()) return;
        --_count;
        if (_raising > 0) {
            *it = nullptr;
            _holes = true;
        } else {
            _slots.erase(it);
        }
    }
    // From the last registered down to the first, over the listeners
    // registered when the raise starts: one registered during the raise waits
    // for the next one, and one unregistered before its turn (by itself or by
    // another's callback) is skipped. Each listener is called at most once,
    // however the list changes meanwhile.
    template <class Call>
    void RaiseNewestFirst(Call&& call) {
        if (_count == 0) return;
        Raising raising(*this);
        for (size_t i = raising.listed; i-- > 0;)
            if (Listener* listener = _slots[i]) call(listener);
    }

    size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    bool Contains(const Listener* listener) const {
        return listener && std::find(_slots.begin(), _slots.end(), listener) != _slots.end();
    }

private:
    // Counts nested raises; the outermost closes the blanked slots up.
    struct Raising {
        ListenerList& list;
        size_t listed;
        explicit Raising(ListenerList& l) : list(l), listed(l._slots.size()) { ++list._raising; }
        ~Raising() {
            if (--list._raising == 0 && list._holes) {
                list._holes = false;
                std::erase(list._slots, nullptr);
            }
        }
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;
    };

    std::vector<Listener*> _slots;
    size_t _count = 0;
    int _raising = 0;
    bool _holes = false;
};

}  // namespace Core::Events
