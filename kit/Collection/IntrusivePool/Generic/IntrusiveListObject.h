// Ready-made pooled items: IIntrusiveListObject carries the pool and
// collection bookkeeping as plain properties, IntrusiveListObject adds a
// name, and ItemFactory builds IntrusiveListObject items.
#pragma once
#include <cstdint>
#include <string>

#include "kit/Collection/IntrusivePool/Generic/IntrusivePoolInterfaces.h"

namespace ORBA::Core::Collection::IntrusivePool::Generic {

// Plain storage for the state that pools and collections keep on an item. The setters only assign,
// so keeping pool, collection and identifier consistent is up to the caller.
class IIntrusiveListObject : public Collection::Generic::IntrusiveListNode<IIntrusiveListObject>,
                             public IIntrusivePoolObject<IIntrusiveListObject>,
                             public IIntrusiveCollectionObject<IIntrusiveListObject> {
public:
    using Self = IIntrusiveListObject;

    IIntrusivePool<Self>* Pool() const override { return _pool; }
    void SetPool(IIntrusivePool<Self>* pool) override { _pool = pool; }
    Self* Node() const override { return _node; }
    void SetNode(Self* node) override { _node = node; }
    // Returned by reference, so subscribing through it changes this item's own handlers; nothing
    // in this class raises them.
    ItemHandler<Self>& OnInstantiation() override { return _onInstantiation; }
    ItemHandler<Self>& OnRequested() override { return _onRequested; }
    ItemHandler<Self>& OnFreed() override { return _onFreed; }
    ItemHandler<Self>& OnDestroyed() override { return _onDestroyed; }
    bool IsUsed() const override { return _isUsed; }
    // Only records the flag; it does not move the item between the free and used lists.
    void SetIsUsed(bool used) override { _isUsed = used; }
    int32_t InstanceID() const override { return _instanceID; }
    void SetInstanceID(int32_t id) override { _instanceID = id; }

    IIntrusiveCollection<Self>* Collection() const override { return _collection; }
    // IntrusiveCollection::addPool takes a non-null collection to mean the item already has a
    // pool. With a collection but no pool set, it logs an error and returns null.
    void SetCollection(IIntrusiveCollection<Self>* collection) override { _collection = collection; }
    const std::string& PoolGuid() const override { return _poolGuid; }
    void SetPoolGuid(const std::string& guid) override { _poolGuid = guid; }

private:
    // Not owned, like _node and _collection: none of the three is deleted here.
    IIntrusivePool<Self>* _pool = nullptr;
    Self* _node = nullptr;
    ItemHandler<Self> _onInstantiation, _onRequested, _onFreed, _onDestroyed;
    bool _isUsed = false;
    int32_t _instanceID = 0;
    IIntrusiveCollection<Self>* _collection = nullptr;
    std::string _poolGuid;
};

class IntrusiveListObject : public IIntrusiveListObject {
public:
    IntrusiveListObject() = default;
    explicit IntrusiveListObject(std::string objectName) : name(std::move(objectName)) {}
    // Empty on items from ItemFactory, which uses the default constructor.
    std::string name;
};

class ItemFactory : public IItemFactory<IIntrusiveListObject> {
public:
    // Allocated with new, so the receiver must arrange deletion; the list node's virtual
    // destructor makes deleting through the base pointer work.
    IIntrusiveListObject* Build() override;
};

}  // namespace ORBA::Core::Collection::IntrusivePool::Generic
