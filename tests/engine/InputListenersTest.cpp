// Input listeners: delivery walks the list in place, so listeners that add
// or remove listeners (themselves included) while an event is delivered see
// the change take effect at once for removals and from the next event for
// additions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"

using Engine::Input;
using Engine::InputEvent;

namespace {
struct Listeners {
    std::vector<int> ids;
    ~Listeners() {
        for (int id : ids) Input::RemoveListener(id);
    }
    int Add(Input::Listener l) {
        ids.push_back(Input::AddListener(std::move(l)));
        return ids.back();
    }
};
}  // namespace

TEST(InputListeners, RemovalDuringDeliveryTakesEffectAtOnceAndAdditionsHearTheNextEvent) {
    Input::Reset();
    Listeners ls;
    std::vector<std::string> heard;
    int second = 0, added = 0;
    int first = ls.Add([&](const InputEvent&) {
        heard.push_back("first");
        Input::RemoveListener(second);  // not called for this event any more
        if (!added) added = ls.Add([&](const InputEvent&) { heard.push_back("added"); });
    });
    second = ls.Add([&](const InputEvent&) { heard.push_back("second"); });
    int self = 0;
    self = ls.Add([&](const InputEvent&) {
        heard.push_back("self");
        Input::RemoveListener(self);  // its own function must outlive this call (the asan build checks)
        heard.back() += "!";
    });

    Input::Deliver(InputEvent{});
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "self!"}));
    heard.clear();
    Input::Deliver(InputEvent{});
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "added"}));

    // A listener that delivers an event itself: the inner walk sees the same list.
    heard.clear();
    Input::RemoveListener(first);
    bool nested = false;
    ls.Add([&](const InputEvent&) {
        if (nested) return;
        nested = true;
        Input::Deliver(InputEvent{});
    });
    Input::Deliver(InputEvent{});
    EXPECT_EQ(heard, (std::vector<std::string>{"added", "added"}));
}
