// Forward iterator over items that carry their own Next() link; shared by the
// plain and the scene-object intrusive lists.
#pragma once
#include <cstddef>
#include <iterator>

namespace ORBA::Core::Collection::Generic {

template <class T>
class IntrusiveNodeIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using pointer = T**;
    using reference = T*;
    IntrusiveNodeIterator() = default;
    explicit IntrusiveNodeIterator(T* node) : _node(node) {}
    T* operator*() const { return _node; }
    IntrusiveNodeIterator& operator++() {
        _node = _node->Next();
        return *this;
    }
    IntrusiveNodeIterator operator++(int) {
        IntrusiveNodeIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const IntrusiveNodeIterator&) const = default;

private:
    T* _node = nullptr;
};

}  // namespace ORBA::Core::Collection::Generic
