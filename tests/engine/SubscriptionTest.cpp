// Owned subscriptions: a handler stays attached exactly as long as its
// subscription, however the subscription is replaced or the model goes.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Subscription.h"

namespace {
struct Model {
    Engine::Delegate<void(int)> Changed;
};
struct Viewer {
    int heard = 0;
    void changed(int v) { heard += v; }
};
}  // namespace

TEST(Subscriptions, ReplacingOneKeepsExactlyTheNewestHandlerAttached) {
    auto a = std::make_shared<Model>(), b = std::make_shared<Model>();
    Viewer v;
    Engine::Subscription sub;
    auto subscribe = [&](std::shared_ptr<Model>& m) {
        sub = Engine::Subscription(m, m->Changed, Engine::Bind(&v, &Viewer::changed));
    };

    subscribe(a);
    subscribe(a);  // the same handler again on the same model: still heard once
    a->Changed(1);
    EXPECT_EQ(v.heard, 1);

    subscribe(b);  // moved to another model: the first no longer calls it
    a->Changed(10);
    b->Changed(100);
    EXPECT_EQ(v.heard, 101);

    sub.Reset();
    b->Changed(1000);
    EXPECT_EQ(v.heard, 101);
    EXPECT_FALSE(sub.Active());
}

TEST(Subscriptions, AModelGoneFirstIsNeverTouchedAndAListEndsTogether) {
    Viewer v;
    auto m = std::make_shared<Model>();
    {
        Engine::Subscription sub(m, m->Changed, Engine::Bind(&v, &Viewer::changed));
        m.reset();  // the model goes first: the subscription's end must not reach it
        EXPECT_FALSE(sub.Active());
    }
    auto a = std::make_shared<Model>(), b = std::make_shared<Model>();
    Engine::Subscriptions list;
    list.Add(a, a->Changed, Engine::Bind(&v, &Viewer::changed));
    list.Add(b, b->Changed, Engine::Bind(&v, &Viewer::changed));
    list.Clear();
    a->Changed(1);
    b->Changed(1);
    EXPECT_EQ(v.heard, 0);
}
