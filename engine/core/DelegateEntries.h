// The list a delegate keeps its handlers in: like a std::vector, but the first
// two entries live inside the list itself, so a delegate with one or two
// handlers (most of a model's commands and callbacks: a flow state's, and the
// model's own) holds them without a heap block, and adding them to a new
// delegate allocates nothing. A longer list moves to the heap once and keeps
// that room, as a vector does.
#pragma once
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine::detail {

template <class T>
class DelegateEntries {
public:
    DelegateEntries() noexcept = default;
    DelegateEntries(DelegateEntries&& o) noexcept { Take(o); }
    DelegateEntries& operator=(DelegateEntries&& o) noexcept {
        if (this != &o) {
            Release();
            Take(o);
        }
        return *this;
    }
    DelegateEntries(const DelegateEntries&) = delete;
    DelegateEntries& operator=(const DelegateEntries&) = delete;
    ~DelegateEntries() { Release(); }

    size_t size() const noexcept { return _size; }
    bool empty() const noexcept { return _size == 0; }
    T& operator[](size_t i) noexcept { return Data()[i]; }
    const T& operator[](size_t i) const noexcept { return Data()[i]; }
    T* begin() noexcept { return Data(); }
    T* end() noexcept { return Data() + _size; }
    const T* begin() const noexcept { return Data(); }
    const T* end() const noexcept { return Data() + _size; }

    void push_back(T&& value) {
        if (_size == Capacity()) Grow();
        ::new (static_cast<void*>(Data() + _size)) T(std::move(value));
        ++_size;
    }
    // Removes entry i, keeping the order of the others.
    void erase_at(size_t i) noexcept {
        T* d = Data();
        for (size_t k = i; k + 1 < _size; ++k) d[k] = std::move(d[k + 1]);
        d[--_size].~T();
    }
    template <class Pred>
    void erase_if(Pred pred) {
        T* d = Data();
        size_t kept = 0;
        for (size_t k = 0; k < _size; ++k) {
            if (pred(d[k])) continue;
            if (kept != k) d[kept] = std::move(d[k]);
            ++kept;
        }
        while (_size > kept) d[--_size].~T();
    }
    // Empties the list; the room stays.
    void clear() noexcept {
        T* d = Data();
        while (_size > 0) d[--_size].~T();
    }

private:
    static_assert(std::is_nothrow_move_constructible_v<T> && std::is_nothrow_move_assignable_v<T>);

    T* Data() noexcept { return _heap ? _heap : std::launder(reinterpret_cast<T*>(_inline)); }
    const T* Data() const noexcept { return _heap ? _heap : std::launder(reinterpret_cast<const T*>(_inline)); }
    static constexpr size_t kInline = 2;

    size_t Capacity() const noexcept { return _heap ? _capacity : kInline; }

    void Grow() {
        const size_t capacity = Capacity() * 2;
        T* block = static_cast<T*>(::operator new(capacity * sizeof(T), std::align_val_t(alignof(T))));
        T* d = Data();
        for (size_t k = 0; k < _size; ++k) {
            ::new (static_cast<void*>(block + k)) T(std::move(d[k]));
            d[k].~T();
        }
        FreeHeap();
        _heap = block;
        _capacity = capacity;
    }
    void FreeHeap() noexcept {
        if (_heap) ::operator delete(_heap, std::align_val_t(alignof(T)));
        _heap = nullptr;
        _capacity = 0;
    }
    void Release() noexcept {
        clear();
        FreeHeap();
    }
    // Takes o's entries (its heap block as it is); o is left empty.
    void Take(DelegateEntries& o) noexcept {
        if (o._heap) {
            _heap = std::exchange(o._heap, nullptr);
            _capacity = std::exchange(o._capacity, 0);
            _size = std::exchange(o._size, 0);
            return;
        }
        for (size_t k = 0; k < o._size; ++k) push_back(std::move(o.Data()[k]));  // at most kInline: stays inline
        o.clear();
    }

    alignas(T) unsigned char _inline[sizeof(T) * kInline];
    T* _heap = nullptr;
    size_t _size = 0, _capacity = 0;
};

}  // namespace Engine::detail
