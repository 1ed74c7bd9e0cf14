/*
 * Registers bound members and lambdas in a handler slot, invokes it, and reads the order of the
 * calls from a shared list of strings. It covers removal by identity, copies that are independent
 * of their source, and handlers that change the slot while it is running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/Collection/Event/HandlerSlot.h"

using ORBA::Core::Collection::Event::HandlerSlot;

namespace {

struct Listener {
    std::vector<std::string>* seen;
    std::string name;
    void heard(int v) { seen->push_back(name + std::to_string(v)); }
};

TEST(HandlerSlotTest, CallsInOrderAndRemovesByIdentity) {
    std::vector<std::string> seen;
    Listener a{&seen, "a"}, b{&seen, "b"};
    HandlerSlot<int> slot;
    EXPECT_TRUE(slot.Empty());
    slot += Engine::Bind(&a, &Listener::heard);
    slot += Engine::Bind(&b, &Listener::heard);
    // A second Bind of the same object and member equals the first, so it removes a and leaves b.
    slot -= Engine::Bind(&a, &Listener::heard);
    slot += Engine::Bind(&a, &Listener::heard);  // remove, then add: once, at the end
    slot += [&](int v) { seen.push_back("lambda" + std::to_string(v)); };
    slot(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"b1", "a1", "lambda1"}));
    EXPECT_EQ(slot.Count(), 3u);

    HandlerSlot<int> copy = slot;  // a copy carries the handlers
    seen.clear();
    copy(2);
    EXPECT_EQ(seen.size(), 3u);
    slot.Clear();
    EXPECT_TRUE(slot.Empty());
    EXPECT_EQ(copy.Count(), 3u);
}

TEST(HandlerSlotTest, ChangesDuringAnInvokeAreSafe) {
    HandlerSlot<int> slot;
    std::vector<std::string> seen;
    Listener late{&seen, "late"}, victim{&seen, "victim"};
    slot += [&](int v) {
        seen.push_back("first" + std::to_string(v));
        for (int i = 0; i < 100; ++i) slot += [](int) {};       // would move a vector's storage
        slot -= Engine::Bind(&victim, &Listener::heard);          // skipped at once
        slot += Engine::Bind(&late, &Listener::heard);            // runs from the next invoke
        if (v == 1) slot(2);                                      // nested invoke
    };
    slot += Engine::Bind(&victim, &Listener::heard);
    slot(1);
    // The outer call adds late before the nested call starts, so late hears 2 but not 1. The late
    // added by the nested call hears neither, and victim is gone before its turn.
    EXPECT_EQ(seen, (std::vector<std::string>{"first1", "first2", "late2"}));
    // The first lambda, two batches of 100 empty ones, and late twice, since adding does not merge
    // duplicates.
    EXPECT_EQ(slot.Count(), 1u + 200u + 2u);
}

}  // namespace
