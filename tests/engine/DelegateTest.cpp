// Multicast delegates: call order, identity-based removal, and handlers that
// change the list while it is being invoked.
#include <gtest/gtest.h>

#include "engine/core/Delegate.h"

using Engine::Bind;
using Engine::Delegate;

namespace {
// Listeners write to one shared list, so the order of calls across objects can be checked. heard
// and other have the same signature, which leaves the method itself as the difference between
// their handlers.
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void heard(int v) { calls->push_back(name + ":" + std::to_string(v)); }
    void other(int v) { calls->push_back(name + " other:" + std::to_string(v)); }
    // Const, so that Bind is tried with a const method too.
    void peek(int v) const { calls->push_back(name + " peek:" + std::to_string(v)); }
};
}  // namespace

TEST(Delegates, CallHandlersInTheOrderAdded) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    Delegate<void(int)> d;
    d(0);  // empty: nothing happens
    // b goes in before a, so neither the names nor the order of declaration can explain the
    // expected result.
    d += Bind(&b, &Listener::heard);
    d += [&](int v) { calls.push_back("lambda:" + std::to_string(v)); };
    d += Bind(&a, &Listener::heard);
    d += Bind(&a, &Listener::peek);
    d(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:1", "lambda:1", "a:1", "a peek:1"}));
}

TEST(Delegates, IdentityRemoval) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    struct Case {
        const char* what;
        // Gets an empty delegate and changes it; the loop below then calls it once with 7.
        std::function<void(Delegate<void(int)>&)> edit;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"remove then add leaves one",
         [&](auto& d) {
             // The first removal finds nothing. Later rounds remove the handler added the round
             // before, so three rounds end with one.
             for (int i = 0; i < 3; ++i) {
                 d -= Bind(&a, &Listener::heard);
                 d += Bind(&a, &Listener::heard);
             }
         },
         {"a:7"}},
        {"removing what was never added changes nothing",
         [&](auto& d) {
             d += Bind(&a, &Listener::heard);
             d -= Bind(&b, &Listener::heard);
             d -= Bind(&a, &Listener::other);
         },
         {"a:7"}},
        {"a double add needs two removes; the last match goes first",
         [&](auto& d) {
             d += Bind(&a, &Listener::heard);
             d += Bind(&b, &Listener::heard);
             d += Bind(&a, &Listener::heard);
             // The list is a, b, a at this point. Removing the last match leaves a, b; removing
             // the first would leave b, a.
             d -= Bind(&a, &Listener::heard);
         },
         {"a:7", "b:7"}},
        {"same object, other method is another handler",
         [&](auto& d) {
             d += Bind(&a, &Listener::heard);
             d += Bind(&a, &Listener::other);
             d -= Bind(&a, &Listener::heard);
         },
         {"a other:7"}},
        {"explicit keys",
         [&](auto& d) {
             // A lambda has no object and method to be recognised by, so the caller supplies a
             // key. The same object with another number is another key.
             d.Add(Engine::DelegateKey::Explicit(&a, 1), [&](int) { calls.push_back("key1"); });
             d.Add(Engine::DelegateKey::Explicit(&a, 2), [&](int) { calls.push_back("key2"); });
             d.Remove(Engine::DelegateKey::Explicit(&a, 1));
         },
         {"key2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        Delegate<void(int)> d;
        c.edit(d);
        d(7);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST(Delegates, ChangesDuringAnInvokeTakeEffectAtTheNextOne) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    Delegate<void(int)> d;
    d += [&](int) {
        // The running call has already fixed its list, so a is still heard this time and the newly
        // added b is not.
        d -= Bind(&a, &Listener::heard);
        d += Bind(&b, &Listener::heard);
    };
    d += Bind(&a, &Listener::heard);
    d(1);  // a was removed mid-invoke but was on the list when it began
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1"}));
    calls.clear();
    d(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:2"}));
    // The first call leaves the lambda and one b. The second finds no a to remove and adds another
    // b, which makes three, though just the first b was heard.
    EXPECT_EQ(d.Count(), 3u);

    // A handler that clears the delegate it belongs to.
    Delegate<void()> once;
    int runs = 0;
    // The handler drops itself while it is running. Its captures must stay alive until it returns,
    // so the delegate cannot destroy it on the spot.
    once += [&] {
        ++runs;
        once.Clear();
    };
    once();
    once();
    EXPECT_EQ(runs, 1);
}

// The first two handlers sit inside the delegate and the rest on the heap:
// lists that cross that line either way, removals at either end, and moved or
// copied delegates keep every handler once, in order.
TEST(Delegates, HandlersKeepTheirOrderAcrossTheInlineSlots) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"}, c{&calls, "c"};
    // Returns a copy of what one call produced, and clears first so that earlier calls do not leak
    // into the result.
    auto heard = [&](Delegate<void(int)>& d, int v) {
        calls.clear();
        d(v);
        return calls;
    };
    using Calls = std::vector<std::string>;

    Delegate<void(int)> one;
    one += Bind(&a, &Listener::heard);
    Delegate<void(int)> movedOne(std::move(one));
    EXPECT_EQ(heard(movedOne, 1), Calls{"a:1"});
    // A moved-from delegate must be empty and still callable, not merely destructible.
    EXPECT_EQ(heard(one, 1), Calls{});
    EXPECT_EQ(one.Count(), 0u);

    Delegate<void(int)> d;
    d += Bind(&a, &Listener::heard);
    d += Bind(&b, &Listener::heard);
    // The third handler is the first to go beyond the two inline slots.
    d += Bind(&c, &Listener::heard);
    d -= Bind(&a, &Listener::heard);  // the first one goes
    EXPECT_EQ(heard(d, 2), (Calls{"b:2", "c:2"}));
    // Removes from the back until nothing is left, then refills below, to show that an emptied
    // delegate starts again in the right order.
    d -= Bind(&c, &Listener::heard);
    d -= Bind(&b, &Listener::heard);
    EXPECT_EQ(heard(d, 3), Calls{});
    d += Bind(&c, &Listener::heard);
    d += Bind(&a, &Listener::heard);
    // Copied before d is moved from, so the copy must hold handlers of its own for the check that
    // follows.
    Delegate<void(int)> copy(d);
    Delegate<void(int)> moved(std::move(d));
    EXPECT_EQ(heard(copy, 4), (Calls{"c:4", "a:4"}));
    EXPECT_EQ(heard(moved, 5), (Calls{"c:5", "a:5"}));
    // Move assignment onto a delegate that already holds two handlers: c and the old a must go,
    // leaving the single a from movedOne.
    moved = std::move(movedOne);
    EXPECT_EQ(heard(moved, 6), Calls{"a:6"});
}
