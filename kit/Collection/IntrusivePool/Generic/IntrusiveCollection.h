// One pool per template item, each under a generated identifier. Pools are
// kept in creation order; enumerating the collection yields the used items of
// every pool, pool by pool.
//
// The collection owns its pools. A destroyed pool stays allocated (empty)
// until the collection goes, so pointers to it held by items or callers never
// dangle.
#pragma once
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kit/Collection/IntrusivePool/Generic/IntrusivePool.h"
#include "kit/Utility/Guid.h"

namespace ORBA::Core::Collection::IntrusivePool::Generic {

template <class T>
class IntrusiveCollection : public IIntrusiveCollection<T> {
public:
    using List = Collection::Generic::IntrusiveList<T>;

    explicit IntrusiveCollection(std::shared_ptr<IItemFactory<T>> factory) : _itemFactory(std::move(factory)) {}
    IntrusiveCollection(T* item, std::shared_ptr<IItemFactory<T>> factory) : IntrusiveCollection(item, std::move(factory), 1) {}
    IntrusiveCollection(T* item, std::shared_ptr<IItemFactory<T>> factory, int size)
        : _itemFactory(std::move(factory)) {
        addPool(item, size);
    }
    IntrusiveCollection(const IntrusiveCollection&) = delete;
    IntrusiveCollection& operator=(const IntrusiveCollection&) = delete;

    int Count() const override { return _pools.Count(); }
    IItemFactory<T>* ItemFactory() const override { return _itemFactory.get(); }

    // An identifier that was never recorded throws std::out_of_range.
    List* GetList(Type::ListType list, const std::string& guid) const override {
        IntrusivePool<T>* pool = _poolGuids.at(guid);
        switch (list) {
            case Type::ListType::Free: return pool->FreeList();
            case Type::ListType::Used: return pool->UsedList();
        }
        return nullptr;
    }
    T* Get(const std::string& guid) override { return Get(_poolGuids.at(guid)->Original()); }
    // An item of the first pool made for this template; a template without a
    // pool gets one.
    T* Get(T* type) override {
        if (!type) return nullptr;
        for (IntrusivePool<T>* pool : _pools)
            if (pool->Original() == type) return pool->Get();
        IntrusivePool<T>* pool = addPool(type, 1);
        return pool ? pool->Get() : nullptr;
    }
    IIntrusivePool<T>* InitPoolFor(T* item) override { return addPool(item, 1); }
    void DestroyPool(const std::string& guid) override {
        IntrusivePool<T>* pool = _poolGuids.at(guid);
        pool->OnDestroy()(pool);
    }

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T**;
        using reference = T*;
        Iterator() = default;
        explicit Iterator(IntrusivePool<T>* pool) : _pool(pool) { settle(); }
        T* operator*() const { return _item; }
        Iterator& operator++() {
            _item = _item->Next();
            if (!_item) {
                _pool = _pool->Next();
                settle();
            }
            return *this;
        }
        bool operator==(const Iterator& o) const { return _item == o._item; }

    private:
        // Moves to the first used item of this pool or a later one.
        void settle() {
            for (; _pool; _pool = _pool->Next())
                if (_pool->UsedList() && (_item = _pool->UsedList()->Head())) return;
            _item = nullptr;
        }
        IntrusivePool<T>* _pool = nullptr;
        T* _item = nullptr;
    };
    Iterator begin() const { return Iterator(_pools.Head()); }
    Iterator end() const { return Iterator(); }

private:
    IntrusivePool<T>* addPool(T* item, int size) {
        if (item->Collection()) {
            auto* pool = dynamic_cast<IntrusivePool<T>*>(item->Pool());
            if (!pool) Engine::Log::Error("IntrusiveCollection: the item belongs to a collection but has no pool");
            return pool;
        }
        std::string guid = Utility::Guid::NewGuid();
        item->SetCollection(this);
        item->SetPoolGuid(guid);
        auto owned = std::make_unique<IntrusivePool<T>>(item, _itemFactory);
        IntrusivePool<T>* pool = owned.get();
        _ownedPools.push_back(std::move(owned));
        pool->increaseCapacity(size);
        item->SetPool(pool);
        pool->OnDestroy() += Engine::Bind(this, &IntrusiveCollection::removePool);  // an owned pool
        _pools.Add(pool);
        _poolGuids[guid] = pool;
        return pool;
    }

    void removePool(IIntrusivePool<T>* destroyed) {
        auto* pool = dynamic_cast<IntrusivePool<T>*>(destroyed);
        for (auto it = _poolGuids.begin(); it != _poolGuids.end(); ++it) {
            if (it->second == pool) {
                _poolGuids.erase(it);
                break;
            }
        }
        _pools.Remove(pool);
    }

    std::map<std::string, IntrusivePool<T>*> _poolGuids;
    Collection::Generic::IntrusiveList<IntrusivePool<T>> _pools;
    std::shared_ptr<IItemFactory<T>> _itemFactory;
    std::vector<std::unique_ptr<IntrusivePool<T>>> _ownedPools;
};

}  // namespace ORBA::Core::Collection::IntrusivePool::Generic
