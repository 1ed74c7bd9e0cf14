// Models come from recycled blocks: every return to the main menu announces
// a new model per screen (and a new wrestlers' meta model per match), and
// with these the new model takes the block an earlier, released model of the
// same type left behind instead of a new heap block.
//
// One free list per block size and alignment. A block goes back on its list
// when the last shared_ptr to its model goes; a new heap block is taken only
// when the list is empty. The lists are function-local statics that live for
// the process, so a model released after everything else (during teardown)
// still has a list to go back to. Main thread only.
#pragma once
#include <cstddef>
#include <memory>
#include <new>

namespace Core {

namespace Detail {

template <size_t Size, size_t Align>
class ModelFreeList {
public:
    static void* Take() {
        void*& head = Head();
        if (!head) return ::operator new(kBlockSize, std::align_val_t{kAlign});
        void* block = head;
        head = static_cast<Node*>(block)->next;
        return block;
    }
    static void Give(void* block) noexcept {
        void*& head = Head();
        ::new (block) Node{head};
        head = block;
    }

private:
    struct Node {
        void* next;
    };
    static constexpr size_t kAlign = Align > alignof(Node) ? Align : alignof(Node);
    static constexpr size_t kBlockSize = Size > sizeof(Node) ? Size : sizeof(Node);

    static void*& Head() {
        static void* head = nullptr;
        return head;
    }
};

}  // namespace Detail

// The allocator std::allocate_shared uses for a model and its count block.
template <class T>
class ModelBlockAllocator {
public:
    using value_type = T;

    ModelBlockAllocator() noexcept = default;
    template <class U>
    ModelBlockAllocator(const ModelBlockAllocator<U>&) noexcept {}

    T* allocate(size_t n) {
        if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t{alignof(T)}));
        return static_cast<T*>(Detail::ModelFreeList<sizeof(T), alignof(T)>::Take());
    }
    void deallocate(T* p, size_t n) noexcept {
        if (n != 1) {
            ::operator delete(p, std::align_val_t{alignof(T)});
            return;
        }
        Detail::ModelFreeList<sizeof(T), alignof(T)>::Give(p);
    }

    template <class U>
    bool operator==(const ModelBlockAllocator<U>&) const noexcept {
        return true;
    }
};

// A new model object (its callbacks empty, its commands unset) in a recycled
// block when one is free.
template <class Model>
std::shared_ptr<Model> NewModel() {
    return std::allocate_shared<Model>(ModelBlockAllocator<Model>{});
}

}  // namespace Core
