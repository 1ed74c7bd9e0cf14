// A pool of copies of one template component. Idle copies wait deactivated
// on the free list; Get activates one (before its OnRequested handlers run),
// Free deactivates it again (after its OnFreed handlers ran). Copies are made
// in batches of at least MIN_INCREASE and reused last-freed-first; the
// decrease step and DestroyPool destroy the copies they drop.
//
// The lists hold engine handles, so a copy destroyed behind the pool's back
// reads as absent. Main thread only.
#pragma once
#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "kit/Collection/Generic/IntrusiveList.h"
#include "kit/Collection/IntrusivePool/Mono/SceneObjectFactory.h"

namespace ORBA::Core::Collection::IntrusivePool::Mono {

template <class T>
class IntrusiveMonoItemCollection;

template <class T>
class IntrusiveMonoItemPool : public Collection::Generic::IntrusiveListNode<IntrusiveMonoItemPool<T>>,
                              public IIntrusiveMonoItemPool<T> {
public:
    using List = typename IIntrusiveMonoItemPool<T>::List;
    using PoolEvent = typename IIntrusiveMonoItemPool<T>::PoolEvent;
    using Spawner = typename IObjectFactory<T>::Spawner;
    static constexpr int MIN_INCREASE = 10;

    // Makes one copy at once. The spawner defaults to copying the template
    // component into a new object beside it.
    IntrusiveMonoItemPool(T* original, std::shared_ptr<IObjectFactory<T>> factory,
                          Spawner spawner = &SceneObjectFactory<T>::CopyInScene)
        : _freeItems(std::make_unique<List>()), _usedItems(std::make_unique<List>()), _factory(std::move(factory)),
          _spawner(std::move(spawner)), _originalItem(original) {
        if (!original) throw std::invalid_argument("IntrusiveMonoItemPool needs a template component");
        if (!_factory) throw std::invalid_argument("IntrusiveMonoItemPool needs an object factory");
        if (!_spawner) throw std::invalid_argument("IntrusiveMonoItemPool needs a spawner");
        addNewInstance();
    }
    // Then grows by the increase step with `initialCapacity`.
    IntrusiveMonoItemPool(T* original, std::shared_ptr<IObjectFactory<T>> factory, int initialCapacity,
                          Spawner spawner = &SceneObjectFactory<T>::CopyInScene)
        : IntrusiveMonoItemPool(original, std::move(factory), std::move(spawner)) {
        increaseCapacity(initialCapacity);
    }
    // Copies still in the scene go with the pool (quietly: no events).
    ~IntrusiveMonoItemPool() override {
        if (_destroyed) return;
        for (List* list : {_freeItems.get(), _usedItems.get()}) {
            std::vector<T*> items(list->begin(), list->end());
            for (T* item : items) destroyCopy(item);
        }
    }
    IntrusiveMonoItemPool(const IntrusiveMonoItemPool&) = delete;
    IntrusiveMonoItemPool& operator=(const IntrusiveMonoItemPool&) = delete;

    T* Original() const override { return _originalItem.Get(); }
    IObjectFactory<T>* Factory() const override { return _factory.get(); }
    List* FreeList() const override { return _freeItems.get(); }
    List* UsedList() const override { return _usedItems.get(); }
    PoolEvent& OnPoolDestroyed() override { return _onPoolDestroyed; }
    void SetOnPoolDestroyed(PoolEvent handler) override { _onPoolDestroyed = std::move(handler); }

    int Capacity() const { return _freeItems ? _freeItems->Count() + _usedItems->Count() : 0; }
    // Grows to at least `value` (by at least MIN_INCREASE) or destroys free
    // copies down towards it; nothing once destroyed.
    void SetCapacity(int value) {
        if (_destroyed) return;
        int capacity = Capacity();
        if (value > capacity) increaseCapacity(std::max(value - capacity, MIN_INCREASE));
        else if (value < capacity) decreaseCapacity(value);
    }
    // True once the template is gone: the pool was destroyed, or the template's
    // object was.
    bool IsNull() const { return !_originalItem; }

    T* Get() override {
        if (_destroyed) {
            Engine::Log::Error("IntrusiveMonoItemPool.Get: the pool has been destroyed; make a new pool for the template");
            return nullptr;
        }
        if (_freeItems->Count() == 0) increaseCapacity(1);
        T* item = _freeItems->RemoveTail();
        if (!item) {
            Engine::Log::Error("IntrusiveMonoItemPool.Get: no copy to hand out (the template or the idle copies "
                               "were destroyed outside the pool)");
            return nullptr;
        }
        _usedItems->Add(item);
        item->Object().SetActive(true);
        if (!item->OnRequested().Empty()) item->OnRequested()(item);
        item->SetIsUsed(true);
        return item;
    }

    // An item that is not in use (freed twice) is left alone: relinking it
    // would corrupt both lists.
    void Free(T* instance) override {
        if (!instance || _destroyed) {
            Engine::Log::Error("IntrusiveMonoItemPool.Free: no item, or the pool has been destroyed");
            return;
        }
        if (!instance->IsUsed()) {
            Engine::Log::Error("IntrusiveMonoItemPool.Free: item {0} is not in use (freed twice?)",
                               instance->InstanceID());
            return;
        }
        instance->SetIsUsed(false);
        if (!instance->OnFreed().Empty()) instance->OnFreed()(instance);
        instance->Object().SetActive(false);
        _usedItems->Remove(instance);
        _freeItems->Add(instance);
    }

    // Raises OnDestroyed on every copy (free ones first) and destroys it,
    // then raises OnPoolDestroyed once. The copies go at the end of the frame.
    void DestroyPool() override {
        if (_destroyed) return;
        _destroyed = true;
        T* original = _originalItem.Get();
        _originalItem = nullptr;
        if (original && original->Pool() == this) {
            original->SetPool(nullptr);
            original->SetCollection(nullptr);
            original->SetPoolGuid("");
        }
        // Snapshot first: handlers may touch the lists.
        std::vector<T*> items(_freeItems->begin(), _freeItems->end());
        items.insert(items.end(), _usedItems->begin(), _usedItems->end());
        for (T* item : items) {
            Engine::Ref<T> alive(item);
            if (!item->OnDestroyed().Empty()) item->OnDestroyed()(item);
            if (alive) destroyCopy(item);
        }
        _freeItems->Clear();
        _usedItems->Clear();
        _freeItems.reset();
        _usedItems.reset();
        if (!_onPoolDestroyed.Empty()) _onPoolDestroyed();
    }

protected:
    void increaseCapacity(int value) {
        if (value < MIN_INCREASE) {
            while (_freeItems->Count() < MIN_INCREASE)
                if (!addNewInstance()) return;
        } else {
            for (int i = 0; i < value; ++i)
                if (!addNewInstance()) return;
        }
    }
    void decreaseCapacity(int value) {
        int drop = std::min(_freeItems->Count(), Capacity() - value);
        for (int i = 0; i < drop; ++i)
            if (T* item = _freeItems->RemoveTail()) destroyCopy(item);
    }

private:
    friend class IntrusiveMonoItemCollection<T>;

    // False (and an error in the log) when no copy could be made.
    bool addNewInstance() {
        T* original = _originalItem.Get();
        if (!original) {
            Engine::Log::Error("IntrusiveMonoItemPool: the template component has been destroyed; no copies can be made");
            return false;
        }
        ++_nextInstanceID;
        T* item = nullptr;
        try {
            item = _factory->Instantiate(original, _spawner);
        } catch (const std::exception& e) {
            Engine::Log::Error("IntrusiveMonoItemPool: making a copy of \"{0}\" failed: {1}", original->Name(), e.what());
            return false;
        }
        if (!item) {
            Engine::Log::Error("IntrusiveMonoItemPool: the spawner made no copy of \"{0}\"", original->Name());
            return false;
        }
        _freeItems->Add(item);
        item->SetPool(this);
        item->SetCollection(original->Collection());
        item->SetPoolGuid(original->PoolGuid());
        item->SetInstanceID(_nextInstanceID);
        item->SetNode(item);
        item->SetIsUsed(false);
        if (!item->OnInstantiation().Empty()) item->OnInstantiation()(item);
        item->Object().SetActive(false);
        return true;
    }

    static void destroyCopy(T* item) {
        if (item && !item->IsDestroyed()) item->GetScene().Destroy(&item->Object());
    }

    std::unique_ptr<List> _freeItems;
    std::unique_ptr<List> _usedItems;
    std::shared_ptr<IObjectFactory<T>> _factory;
    Spawner _spawner;
    Engine::Ref<T> _originalItem;
    int32_t _nextInstanceID = -1;
    PoolEvent _onPoolDestroyed;
    bool _destroyed = false;
};

}  // namespace ORBA::Core::Collection::IntrusivePool::Mono
