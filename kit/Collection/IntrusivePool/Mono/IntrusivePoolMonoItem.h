// A ready-made base for pooled components: the pool and collection
// bookkeeping as plain properties. Derive as `class Bullet : public
// IntrusivePoolMonoItem<Bullet>`.
#pragma once
#include <cstdint>
#include <string>

#include "kit/Collection/IntrusivePool/Mono/IntrusiveMonoItemPoolInterfaces.h"

namespace ORBA::Core::Collection::IntrusivePool::Mono {

// Stores what a pool and a collection write into a component. The setters do no checks or
// relinking, so callers should go through the pool's Get and Free, which keep the flag in step
// with the lists. A template uses the same fields: new copies take over its collection and
// identifier, and a lookup reaches its pool through it.
template <class T>
class IntrusivePoolMonoItem : public Collection::Mono::IntrusiveList::IntrusiveMonoListNode<T>,
                              public IIntrusiveMonoItemPoolObject<T>,
                              public IIntrusiveMonoItemCollectionObject<T> {
public:
    using ItemEvent = typename IIntrusiveMonoItemPoolObject<T>::ItemEvent;

    IIntrusiveMonoItemPool<T>* Pool() const override { return _pool; }
    void SetPool(IIntrusiveMonoItemPool<T>* pool) override { _pool = pool; }
    T* Node() const override { return _node; }
    void SetNode(T* node) override { _node = node; }
    ItemEvent& OnInstantiation() override { return _onInstantiation; }
    ItemEvent& OnRequested() override { return _onRequested; }
    ItemEvent& OnFreed() override { return _onFreed; }
    ItemEvent& OnDestroyed() override { return _onDestroyed; }
    bool IsUsed() const override { return _isUsed; }
    void SetIsUsed(bool used) override { _isUsed = used; }
    int32_t InstanceID() const override { return _instanceID; }
    void SetInstanceID(int32_t id) override { _instanceID = id; }

    IIntrusiveMonoItemCollection<T>* Collection() const override { return _collection; }
    void SetCollection(IIntrusiveMonoItemCollection<T>* collection) override { _collection = collection; }
    const std::string& PoolGuid() const override { return _poolGuid; }
    void SetPoolGuid(const std::string& guid) override { _poolGuid = guid; }

private:
    // Not owned. DestroyPool clears it on the template only, so copies still point at the pool.
    IIntrusiveMonoItemPool<T>* _pool = nullptr;
    T* _node = nullptr;
    ItemEvent _onInstantiation, _onRequested, _onFreed, _onDestroyed;
    // Free refuses an item while this is false, which stops a second Free from relinking it.
    bool _isUsed = false;
    // The first copy gets 0, the next 1; a plain template also reads 0, so the number does not
    // tell them apart.
    int32_t _instanceID = 0;
    IIntrusiveMonoItemCollection<T>* _collection = nullptr;
    std::string _poolGuid;
};

}  // namespace ORBA::Core::Collection::IntrusivePool::Mono
