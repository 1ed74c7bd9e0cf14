// One scene-component pool per template, each under a generated identifier,
// kept in creation order. Enumerating yields the used copies of every pool.
//
// The collection owns its pools; a destroyed pool stays allocated (empty)
// until the collection goes, so copies that still point at it until the end
// of the frame never dangle.
#pragma once
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/Collection/IntrusivePool/Mono/IntrusiveMonoItemPool.h"
#include "kit/Utility/Guid.h"

namespace ORBA::Core::Collection::IntrusivePool::Mono {

template <class T>
class IntrusiveMonoItemCollection : public IIntrusiveMonoItemCollection<T> {
public:
    using List = typename IIntrusiveMonoItemCollection<T>::List;
    using Pool = IntrusiveMonoItemPool<T>;
    using Spawner = typename IObjectFactory<T>::Spawner;

    explicit IntrusiveMonoItemCollection(std::shared_ptr<IObjectFactory<T>> factory,
                                         Spawner spawner = &SceneObjectFactory<T>::CopyInScene)
        : _factory(std::move(factory)), _spawner(std::move(spawner)) {}
    IntrusiveMonoItemCollection(T* item, std::shared_ptr<IObjectFactory<T>> factory, int size = 1,
                                Spawner spawner = &SceneObjectFactory<T>::CopyInScene)
        : _factory(std::move(factory)), _spawner(std::move(spawner)) {
        addPool(item, size);
    }
    IntrusiveMonoItemCollection(const IntrusiveMonoItemCollection&) = delete;
    IntrusiveMonoItemCollection& operator=(const IntrusiveMonoItemCollection&) = delete;

    int Count() const override { return _pools.Count(); }
    IObjectFactory<T>* Factory() const override { return _factory.get(); }

    // An identifier that was never recorded throws std::out_of_range.
    List* GetList(Type::ListType list, const std::string& guid) const override {
        Pool* pool = _poolGuids.at(guid);
        switch (list) {
            case Type::ListType::Free: return pool->FreeList();
            case Type::ListType::Used: return pool->UsedList();
        }
        return nullptr;
    }
    T* Get(const std::string& guid) override { return Get(_poolGuids.at(guid)->Original()); }
    // A copy from the pool of the argument's template (the argument may be a
    // template or a copy); an argument without a pool gets one. No argument
    // gives none.
    T* Get(T* type) override {
        if (!type) return type;
        IIntrusiveMonoItemPool<T>* own = type->Pool();
        T* original = own ? own->Original() : nullptr;
        if (original)
            for (Pool* pool : _pools)
                if (pool->Original() == original) return pool->Get();
        Pool* pool = addPool(type, 1);
        return pool ? pool->Get() : nullptr;
    }
    // Through a handle, a destroyed argument reads as none and gives none.
    T* Get(const Engine::Ref<T>& type) { return type ? Get(type.Get()) : nullptr; }
    IIntrusiveMonoItemPool<T>* InitPoolFor(T* item) override { return addPool(item, 1); }

    // An identifier that is not recorded throws std::out_of_range.
    void DestroyPool(const std::string& guid) override {
        auto it = _poolGuids.find(guid);
        if (it == _poolGuids.end()) throw std::out_of_range("no pool is recorded under \"" + guid + "\"");
        Pool* pool = it->second;
        _pools.Remove(pool);
        pool->DestroyPool();
        _poolGuids.erase(guid);
    }

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T**;
        using reference = T*;
        Iterator() = default;
        explicit Iterator(Pool* pool) : _pool(pool) { settle(); }
        T* operator*() const { return _item; }
        Iterator& operator++() {
            _item = _item->Next();
            if (!_item) {
                _pool = _pool->Next();
                settle();
            }
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& o) const { return _item == o._item; }

    private:
        void settle() {
            for (; _pool; _pool = _pool->Next())
                if (_pool->UsedList() && (_item = _pool->UsedList()->Head())) return;
            _item = nullptr;
        }
        Pool* _pool = nullptr;
        T* _item = nullptr;
    };
    Iterator begin() const { return Iterator(_pools.Head()); }
    Iterator end() const { return Iterator(); }

private:
    Pool* addPool(T* item, int size) {
        if (item->Collection()) {
            auto* pool = dynamic_cast<Pool*>(item->Pool());
            if (!pool) Engine::Log::Error("IntrusiveMonoItemCollection: \"{0}\" belongs to a collection but has no pool", item->Name());
            return pool;
        }
        std::string guid = Utility::Guid::NewGuid();
        item->SetCollection(this);
        item->SetPoolGuid(guid);
        auto owned = std::make_unique<Pool>(item, _factory, _spawner);
        Pool* pool = owned.get();
        _ownedPools.push_back(std::move(owned));
        pool->increaseCapacity(size);
        item->SetPool(pool);
        _pools.Add(pool);
        _poolGuids[guid] = pool;
        return pool;
    }

    std::map<std::string, Pool*> _poolGuids;
    Collection::Generic::IntrusiveList<Pool> _pools;
    std::shared_ptr<IObjectFactory<T>> _factory;
    Spawner _spawner;
    std::vector<std::unique_ptr<Pool>> _ownedPools;
};

}  // namespace ORBA::Core::Collection::IntrusivePool::Mono
