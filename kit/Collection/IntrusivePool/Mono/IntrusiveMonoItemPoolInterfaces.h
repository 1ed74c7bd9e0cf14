// The contracts of the scene-component pools: what a pooled component
// carries, how copies are made, a pool of one template component and a
// collection of pools by identifier.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Delegate.h"
#include "kit/Collection/Event/IntrusivePoolMonoItemEvent.h"
#include "kit/Collection/IntrusivePool/Type/ListType.h"
#include "kit/Collection/Mono/IntrusiveList/IntrusiveMonoList.h"

namespace ORBA::Core::Collection::IntrusivePool::Mono {

// Splits scene-component pooling into roles that know each other only through these interfaces,
// hence the forward declarations. A collection finds or makes the pool for a template, the pool
// asks the factory for copies, and each copy carries its pool, collection, identifier and in-use
// flag. Get moves a copy from the free list to the used list, and Free moves it back.
template <class T>
class IIntrusiveMonoItemPool;
template <class T>
class IIntrusiveMonoItemCollection;

template <class T>
class IIntrusiveMonoItemPoolObject {
public:
    using ItemEvent = Event::IntrusivePoolMonoItemEvent<T>;
    virtual ~IIntrusiveMonoItemPoolObject() = default;
    virtual IIntrusiveMonoItemPool<T>* Pool() const = 0;
    virtual void SetPool(IIntrusiveMonoItemPool<T>* pool) = 0;
    virtual T* Node() const = 0;
    virtual void SetNode(T* node) = 0;
    virtual ItemEvent& OnInstantiation() = 0;
    // Runs while IsUsed is still false, since the pool sets the flag after the handlers; a handler
    // that calls Free on the item is refused.
    virtual ItemEvent& OnRequested() = 0;
    virtual ItemEvent& OnFreed() = 0;
    virtual ItemEvent& OnDestroyed() = 0;
    virtual bool IsUsed() const = 0;
    virtual void SetIsUsed(bool used) = 0;
    virtual int32_t InstanceID() const = 0;
    virtual void SetInstanceID(int32_t id) = 0;
};

template <class T>
class IIntrusiveMonoItemCollectionObject {
public:
    virtual ~IIntrusiveMonoItemCollectionObject() = default;
    virtual IIntrusiveMonoItemCollection<T>* Collection() const = 0;
    // On a template, a non-null collection marks it as already registered, so no second pool is
    // made for it.
    virtual void SetCollection(IIntrusiveMonoItemCollection<T>* collection) = 0;
    virtual const std::string& PoolGuid() const = 0;
    virtual void SetPoolGuid(const std::string& guid) = 0;
};

template <class T>
class IObjectFactory {
public:
    // Makes a copy of `original` in the scene and returns its component.
    using Spawner = std::function<T*(T* original)>;
    virtual ~IObjectFactory() = default;
    // A null result or a std::exception ends the pool's growth step; the pool logs it and keeps
    // the copies it already has.
    virtual T* Instantiate(T* original, const Spawner& spawner) = 0;
};

template <class T>
class IIntrusiveMonoItemPool {
public:
    using List = Collection::Mono::IntrusiveList::IntrusiveMonoList<T>;
    using PoolEvent = Engine::Delegate<void()>;
    virtual ~IIntrusiveMonoItemPool() = default;
    virtual T* Original() const = 0;
    virtual IObjectFactory<T>* Factory() const = 0;
    // Null once the pool has been destroyed.
    virtual List* FreeList() const = 0;
    virtual List* UsedList() const = 0;
    virtual PoolEvent& OnPoolDestroyed() = 0;
    virtual void SetOnPoolDestroyed(PoolEvent handler) = 0;
    virtual T* Get() = 0;
    virtual void Free(T* instance) = 0;
    virtual void DestroyPool() = 0;
};

template <class T>
class IIntrusiveMonoItemCollection {
public:
    using List = Collection::Mono::IntrusiveList::IntrusiveMonoList<T>;
    virtual ~IIntrusiveMonoItemCollection() = default;
    virtual int Count() const = 0;
    virtual IObjectFactory<T>* Factory() const = 0;
    virtual List* GetList(Type::ListType list, const std::string& guid) const = 0;
    virtual T* Get(const std::string& guid) = 0;
    virtual T* Get(T* type) = 0;
    // An item that already belongs to a collection gives back its existing pool. A fresh one gets
    // a pool with 10 free copies: one from the constructor, nine from the growth step.
    virtual IIntrusiveMonoItemPool<T>* InitPoolFor(T* item) = 0;
    virtual void DestroyPool(const std::string& guid) = 0;
};

}  // namespace ORBA::Core::Collection::IntrusivePool::Mono
