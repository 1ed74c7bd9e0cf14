// Multicast delegate, the shape of every model command and callback.
//
//   d += Bind(this, &Me::showed);   appends a handler
//   d -= Bind(this, &Me::showed);   removes the last matching handler, if any
//   d(args...);                     calls the handlers in the order added
//
// Handlers compare by identity: the bound object plus the member function, or
// an explicit key. So "remove, then add" always leaves exactly one
// subscription. A handler without a key (a bare lambda) can only be removed
// by Clear().
//
// An invoke calls the handlers listed when it began, each once: handlers may
// add or remove handlers while it runs, and those changes take effect at the
// next invoke. The walk runs over the list in place, without a copy: a
// removal during a walk only stamps the entry (the walks that began before it
// still call it) and the entry is dropped when the outermost walk ends; an
// addition during a walk waits in its own block, so the running handler never
// moves. A bound member (and any callable that small) is kept inline, so
// binding, invoking and removing allocate nothing; so is the first handler of
// a delegate, so a new delegate's first handler needs no heap block either.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/DelegateEntries.h"
#include "engine/core/DelegateFunction.h"

namespace Engine {

namespace detail {
// Logs an exception from a delegate handler that ran after another one threw.
void LogLaterHandlerError(const std::exception_ptr& error);
}  // namespace detail

// Identity of a handler: an object address plus up to 16 bytes of tag (a
// member-function pointer, or any integer the caller picks).
struct DelegateKey {
    const void* object = nullptr;
    std::array<unsigned char, 16> tag{};
    bool valid = false;
    bool operator==(const DelegateKey& o) const { return valid && o.valid && object == o.object && tag == o.tag; }

    template <class M>
    static DelegateKey Of(const void* object, M member) {
        static_assert(sizeof(M) <= 16, "member pointer too large for a delegate key");
        DelegateKey k;
        k.object = object;
        std::memcpy(k.tag.data(), &member, sizeof(M));
        k.valid = true;
        return k;
    }
    static DelegateKey Explicit(const void* object, int tag) { return Of(object, tag); }
};

template <class Signature>
class Delegate;

template <class... Args>
class Delegate<void(Args...)> {
public:
    using Function = DelegateFunction<void(Args...)>;
    struct Handler {
        DelegateKey key;
        Function fn;
    };

    Delegate() = default;
    Delegate(const Delegate& o) { CopyLive(o); }
    Delegate& operator=(const Delegate& o) {
        if (this != &o) {
            Clear();
            CopyLive(o);
        }
        return *this;
    }
    Delegate(Delegate&& o) noexcept : _entries(std::move(o._entries)), _added(std::move(o._added)), _live(o._live) {
        o._live = 0;
    }
    Delegate& operator=(Delegate&& o) noexcept {
        if (this != &o) {
            Clear();
            Settle();
            for (auto& e : o._entries)
                if (!e.removed) Append(std::move(e.handler));
            for (auto& e : o._added)
                if (!e->removed) Append(std::move(e->handler));
            o._entries.clear();
            o._added.clear();
            o._live = 0;
        }
        return *this;
    }
    ~Delegate() {
        for (Walk* w = _walk; w; w = w->outer) w->gone = true;
    }

    Delegate& operator+=(Handler h) {
        Append(std::move(h));
        return *this;
    }
    template <class F>
        requires std::is_invocable_v<F, Args...> && (!std::is_same_v<std::decay_t<F>, Handler>)
    Delegate& operator+=(F&& f) {
        Append(Handler{DelegateKey{}, Function(std::forward<F>(f))});
        return *this;
    }
    Delegate& operator-=(const Handler& h) {
        Remove(h.key);
        return *this;
    }
    template <class F>
    void Add(DelegateKey key, F&& fn) {
        Append(Handler{key, Function(std::forward<F>(fn))});
    }
    void Remove(const DelegateKey& key) {
        // The newest entries are the ones waiting out a walk.
        for (size_t i = _added.size(); i-- > 0;)
            if (!_added[i]->removed && _added[i]->handler.key == key) return Drop(*_added[i], _added, i);
        for (size_t i = _entries.size(); i-- > 0;)
            if (!_entries[i].removed && _entries[i].handler.key == key) return Drop(_entries[i], _entries, i);
    }
    bool Contains(const DelegateKey& key) const {
        for (auto& e : _entries)
            if (!e.removed && e.handler.key == key) return true;
        for (auto& e : _added)
            if (!e->removed && e->handler.key == key) return true;
        return false;
    }

    // A handler that throws does not keep the later ones from hearing the
    // call: every handler runs, then the first exception goes on to the
    // caller (any later one is logged here).
    void Invoke(Args... args) const {
        if (_live == 0) return;
        Walk walk{_walk, _stamp};
        _walk = &walk;
        std::exception_ptr first;
        const size_t entries = _entries.size(), added = _added.size();
        for (size_t i = 0; i < entries + added && !walk.gone; ++i) {
            const Entry& e = i < entries ? _entries[i] : *_added[i - entries];
            if (e.removed && e.removed <= walk.start) continue;  // gone before this walk began
            try {
                e.handler.fn(args...);
            } catch (...) {
                if (!first) first = std::current_exception();
                else detail::LogLaterHandlerError(std::current_exception());
            }
        }
        if (!walk.gone) {
            _walk = walk.outer;
            if (!_walk) const_cast<Delegate*>(this)->Settle();
        }
        if (first) std::rethrow_exception(first);
    }
    void operator()(Args... args) const { Invoke(args...); }

    size_t Count() const { return _live; }
    bool Empty() const { return _live == 0; }
    void Clear() {
        if (!_walk) {
            _entries.clear();
            _added.clear();
        } else {
            for (auto& e : _entries)
                if (!e.removed) e.removed = ++_stamp;
            for (auto& e : _added)
                if (!e->removed) e->removed = ++_stamp;
            _settle = true;
        }
        _live = 0;
    }

private:
    struct Entry {
        Handler handler;
        uint64_t removed = 0;  // 0 while listed; else the stamp of its removal
    };
    // One running invoke, innermost first; `gone` tells it the delegate died.
    struct Walk {
        Walk* outer;
        uint64_t start;
        bool gone = false;
    };

    void Append(Handler h) {
        ++_live;
        if (!_walk) _entries.push_back(Entry{std::move(h), 0});
        else _added.push_back(std::make_unique<Entry>(Entry{std::move(h), 0}));
    }
    template <class List>
    void Drop(Entry& e, List& list, size_t i) {
        --_live;
        if (!_walk) {
            EraseAt(list, i);
        } else {
            e.removed = ++_stamp;
            _settle = true;
        }
    }
    // After the outermost walk: drop stamped entries, bring in the waiting ones.
    void Settle() {
        if (!_settle && _added.empty()) return;
        _settle = false;
        _entries.erase_if([](const Entry& e) { return e.removed != 0; });
        for (auto& e : _added)
            if (!e->removed) _entries.push_back(std::move(*e));
        _added.clear();
    }
    void CopyLive(const Delegate& o) {
        for (auto& e : o._entries)
            if (!e.removed) Append(e.handler);
        for (auto& e : o._added)
            if (!e->removed) Append(e->handler);
    }

    static void EraseAt(detail::DelegateEntries<Entry>& list, size_t i) { list.erase_at(i); }
    static void EraseAt(std::vector<std::unique_ptr<Entry>>& list, size_t i) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }

    detail::DelegateEntries<Entry> _entries;  // the first one inline
    std::vector<std::unique_ptr<Entry>> _added;  // added during a walk: each in its own block
    size_t _live = 0;
    mutable Walk* _walk = nullptr;
    uint64_t _stamp = 0;
    bool _settle = false;
};

// Binds a member function of an object as a delegate handler with identity.
template <class O, class T, class R, class... P>
auto Bind(O* self, R (T::*member)(P...)) {
    T* object = static_cast<T*>(self);
    typename Delegate<void(P...)>::Handler h;
    h.key = DelegateKey::Of(object, member);
    h.fn = [object, member](P... args) { (object->*member)(std::forward<P>(args)...); };
    return h;
}
template <class O, class T, class R, class... P>
auto Bind(const O* self, R (T::*member)(P...) const) {
    const T* object = static_cast<const T*>(self);
    typename Delegate<void(P...)>::Handler h;
    h.key = DelegateKey::Of(object, member);
    h.fn = [object, member](P... args) { (object->*member)(std::forward<P>(args)...); };
    return h;
}

}  // namespace Engine
