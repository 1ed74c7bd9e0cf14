// The intrusive list for scene components. Links are engine handles, so an
// item whose object has been destroyed reads as absent wherever the list
// tests for an item (and its memory is never touched again).
//
// `count` holds the number of items minus one (-1 when empty).
#pragma once
#include <cstddef>
#include <iterator>
#include <span>
#include <string>

#include "engine/core/Errors.h"
#include "kit/Collection/Generic/IntrusiveNodeIterator.h"
#include "engine/core/Scene.h"
#include "kit/Debugging/Asserts.h"

namespace ORBA::Core::Collection::Mono::IntrusiveList {

// What a list needs from its items: two links it can read and write. The links live in the item
// itself, so through them it can be in one list at a time.
template <class T>
class IIntrusiveMonoListNode {
public:
    virtual ~IIntrusiveMonoListNode() = default;
    virtual T* Prev() const = 0;
    virtual void SetPrev(T* prev) = 0;
    virtual T* Next() const = 0;
    virtual void SetNext(T* next) = 0;
};

// Base of every pooled component. Copying one (as a template copy does)
// copies the component's data but never its links.
template <class T>
class IntrusiveMonoListNode : public Engine::Component, public IIntrusiveMonoListNode<T> {
public:
    IntrusiveMonoListNode() = default;
    // The links start out empty: a copied pair would make the clone claim neighbours that do not
    // point back to it.
    IntrusiveMonoListNode(const IntrusiveMonoListNode&) : Engine::Component(), IIntrusiveMonoListNode<T>() {}
    IntrusiveMonoListNode& operator=(const IntrusiveMonoListNode&) = delete;

    T* Prev() const override { return _prev.Get(); }
    void SetPrev(T* prev) override { _prev = Engine::Ref<T>(prev); }
    T* Next() const override { return _next.Get(); }
    void SetNext(T* next) override { _next = Engine::Ref<T>(next); }

private:
    Engine::Ref<T> _prev, _next;
};

template <class T>
class IIntrusiveMonoList {
public:
    virtual ~IIntrusiveMonoList() = default;
    virtual T* Head() const = 0;
    virtual T* Tail() const = 0;
    virtual T* RemoveTail() = 0;
    virtual void Add(T* item) = 0;
    virtual bool Remove(T* item) = 0;
    virtual void Clear() = 0;
    virtual bool Contains(const T* item) const = 0;
    virtual int Count() const = 0;
    virtual bool IsReadOnly() const = 0;
};

// Add and Remove keep the head's Prev and the tail's Next null, and an item that leaves gets both
// links cleared. Remove depends on this to recognise an item that is in no list.
template <class T>
class IntrusiveMonoList : public IIntrusiveMonoList<T> {
public:
    IntrusiveMonoList() = default;
    IntrusiveMonoList(const IntrusiveMonoList&) = delete;
    IntrusiveMonoList& operator=(const IntrusiveMonoList&) = delete;

    T* Head() const override { return head.Get(); }
    T* Tail() const override { return tail.Get(); }
    int Count() const override { return count + 1; }
    bool IsReadOnly() const override { return false; }

    // Appends at the tail. The item must not be null or already linked, because its old links are
    // overwritten without mending its former neighbours. Adding two items to an empty list takes
    // count from -1 to 0 to 1, and Count() then gives 2.
    void Add(T* item) override {
        if (!head) {
            head = item;
            tail = item;
            item->SetPrev(nullptr);
            item->SetNext(nullptr);
        } else {
            tail->SetNext(item);
            // Has to come before tail moves on, or the item would become its own predecessor.
            item->SetPrev(tail.Get());
            item->SetNext(nullptr);
            tail = item;
        }
        ++count;
    }

    // Unlinks in constant time. The item must be in this list or in none: membership is not looked
    // up, and Contains answers that question at the cost of a walk.
    bool Remove(T* item) override {
        if (!item) return false;
        T* first = head.Get();
        T* last = tail.Get();
        if (item == first && item == last) {
            Debugging::Asserts::Assert(count == 0);  // the only item
            head = nullptr;
            tail = nullptr;
        } else if (item == first) {
            head = item->Next();
            if (head) head->SetPrev(nullptr);
        } else if (item == last) {
            tail = item->Prev();
            if (tail) tail->SetNext(nullptr);
        } else {
            // With A, B and C linked, removing B joins A and C and lowers count from 2 to 1.
            T* prev = item->Prev();
            if (!prev) return false;  // in no list
            T* next = item->Next();
            prev->SetNext(next);
            if (next) next->SetPrev(prev);
        }
        // With its links cleared, a second Remove of the same item normally finds no Prev and
        // returns false, so count is not lowered twice.
        item->SetPrev(nullptr);
        item->SetNext(nullptr);
        --count;
        return true;
    }

    // Together with Add this makes the list a stack: the item added last comes out first, already
    // unlinked. An empty list gives null.
    T* RemoveTail() override {
        T* item = tail.Get();
        if (!item) return nullptr;
        Remove(item);
        return item;
    }

    void Clear() override {
        for (T* item = head.Get(); item;) {
            // Read before the links are cleared, or the walk would stop after the first item. The
            // items are only unlinked, not destroyed.
            T* next = item->Next();
            item->SetPrev(nullptr);
            item->SetNext(nullptr);
            item = next;
        }
        head = nullptr;
        tail = nullptr;
        count = -1;
    }

    bool Contains(const T* item) const override {
        if (!item) return false;
        for (T* node = head.Get(); node; node = node->Next())
            if (node == item) return true;
        return false;
    }

    // Walks from the head, so use the iterators to visit the whole list. With three items, index 2
    // takes two steps to the tail, while index 3 runs off the end and gives null.
    T* operator[](int index) const {
        if (index < 0) return nullptr;
        T* node = head.Get();
        for (int i = 0; node && i < index; ++i) node = node->Next();
        return node;
    }
    // The indexed write of this list appends the value; the index is unused.
    void SetAt(int /*index*/, T* value) { Add(value); }

    void CopyTo(std::span<T*> array, int index) const {
        // The size is made signed so that an index beyond the array gives a negative room instead
        // of a huge one. Three items fit an array of 5 from index 2 (5 - 2 = 3) but not from index
        // 3.
        bool fits = index >= 0 && static_cast<long>(array.size()) - index >= Count();
        Debugging::Asserts::Assert(index >= 0);
        Debugging::Asserts::Assert(fits);
        // The assertions above only report; this throw is what stops the copy, before anything is
        // written.
        if (!fits)
            throw Engine::ArgumentOutOfRangeError("index", std::to_string(index),
                                                  "the array has no room for " + std::to_string(Count()) +
                                                      " items from this index");
        for (T* node = head.Get(); node; node = node->Next()) array[index++] = node;
    }

    using Iterator = ORBA::Core::Collection::Generic::IntrusiveNodeIterator<T>;
    Iterator begin() const { return Iterator(head.Get()); }
    Iterator end() const { return Iterator(); }

protected:
    Engine::Ref<T> head, tail;
    int count = -1;
};

}  // namespace ORBA::Core::Collection::Mono::IntrusiveList
