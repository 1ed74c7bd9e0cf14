// Multicast delegate, the shape of every model command and callback.
//
//   d += Bind(this, &Me::showed);   appends a handler
//   d -= Bind(this, &Me::showed);   removes the last matching handler, if any
//   d(args...);                     calls the handlers in the order added
//
// Handlers compare by identity: the bound object plus the member function, or
// an explicit key. So "remove, then add" always leaves exactly one
// subscription. A handler without a key (a bare lambda) can only be removed
// by Clear(). Invoking walks a copy of the list, so handlers may add or remove
// handlers while it runs; those changes take effect at the next invoke.
#pragma once
#include <array>
#include <cstring>
#include <exception>
#include <functional>
#include <vector>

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
    struct Handler {
        DelegateKey key;
        std::function<void(Args...)> fn;
    };

    Delegate& operator+=(Handler h) {
        _handlers.push_back(std::move(h));
        return *this;
    }
    template <class F>
        requires std::is_invocable_v<F, Args...> && (!std::is_same_v<std::decay_t<F>, Handler>)
    Delegate& operator+=(F&& f) {
        _handlers.push_back(Handler{DelegateKey{}, std::function<void(Args...)>(std::forward<F>(f))});
        return *this;
    }
    Delegate& operator-=(const Handler& h) {
        Remove(h.key);
        return *this;
    }
    void Add(DelegateKey key, std::function<void(Args...)> fn) { _handlers.push_back({key, std::move(fn)}); }
    void Remove(const DelegateKey& key) {
        for (auto it = _handlers.rbegin(); it != _handlers.rend(); ++it) {
            if (it->key == key) {
                _handlers.erase(std::next(it).base());
                return;
            }
        }
    }
    bool Contains(const DelegateKey& key) const {
        for (auto& h : _handlers)
            if (h.key == key) return true;
        return false;
    }

    // A handler that throws does not keep the later ones from hearing the
    // call: every handler runs, then the first exception goes on to the
    // caller (any later one is logged here).
    void Invoke(Args... args) const {
        if (_handlers.empty()) return;
        auto copy = _handlers;
        std::exception_ptr first;
        for (auto& h : copy) {
            try {
                h.fn(args...);
            } catch (...) {
                if (!first) first = std::current_exception();
                else detail::LogLaterHandlerError(std::current_exception());
            }
        }
        if (first) std::rethrow_exception(first);
    }
    void operator()(Args... args) const { Invoke(args...); }

    size_t Count() const { return _handlers.size(); }
    bool Empty() const { return _handlers.empty(); }
    void Clear() { _handlers.clear(); }

private:
    std::vector<Handler> _handlers;
};

// Binds a member function of an object as a delegate handler with identity.
template <class O, class T, class R, class... P>
auto Bind(O* self, R (T::*member)(P...)) {
    T* object = static_cast<T*>(self);
    typename Delegate<void(P...)>::Handler h;
    h.key = DelegateKey::Of(object, member);
    h.fn = [object, member](P... args) { (object->*member)(args...); };
    return h;
}
template <class O, class T, class R, class... P>
auto Bind(const O* self, R (T::*member)(P...) const) {
    const T* object = static_cast<const T*>(self);
    typename Delegate<void(P...)>::Handler h;
    h.key = DelegateKey::Of(object, member);
    h.fn = [object, member](P... args) { (object->*member)(args...); };
    return h;
}

}  // namespace Engine
