// The listener list every channel keeps, and the one way a channel walks it.
#pragma once
#include <algorithm>
#include <vector>

namespace Core::Events {

template <class Listener>
struct ListenerList {
    // Appends unless already listed.
    static void Add(std::vector<Listener*>& list, Listener* listener) {
        if (listener && std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(listener);
    }
    static void Remove(std::vector<Listener*>& list, Listener* listener) {
        auto it = std::find(list.begin(), list.end(), listener);
        if (it != list.end()) list.erase(it);
    }
    // From the last registered down to the first, over the listeners
    // registered when the raise starts: one registered during the raise waits
    // for the next one, and one unregistered before its turn (by itself or by
    // another's callback) is skipped. Each listener is called at most once,
    // however the list changes meanwhile.
    template <class Call>
    static void RaiseNewestFirst(const std::vector<Listener*>& list, Call&& call) {
        if (list.empty()) return;
        const std::vector<Listener*> atStart = list;
        for (size_t i = atStart.size(); i-- > 0;) {
            Listener* listener = atStart[i];
            const bool stillListed = (i < list.size() && list[i] == listener) ||
                                     std::find(list.begin(), list.end(), listener) != list.end();
            if (stillListed) call(listener);
        }
    }
};

}  // namespace Core::Events
