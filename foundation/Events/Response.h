// A listener's response list: the callbacks the scene binds to it, called in
// the order they were listed.
#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Core::Events {

template <class... Args>
class Response {
public:
    using Callback = std::function<void(Args...)>;

    void Add(Callback callback) { _callbacks.push_back(std::make_shared<const Callback>(std::move(callback))); }
    void Clear() { _callbacks.clear(); }
    size_t Count() const { return _callbacks.size(); }

    // Calls the callbacks listed when the call starts, in listed order. Each
    // entry is held while it runs, so a callback may add to or clear the list.
    void Invoke(Args... args) const {
        const size_t n = _callbacks.size();
        for (size_t i = 0; i < n && i < _callbacks.size(); ++i) {
            std::shared_ptr<const Callback> callback = _callbacks[i];
            if (*callback) (*callback)(args...);
        }
    }

private:
    std::vector<std::shared_ptr<const Callback>> _callbacks;
};

}  // namespace Core::Events
