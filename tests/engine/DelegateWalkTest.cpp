// Delegates walk their handler list in place: nested invokes, a delegate that
// goes away while it is being invoked, and handlers kept inside the handler
// object rather than on the heap.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

using Engine::Bind;
using Engine::Delegate;
using Journal = std::vector<std::string>;

namespace {
struct Listener {
    Journal* calls;
    std::string name;
    void heard(int v) { calls->push_back(name + ":" + std::to_string(v)); }
};
}  // namespace

// Each walk calls the handlers listed when it began: an inner invoke started
// after a removal skips the removed handler while the outer one still calls
// it, and a handler added before the inner invoke is heard by it alone.
TEST(DelegateWalks, NestedInvokeSeesTheListAsItWasWhenItBegan) {
    Journal calls;
    Listener a{&calls, "a"}, b{&calls, "b"}, c{&calls, "c"};
    Delegate<void(int)> d;
    d += [&](int v) {
        calls.push_back("outer:" + std::to_string(v));
        if (v != 1) return;
        d -= Bind(&a, &Listener::heard);
        d += Bind(&c, &Listener::heard);
        d(2);
    };
    d += Bind(&a, &Listener::heard);
    d += Bind(&b, &Listener::heard);
    d(1);
    EXPECT_EQ(calls, (Journal{"outer:1", "outer:2", "b:2", "c:2", "a:1", "b:1"}));
    calls.clear();
    d(3);
    EXPECT_EQ(calls, (Journal{"outer:3", "b:3", "c:3"}));
    EXPECT_EQ(d.Count(), 3u);
    EXPECT_FALSE(d.Contains(Bind(&a, &Listener::heard).key));
    EXPECT_TRUE(d.Contains(Bind(&c, &Listener::heard).key));
}

// A handler that drops the last owner of the delegate it belongs to (a model
// released by its own callback) ends the walk without touching the freed list.
TEST(DelegateWalks, DelegateFreedByItsOwnHandlerEndsTheWalk) {
    Journal calls;
    auto owner = std::make_unique<Delegate<void()>>();
    *owner += [&] { calls.push_back("first"); };
    *owner += [&] {
        calls.push_back("frees");
        owner.reset();
    };
    *owner += [&] { calls.push_back("never"); };
    Delegate<void()>& d = *owner;
    d();
    EXPECT_EQ(calls, (Journal{"first", "frees"}));
    EXPECT_EQ(owner, nullptr);
}

TEST(DelegateWalks, BoundMembersStayInlineAndLargeCapturesStillWork) {
    Journal calls;
    Listener a{&calls, "a"};
    auto bound = Bind(&a, &Listener::heard);
    EXPECT_TRUE(bound.fn.Inline());

    std::array<int, 16> big{};
    big[15] = 5;
    Delegate<void(int)> d;
    d += bound;
    d += [&calls, big](int v) { calls.push_back("big:" + std::to_string(v + big[15])); };
    Delegate<void(int)> copy = d;  // copies the heap-held capture, not shares it
    d.Clear();
    copy(1);
    d(2);
    EXPECT_EQ(calls, (Journal{"a:1", "big:6"}));
}
