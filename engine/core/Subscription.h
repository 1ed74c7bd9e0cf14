// Owned subscriptions to a model's delegates.
//
// A model shared by std::shared_ptr can outlive the component that added a
// handler to it. A Subscription removes its handler when it is reset or
// destroyed, and only if the model is still alive, so no handler bound to a
// gone component stays in a live model, and no dead model is touched.
//
//   Engine::Subscriptions _subs;                         // a member of the subscriber
//   _subs.Add(_model, _model->ShowedCallback(), Engine::Bind(this, &Me::showed));
//   _subs.Clear();                                       // on exit / OnDisable: removes exactly those
//
// Adding removes an equal handler first ("remove, then add"), so a handler is
// attached at most once however often it is added.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace Engine {

class Subscription {
public:
    Subscription() = default;
    template <class Owner, class... Args>
    Subscription(const std::shared_ptr<Owner>& owner, Delegate<void(Args...)>& delegate,
                 typename Delegate<void(Args...)>::Handler handler)
        : _owner(std::shared_ptr<const void>(owner)) {
        _key = handler.key;
        delegate.Remove(_key);
        delegate += std::move(handler);
        _delegate = &delegate;
        _undo = [](void* d, const DelegateKey& key) { static_cast<Delegate<void(Args...)>*>(d)->Remove(key); };
    }
    Subscription(Subscription&& o) noexcept
        : _owner(std::move(o._owner)), _delegate(o._delegate), _key(o._key), _undo(std::exchange(o._undo, nullptr)) {}
    // Taking over a subscription to the same handler on the same delegate (a
    // state that subscribes again on every entry) keeps it attached: the new
    // one already replaced the old handler, so undoing the old one would take
    // the new handler off.
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            if (o._undo && o._delegate == _delegate && o._key == _key) Drop();
            else Reset();
            _owner = std::move(o._owner);
            _delegate = o._delegate;
            _key = o._key;
            _undo = std::exchange(o._undo, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Removes the handler now (if the model still lives); idempotent.
    void Reset() {
        if (_undo && !_owner.expired()) _undo(_delegate, _key);
        _undo = nullptr;
        _owner.reset();
    }
    bool Active() const { return _undo != nullptr && !_owner.expired(); }

private:
    // Forgets the handler without removing it.
    void Drop() {
        _undo = nullptr;
        _owner.reset();
    }

    // What to undo, kept as plain data so a subscription allocates nothing.
    std::weak_ptr<const void> _owner;
    void* _delegate = nullptr;
    DelegateKey _key;
    void (*_undo)(void* delegate, const DelegateKey& key) = nullptr;
};

// A small list of subscriptions that ends together.
class Subscriptions {
public:
    // Room for the few a flow state or view adds (eight at most today) is made
    // with the list and kept across Clear, so adding on every entry does not
    // allocate.
    Subscriptions() { _list.reserve(kKept); }

    template <class Owner, class... Args>
    void Add(const std::shared_ptr<Owner>& owner, Delegate<void(Args...)>& delegate,
             typename Delegate<void(Args...)>::Handler handler) {
        if (!owner) return;
        _list.emplace_back(owner, delegate, std::move(handler));
    }
    // Removes every handler added since the last Clear, newest first.
    void Clear() {
        while (!_list.empty()) _list.pop_back();
    }
    size_t Count() const { return _list.size(); }
    ~Subscriptions() { Clear(); }

private:
    static constexpr size_t kKept = 8;
    std::vector<Subscription> _list;
};

}  // namespace Engine
