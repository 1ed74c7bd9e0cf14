// The contracts of the pooling core: what a pooled item carries, how items
// are built, a pool of one template and a collection of pools by identifier.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Delegate.h"
#include "kit/Collection/Event/HandlerSlot.h"
#include "kit/Collection/Generic/IntrusiveList.h"
#include "kit/Collection/IntrusivePool/Type/ListType.h"

namespace ORBA::Core::Collection::IntrusivePool::Generic {

template <class T>
class IIntrusivePool;
template <class T>
class IIntrusiveCollection;

// Handler slot of an item: called with the item. Invoking it allocates
// nothing, so Get and Free stay allocation-free with handlers attached.
template <class T>
using ItemHandler = Event::HandlerSlot<T*>;

// What the pool keeps on every item it built.
template <class T>
class IIntrusivePoolObject {
public:
    virtual ~IIntrusivePoolObject() = default;
    virtual IIntrusivePool<T>* Pool() const = 0;
    virtual void SetPool(IIntrusivePool<T>* pool) = 0;
    virtual T* Node() const = 0;
    virtual void SetNode(T* node) = 0;
    virtual ItemHandler<T>& OnInstantiation() = 0;
    virtual ItemHandler<T>& OnRequested() = 0;
    virtual ItemHandler<T>& OnFreed() = 0;
    virtual ItemHandler<T>& OnDestroyed() = 0;
    virtual bool IsUsed() const = 0;
    virtual void SetIsUsed(bool used) = 0;
    virtual int32_t InstanceID() const = 0;
    virtual void SetInstanceID(int32_t id) = 0;
};

// Membership of an item (a template or a copy) in a collection.
template <class T>
class IIntrusiveCollectionObject {
public:
    virtual ~IIntrusiveCollectionObject() = default;
    virtual IIntrusiveCollection<T>* Collection() const = 0;
    virtual void SetCollection(IIntrusiveCollection<T>* collection) = 0;
    virtual const std::string& PoolGuid() const = 0;
    virtual void SetPoolGuid(const std::string& guid) = 0;
};

template <class T>
class IItemFactory {
public:
    virtual ~IItemFactory() = default;
    // A new item, owned by the caller.
    virtual T* Build() = 0;
};

template <class T>
class IIntrusivePool {
public:
    using PoolHandler = Engine::Delegate<void(IIntrusivePool<T>*)>;
    virtual ~IIntrusivePool() = default;
    virtual T* Original() const = 0;
    virtual IItemFactory<T>* Factory() const = 0;
    virtual Collection::Generic::IntrusiveList<T>* FreeList() const = 0;
    virtual Collection::Generic::IntrusiveList<T>* UsedList() const = 0;
    virtual PoolHandler& OnDestroy() = 0;
    virtual void SetOnDestroy(PoolHandler handler) = 0;
    virtual T* Get() = 0;
    virtual void Free(T* instance) = 0;
    virtual void OnItemDestroyed(T* item) = 0;
};

template <class T>
class IIntrusiveCollection {
public:
    virtual ~IIntrusiveCollection() = default;
    virtual int Count() const = 0;
    virtual IItemFactory<T>* ItemFactory() const = 0;
    virtual Collection::Generic::IntrusiveList<T>* GetList(Type::ListType list, const std::string& guid) const = 0;
    virtual T* Get(const std::string& guid) = 0;
    virtual T* Get(T* type) = 0;
    virtual IIntrusivePool<T>* InitPoolFor(T* item) = 0;
    virtual void DestroyPool(const std::string& guid) = 0;
};

}  // namespace ORBA::Core::Collection::IntrusivePool::Generic
