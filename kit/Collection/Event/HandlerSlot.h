// A multicast handler list that invokes without allocating, for the slots a
// pool calls on every Get and Free. Same handler shape as Engine::Delegate
// (`slot += Engine::Bind(this, &Me::method)`, `-=` by identity).
//
// Handlers added while the slot is being invoked first run at the next
// invoke; handlers removed meanwhile are skipped at once and dropped when the
// outermost invoke ends. Each entry has its own allocation, so adding one
// never moves the handler that is running; an empty slot allocates nothing.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Delegate.h"

namespace ORBA::Core::Collection::Event {

template <class... Args>
class HandlerSlot {
public:
    using Handler = typename Engine::Delegate<void(Args...)>::Handler;

    HandlerSlot() = default;
    HandlerSlot(const HandlerSlot& other) { CopyLive(other); }
    HandlerSlot& operator=(const HandlerSlot& other) {
        if (this != &other) {
            _entries.clear();
            _live = 0;
            CopyLive(other);
        }
        return *this;
    }

    HandlerSlot& operator+=(Handler h) {
        _entries.push_back(std::make_unique<Entry>(Entry{std::move(h), true}));
        ++_live;
        return *this;
    }
    template <class F>
        requires std::is_invocable_v<F, Args...> && (!std::is_same_v<std::decay_t<F>, Handler>)
    HandlerSlot& operator+=(F&& f) {
        return *this += Handler{Engine::DelegateKey{}, std::function<void(Args...)>(std::forward<F>(f))};
    }
    HandlerSlot& operator-=(const Handler& h) {
        Remove(h.key);
        return *this;
    }
    // Removes the last live handler with this identity.
    void Remove(const Engine::DelegateKey& key) {
        for (size_t i = _entries.size(); i-- > 0;) {
            if (_entries[i]->live && _entries[i]->handler.key == key) {
                _entries[i]->live = false;
                --_live;
                if (_depth == 0) _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    bool Contains(const Engine::DelegateKey& key) const {
        for (auto& e : _entries)
            if (e->live && e->handler.key == key) return true;
        return false;
    }

    void Invoke(Args... args) const {
        if (_live == 0) return;
        Depth depth(*this);
        size_t count = _entries.size();
        for (size_t i = 0; i < count; ++i)
            if (Entry* e = _entries[i].get(); e->live) e->handler.fn(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    size_t Count() const { return _live; }
    bool Empty() const { return _live == 0; }
    void Clear() {
        for (auto& e : _entries) e->live = false;
        _live = 0;
        if (_depth == 0) _entries.clear();
    }

private:
    struct Entry {
        Handler handler;
        bool live;
    };
    // Counts nested invokes; the outermost one drops removed entries.
    struct Depth {
        const HandlerSlot& slot;
        explicit Depth(const HandlerSlot& s) : slot(s) { ++slot._depth; }
        ~Depth() {
            if (--slot._depth == 0 && slot._entries.size() != slot._live)
                std::erase_if(slot._entries, [](const std::unique_ptr<Entry>& e) { return !e->live; });
        }
    };
    void CopyLive(const HandlerSlot& other) {
        for (auto& e : other._entries)
            if (e->live) *this += e->handler;
    }

    mutable std::vector<std::unique_ptr<Entry>> _entries;
    size_t _live = 0;
    mutable int _depth = 0;
};

}  // namespace ORBA::Core::Collection::Event
