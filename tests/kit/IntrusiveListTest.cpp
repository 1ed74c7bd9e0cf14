/*
 * Drives a list whose links live inside its items, and checks its contents from both ends after
 * the changes. Items belong to the fixture and the list only links them, so removing or clearing
 * must leave an item's own links null before it can join another list. The stored counter is
 * checked beside the public count, as the two differ by one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "kit/Collection/Generic/IntrusiveList.h"

using ORBA::Core::Collection::Generic::IntrusiveList;
using ORBA::Core::Collection::Generic::IntrusiveListNode;

namespace {

// The item carries its own Prev and Next, so it has room for membership in one list at a time.
struct Item : IntrusiveListNode<Item> {
    explicit Item(int v) : value(v) {}
    int value;
};

// Exposes the stored counter, which runs one below the item count.
struct InspectableList : IntrusiveList<Item> {
    int StoredCount() const { return count; }
};

std::vector<int> Forward(const InspectableList& list) {
    std::vector<int> out;
    for (Item* item : list) out.push_back(item->value);
    return out;
}

// Walks back from the tail, so a broken Prev link shows up too.
std::vector<int> Backward(const InspectableList& list) {
    std::vector<int> out;
    // Inserting at the front turns the backward walk into head-to-tail order, so both walks
    // compare against the same expected values.
    for (Item* item = list.Tail(); item; item = item->Prev()) out.insert(out.begin(), item->value);
    return out;
}

struct IntrusiveListTest : ::testing::Test {
    Item a{1}, b{2}, c{3}, d{4};
    InspectableList list;
    void Fill() {
        for (Item* item : {&a, &b, &c, &d}) list.Add(item);
    }
    // Four views must agree: a change that mends Next but not Prev, or forgets the counter, fails
    // at least one of them.
    void ExpectItems(const std::vector<int>& values) {
        EXPECT_EQ(Forward(list), values);
        EXPECT_EQ(Backward(list), values);
        EXPECT_EQ(list.Count(), static_cast<int>(values.size()));
        EXPECT_EQ(list.StoredCount(), static_cast<int>(values.size()) - 1);
    }
};

TEST_F(IntrusiveListTest, EmptyListCountsZeroWithStoredCounterAtMinusOne) {
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.StoredCount(), -1);
    EXPECT_EQ(list.Head(), nullptr);
    EXPECT_EQ(list.RemoveTail(), nullptr);
    // Taking from an empty list must not push the counter below -1, or the next Add would leave
    // Count too low.
    EXPECT_EQ(list.StoredCount(), -1);
}

TEST_F(IntrusiveListTest, AddLinksInOrder) {
    list.Add(&a);
    EXPECT_EQ(list.Head(), &a);
    EXPECT_EQ(list.Tail(), &a);
    // A lone item has two null links, just like an unlinked one, so null links alone don't tell
    // whether an item is in the list.
    EXPECT_EQ(a.Prev(), nullptr);
    EXPECT_EQ(a.Next(), nullptr);
    list.Add(&b);
    list.Add(&c);
    ExpectItems({1, 2, 3});
    EXPECT_TRUE(list.Contains(&b));
    EXPECT_FALSE(list.Contains(&d));
    EXPECT_EQ(list[2], &c);
    EXPECT_EQ(list[3], nullptr);
}

TEST_F(IntrusiveListTest, RemoveHeadMiddleTailAndLast) {
    Fill();
    EXPECT_TRUE(list.Remove(&b));  // middle
    ExpectItems({1, 3, 4});
    // The removed item must forget its neighbours, while a and c are joined around it.
    EXPECT_EQ(b.Prev(), nullptr);
    EXPECT_EQ(b.Next(), nullptr);
    EXPECT_TRUE(list.Remove(&a));  // head
    ExpectItems({3, 4});
    EXPECT_TRUE(list.Remove(&d));  // tail
    ExpectItems({3});
    EXPECT_TRUE(list.Remove(&c));  // the only one
    ExpectItems({});
    EXPECT_EQ(list.Head(), nullptr);
    EXPECT_EQ(list.Tail(), nullptr);
}

TEST_F(IntrusiveListTest, RemoveOfUnlinkedItemReturnsFalseAndChangesNothing) {
    list.Add(&a);
    list.Add(&b);
    // The list is not empty here, so c has to be recognised as a stranger and not taken for a lone
    // head.
    EXPECT_FALSE(list.Remove(&c));
    EXPECT_FALSE(list.Remove(nullptr));
    ExpectItems({1, 2});
    InspectableList empty;
    EXPECT_FALSE(empty.Remove(&c));
    EXPECT_EQ(empty.StoredCount(), -1);
}

TEST_F(IntrusiveListTest, RemoveTailTakesFromTheEnd) {
    Fill();
    EXPECT_EQ(list.RemoveTail(), &d);
    EXPECT_EQ(list.RemoveTail(), &c);
    ExpectItems({1, 2});
    EXPECT_EQ(c.Prev(), nullptr);
}

TEST_F(IntrusiveListTest, ClearUnlinksEveryItemAndItemsCanJoinAnotherList) {
    Fill();
    list.Clear();
    ExpectItems({});
    for (Item* item : {&a, &b, &c, &d}) {
        EXPECT_EQ(item->Prev(), nullptr);
        EXPECT_EQ(item->Next(), nullptr);
    }
    InspectableList other;
    // The items join in a new order, so a leftover link from the first list would show in the
    // walk.
    other.Add(&c);
    other.Add(&a);
    EXPECT_EQ(Forward(other), (std::vector<int>{3, 1}));
}

TEST_F(IntrusiveListTest, IndexedWriteAppendsAndCopyToChecksRoom) {
    list.Add(&a);
    // Index 0 already holds a, yet b is added at the end and a stays where it is.
    list.SetAt(0, &b);
    ExpectItems({1, 2});
    std::vector<Item*> room(3, nullptr);
    list.CopyTo(room, 1);
    EXPECT_EQ(room, (std::vector<Item*>{nullptr, &a, &b}));
    std::vector<Item*> tight(2, nullptr);
    // Two items from offset 1 need three places and there are two. The check comes before the
    // first write, so the target is still all null afterwards.
    EXPECT_THROW(list.CopyTo(tight, 1), std::out_of_range);
    EXPECT_THROW(list.CopyTo(tight, -1), std::out_of_range);
    EXPECT_EQ(tight, (std::vector<Item*>{nullptr, nullptr}));
}

}  // namespace
