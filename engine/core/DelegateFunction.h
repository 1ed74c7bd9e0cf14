// The callable a delegate handler holds: like std::function<void(Args...)>,
// but a callable of up to kInlineBytes (a bound member: object pointer plus
// member-function pointer; or a std::function itself) lives inside the object,
// so binding and copying a handler does not touch the heap. Larger callables
// are kept on the heap.
#pragma once
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

// Stores a callable of erased type in a fixed buffer, beside a pointer to a static table of
// functions that know the real type. Construction picks the table: one for callables that fit the
// buffer, one for those it reaches through an owning pointer kept there. Calls, copies, moves and
// destruction then go through that table without knowing the type. A null table pointer means
// empty, so it is set and cleared in step with the buffer's contents.
template <class Signature>
class DelegateFunction;

template <class... Args>
class DelegateFunction<void(Args...)> {
public:
    // A capture of four 8-byte pointers (32 bytes) still fits; five (40 bytes) go to the heap.
    static constexpr size_t kInlineBytes = 32;

    DelegateFunction() noexcept = default;
    DelegateFunction(std::nullptr_t) noexcept {}
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, DelegateFunction> && std::is_invocable_v<std::decay_t<F>&, Args...>)
    DelegateFunction(F&& f) {
        using D = std::decay_t<F>;
        // Only these kinds have a null state to test. Without this, a null pointer would count as
        // a handler and operator bool would say true.
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> || IsStdFunction<D>::value)
            if (!f) return;  // an empty callable makes an empty handler
        if constexpr (Fits<D>) {
            ::new (static_cast<void*>(_buffer)) D(std::forward<F>(f));
            _ops = &InlineOps<D>::kOps;
        } else {
            ::new (static_cast<void*>(_buffer)) D*(new D(std::forward<F>(f)));
            _ops = &HeapOps<D>::kOps;
        }
    }
    DelegateFunction(const DelegateFunction& o) {
        // The copy runs first, so the table is set only once the buffer holds an object.
        if (o._ops) o._ops->copy(_buffer, o._buffer), _ops = o._ops;
    }
    DelegateFunction(DelegateFunction&& o) noexcept {
        // The move ends the source's object, so the source must become empty or its destructor
        // would destroy that object again.
        if (o._ops) o._ops->move(_buffer, o._buffer), _ops = std::exchange(o._ops, nullptr);
    }
    DelegateFunction& operator=(const DelegateFunction& o) {
        if (this != &o) {
            // Copying may throw; doing it into a temporary first leaves the current callable
            // untouched when it does.
            DelegateFunction copy(o);
            *this = std::move(copy);
        }
        return *this;
    }
    DelegateFunction& operator=(DelegateFunction&& o) noexcept {
        if (this != &o) {
            Reset();
            if (o._ops) o._ops->move(_buffer, o._buffer), _ops = std::exchange(o._ops, nullptr);
        }
        return *this;
    }
    DelegateFunction& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, DelegateFunction> && std::is_invocable_v<std::decay_t<F>&, Args...>)
    DelegateFunction& operator=(F&& f) {
        return *this = DelegateFunction(std::forward<F>(f));
    }
    ~DelegateFunction() { Reset(); }

    explicit operator bool() const noexcept { return _ops != nullptr; }
    // Calling an empty one throws std::bad_function_call, as std::function does.
    void operator()(Args... args) const {
        if (!_ops) throw std::bad_function_call();
        _ops->call(_buffer, std::forward<Args>(args)...);
    }
    // True when the callable sits in the object itself (no heap block).
    bool Inline() const noexcept { return _ops && _ops->isInline; }

private:
    // One table per stored type. `copy` and `move` expect raw storage at `dst`, and after `move`
    // nothing at `src` may be used or destroyed.
    struct Ops {
        void (*call)(void* self, Args&&... args);
        void (*copy)(void* dst, const void* src);
        void (*move)(void* dst, void* src) noexcept;
        void (*destroy)(void* self) noexcept;
        bool isInline;
    };
    template <class D>
    struct IsStdFunction : std::false_type {};
    template <class S>
    struct IsStdFunction<std::function<S>> : std::true_type {};
    // Moves here are noexcept, so a type whose move may throw goes to the heap, where moving only
    // hands over a pointer.
    template <class D>
    static constexpr bool Fits = sizeof(D) <= kInlineBytes && alignof(D) <= alignof(std::max_align_t) &&
                                 std::is_nothrow_move_constructible_v<D>;

    template <class D>
    struct InlineOps {
        static D& Of(void* p) { return *std::launder(static_cast<D*>(p)); }
        static const D& Of(const void* p) { return *std::launder(static_cast<const D*>(p)); }
        static void Call(void* self, Args&&... args) { Of(self)(std::forward<Args>(args)...); }
        static void Copy(void* dst, const void* src) { ::new (dst) D(Of(src)); }
        static void Move(void* dst, void* src) noexcept {
            ::new (dst) D(std::move(Of(src)));
            Of(src).~D();
        }
        static void Destroy(void* self) noexcept { Of(self).~D(); }
        static constexpr Ops kOps{&Call, &Copy, &Move, &Destroy, true};
    };
    template <class D>
    struct HeapOps {
        static D*& Ptr(void* p) { return *std::launder(static_cast<D**>(p)); }
        static D* Ptr(const void* p) { return *std::launder(static_cast<D* const*>(p)); }
        static void Call(void* self, Args&&... args) { (*Ptr(self))(std::forward<Args>(args)...); }
        // Each copy owns its own D, so state inside a callable is not shared between copies.
        static void Copy(void* dst, const void* src) { ::new (dst) D*(new D(*Ptr(src))); }
        static void Move(void* dst, void* src) noexcept { ::new (dst) D*(std::exchange(Ptr(src), nullptr)); }
        static void Destroy(void* self) noexcept { delete Ptr(self); }
        static constexpr Ops kOps{&Call, &Copy, &Move, &Destroy, false};
    };

    void Reset() noexcept {
        // The table is cleared before the callable dies, so a destructor that reaches back here
        // finds an empty function.
        if (_ops) std::exchange(_ops, nullptr)->destroy(_buffer);
    }

    // Mutable because the const call operator may run a callable that changes its own state.
    alignas(std::max_align_t) mutable unsigned char _buffer[kInlineBytes];
    const Ops* _ops = nullptr;
};

}  // namespace Engine
