// A doubly linked list whose items carry their own links: adding and removing
// never allocates. An item is in at most one list at a time and the list owns
// nothing; it only links what it is given.
//
// `count` holds the number of items minus one (-1 when empty); Count() reports
// the number of items.
#pragma once
#include <cstddef>
#include <iterator>
#include <span>
#include <string>

#include "engine/core/Errors.h"
#include "kit/Collection/Generic/IntrusiveNodeIterator.h"
#include "kit/Debugging/Asserts.h"

namespace ORBA::Core::Collection::Generic {

template <class T>
class IIntrusiveListNode {
public:
    virtual ~IIntrusiveListNode() = default;
    virtual T* Prev() const = 0;
    virtual void SetPrev(T* prev) = 0;
    virtual T* Next() const = 0;
    virtual void SetNext(T* next) = 0;
};

// Base of every list item: both links empty while the item is in no list.
template <class T>
class IntrusiveListNode : public IIntrusiveListNode<T> {
public:
    T* Prev() const override { return _prev; }
    void SetPrev(T* prev) override { _prev = prev; }
    T* Next() const override { return _next; }
    void SetNext(T* next) override { _next = next; }

private:
    T* _prev = nullptr;
    T* _next = nullptr;
};

template <class T>
class IIntrusiveList {
public:
    virtual ~IIntrusiveList() = default;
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

template <class T>
class IntrusiveList : public IIntrusiveList<T> {
public:
    IntrusiveList() = default;
    IntrusiveList(const IntrusiveList&) = delete;
    IntrusiveList& operator=(const IntrusiveList&) = delete;

    T* Head() const override { return head; }
    T* Tail() const override { return tail; }
    int Count() const override { return count + 1; }
    bool IsReadOnly() const override { return false; }

    void Add(T* item) override {
        if (!head) {
            head = item;
            tail = item;
            item->SetPrev(nullptr);
            item->SetNext(nullptr);
        } else {
            tail->SetNext(item);
            item->SetPrev(tail);
            item->SetNext(nullptr);
            tail = item;
        }
        ++count;
    }

    // Unlinks an item. Which list it is in is not checked: removing an item
    // of another list corrupts both.
    bool Remove(T* item) override {
        if (!item) return false;
        if (item == head && item == tail) {
            Debugging::Asserts::Assert(count == 0);  // the only item
            head = nullptr;
            tail = nullptr;
        } else if (item == head) {
            head = item->Next();
            head->SetPrev(nullptr);
        } else if (item == tail) {
            tail = item->Prev();
            tail->SetNext(nullptr);
        } else {
            if (!item->Prev()) return false;  // in no list
            item->Prev()->SetNext(item->Next());
            item->Next()->SetPrev(item->Prev());
        }
        item->SetPrev(nullptr);
        item->SetNext(nullptr);
        --count;
        return true;
    }

    T* RemoveTail() override {
        if (!tail) return nullptr;
        T* item = tail;
        Remove(item);
        return item;
    }

    void Clear() override {
        for (T* item = head; item;) {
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
        for (T* node = head; node; node = node->Next())
            if (node == item) return true;
        return false;
    }

    // The item `index` steps from the head; nullptr past the end.
    T* operator[](int index) const {
        if (index < 0) return nullptr;
        T* node = head;
        for (int i = 0; node && i < index; ++i) node = node->Next();
        return node;
    }
    // The indexed write of this list appends the value; the index is unused.
    void SetAt(int /*index*/, T* value) { Add(value); }

    // Writes the items from the head onward into array[index...]. An array
    // too short for them is an error rather than a write past its end.
    void CopyTo(std::span<T*> array, int index) const {
        bool fits = index >= 0 && static_cast<long>(array.size()) - index >= Count();
        Debugging::Asserts::Assert(index >= 0);
        Debugging::Asserts::Assert(fits);
        if (!fits)
            throw Engine::ArgumentOutOfRangeError("index", std::to_string(index),
                                                  "the array has no room for " + std::to_string(Count()) +
                                                      " items from this index");
        for (T* node = head; node; node = node->Next()) array[index++] = node;
    }

    using Iterator = ORBA::Core::Collection::Generic::IntrusiveNodeIterator<T>;
    Iterator begin() const { return Iterator(head); }
    Iterator end() const { return Iterator(); }

protected:
    T* head = nullptr;
    T* tail = nullptr;
    int count = -1;
};

}  // namespace ORBA::Core::Collection::Generic
