// A pool of pre-built items of one template. Idle items wait on the free
// list, handed-out ones on the used list; both are intrusive, so Get and Free
// only relink (no allocation while free items remain). Items are built in
// batches of at least MIN_INCREASE and reused last-freed-first.
//
// The pool owns the items it built: the decrease step and the destroy step
// delete the items they drop, and destroying the pool (or the pool going
// away) deletes every item, handed-out ones included. An item reported
// through its OnDestroyed slot leaves the pool, and whoever destroys it
// deletes it.
#pragma once
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "kit/Collection/IntrusivePool/Generic/IntrusivePoolInterfaces.h"

namespace ORBA::Core::Collection::IntrusivePool::Generic {

template <class T>
class IntrusiveCollection;

template <class T>
class IntrusivePool : public Collection::Generic::IntrusiveListNode<IntrusivePool<T>>, public IIntrusivePool<T> {
public:
    using List = Collection::Generic::IntrusiveList<T>;
    using PoolHandler = typename IIntrusivePool<T>::PoolHandler;
    static constexpr int MIN_INCREASE = 10;

    // Builds one instance at once.
    IntrusivePool(T* original, std::shared_ptr<IItemFactory<T>> factory)
        : _freeItems(std::make_unique<List>()), _usedItems(std::make_unique<List>()), _factory(std::move(factory)),
          _originalItem(original) {
        if (!_originalItem) throw std::invalid_argument("IntrusivePool needs a template item");
        if (!_factory) throw std::invalid_argument("IntrusivePool needs an item factory");
        // The pool hears its own end and its items' (it owns them): these
        // handlers go with what they call, so none needs letting go.
        OnDestroy() += Engine::Bind(this, &IntrusivePool::destroy);
        addNewInstance();
    }
    // Then grows by the increase step with `initialCapacity`.
    IntrusivePool(T* original, std::shared_ptr<IItemFactory<T>> factory, int initialCapacity)
        : IntrusivePool(original, std::move(factory)) {
        increaseCapacity(initialCapacity);
    }
    // Deletes the items still held; the template belongs to its owner and is
    // not touched (it may already be gone).
    ~IntrusivePool() override { deleteItems(); }
    IntrusivePool(const IntrusivePool&) = delete;
    IntrusivePool& operator=(const IntrusivePool&) = delete;

    T* Original() const override { return _originalItem; }
    IItemFactory<T>* Factory() const override { return _factory.get(); }
    List* FreeList() const override { return _freeItems.get(); }
    List* UsedList() const override { return _usedItems.get(); }
    PoolHandler& OnDestroy() override { return _onDestroy; }
    void SetOnDestroy(PoolHandler handler) override { _onDestroy = std::move(handler); }

    // Free plus used items; 0 once destroyed.
    int Capacity() const { return _freeItems ? _freeItems->Count() + _usedItems->Count() : 0; }
    // Grows to at least `value` (by at least MIN_INCREASE) or drops free
    // items down towards it; nothing once destroyed.
    void SetCapacity(int value) {
        if (IsNull()) return;
        int capacity = Capacity();
        if (value > capacity) increaseCapacity(std::max(value - capacity, MIN_INCREASE));
        else if (value < capacity) decreaseCapacity(value);
    }
    bool IsNull() const { return _originalItem == nullptr; }

    // Hands out the most recently freed item, topping the free list up to
    // MIN_INCREASE first when it is empty. nullptr (and an error) once destroyed.
    T* Get() override {
        if (IsNull()) {
            Engine::Log::Error("IntrusivePool.Get: the pool has been destroyed; make a new pool for the template");
            return nullptr;
        }
        if (_freeItems->Count() == 0) increaseCapacity(1);
        T* item = _freeItems->RemoveTail();
        _usedItems->Add(item);
        if (!item->OnRequested().Empty()) item->OnRequested()(item);
        item->SetIsUsed(true);
        return item;
    }

    // Takes an item back. An item that is not in use (freed twice) is left
    // alone: relinking it would corrupt both lists.
    void Free(T* instance) override {
        if (!instance || IsNull()) {
            Engine::Log::Error("IntrusivePool.Free: no item, or the pool has been destroyed");
            return;
        }
        if (!instance->IsUsed()) {
            Engine::Log::Error("IntrusivePool.Free: item {0} is not in use (freed twice?)", instance->InstanceID());
            return;
        }
        instance->SetIsUsed(false);
        if (!instance->OnFreed().Empty()) instance->OnFreed()(instance);
        _usedItems->Remove(instance);
        _freeItems->Add(instance);
    }

    void OnItemDestroyed(T* item) override {
        if (IsNull()) return;
        if (item->IsUsed()) _usedItems->Remove(item->Node());
        else _freeItems->Remove(item->Node());
    }

protected:
    // Below MIN_INCREASE: tops the free list up to MIN_INCREASE items;
    // otherwise builds `value` more.
    void increaseCapacity(int value) {
        if (value < MIN_INCREASE) {
            while (_freeItems->Count() < MIN_INCREASE) addNewInstance();
        } else {
            for (int i = 0; i < value; ++i) addNewInstance();
        }
    }
    // Drops free items from the tail, at most down to `value` in all.
    void decreaseCapacity(int value) {
        int drop = std::min(_freeItems->Count(), Capacity() - value);
        for (int i = 0; i < drop; ++i) delete _freeItems->RemoveTail();
    }

private:
    friend class IntrusiveCollection<T>;

    void addNewInstance() {
        ++_nextInstanceID;
        T* item = _factory->Build();
        _freeItems->Add(item);
        item->SetPool(this);
        item->SetCollection(_originalItem->Collection());
        item->SetPoolGuid(_originalItem->PoolGuid());
        item->SetInstanceID(_nextInstanceID);
        item->SetNode(item);
        item->SetIsUsed(false);
        item->OnDestroyed() += Engine::Bind(this, &IntrusivePool::OnItemDestroyed);
        if (!item->OnInstantiation().Empty()) item->OnInstantiation()(item);
    }

    // Ends the pool: deletes every item and forgets the template, which may
    // then get a new pool.
    void destroy(IIntrusivePool<T>*) {
        if (IsNull()) return;
        T* original = _originalItem;
        _originalItem = nullptr;
        if (original->Pool() == this) {
            original->SetPool(nullptr);
            original->SetCollection(nullptr);
            original->SetPoolGuid("");
        }
        deleteItems();
    }

    void deleteItems() {
        for (List* list : {_freeItems.get(), _usedItems.get()})
            if (list)
                while (T* item = list->RemoveTail()) delete item;
        _freeItems.reset();
        _usedItems.reset();
    }

    std::unique_ptr<List> _freeItems;
    std::unique_ptr<List> _usedItems;
    std::shared_ptr<IItemFactory<T>> _factory;
    T* _originalItem;
    int32_t _nextInstanceID = -1;
    PoolHandler _onDestroy;
};

}  // namespace ORBA::Core::Collection::IntrusivePool::Generic
