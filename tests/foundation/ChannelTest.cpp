#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Assets.h"
#include "foundation/Events/Channels.h"
#include "foundation/Events/EventTrace.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/Events/GameEventListener.h"
#include "foundation/Events/ModelReadyChannel.h"
#include "foundation/Events/PrivateChannel.h"
#include "foundation/Events/Wire.h"
#include "tests/support/TestGame.h"

namespace {

using Core::Events::GameEvent;
using Core::Events::GameEventListener;

// The listeners' responses write into heard through this fixture, so the expected vectors in the
// tests are call orders.
struct ChannelFixture : ::testing::Test {
    Testing::TestGame t;
    std::shared_ptr<GameEvent> channel = std::make_shared<GameEvent>();
    std::vector<std::string> heard;

    // Builds the object switched off, wires channel and responses, then switches it on, because
    // enabling is what registers and it needs Event to be set. The order of Listen calls is
    // therefore the order of registration.
    GameEventListener* Listen(const std::string& name, std::function<void()> extra = {}) {
        auto* o = t.scene().CreateObject(name);
        o->SetActive(false);
        auto* l = o->AddComponent<GameEventListener>();
        l->Event = channel;
        // The name is recorded before extra runs, so a listener that disables itself or throws in
        // extra still shows up in heard.
        l->Response.Add([this, name] { heard.push_back(name); });
        if (extra) l->Response.Add(std::move(extra));
        o->SetActive(true);
        return l;
    }
};

TEST_F(ChannelFixture, RaiseWithoutListenersDoesNothing) {
    channel->Raise("");
    EXPECT_TRUE(channel->eventListeners.empty());
}

TEST_F(ChannelFixture, NewestListenerHearsFirstAndResponsesRunInListedOrder) {
    auto* a = Listen("A");
    a->Response.Add([this] { heard.push_back("A2"); });
    Listen("B");
    Listen("C");
    channel->Raise("raiser");
    // Registered as A, B, C and raised from the newest back. A2 follows A because the responses of
    // one listener run in the order they were added.
    EXPECT_EQ(heard, (std::vector<std::string>{"C", "B", "A", "A2"}));
}

TEST_F(ChannelFixture, DoubleEnableRegistersOnceAndStrayUnregisterIsHarmless) {
    auto* a = Listen("A");
    // Listen has already registered a, so this call and the OnEnable below are repeats. A second
    // entry would make one raise call the listener twice.
    channel->RegisterListener(a);  // a second enable without a disable
    a->OnEnable();
    EXPECT_EQ(channel->eventListeners.size(), 1u);
    channel->Raise("");
    EXPECT_EQ(heard.size(), 1u);

    auto* never = t.scene().CreateObject("N")->AddComponent<GameEventListener>();
    // This listener has no Event and was not in the list; removing it must leave the entry of A in
    // place.
    channel->UnregisterListener(never);
    EXPECT_EQ(channel->eventListeners.size(), 1u);
}

TEST_F(ChannelFixture, InactiveObjectHearsNothingAndDestroyUnregisters) {
    auto* a = Listen("A");
    a->Object().SetActive(false);
    channel->Raise("");
    EXPECT_TRUE(heard.empty());
    a->Object().SetActive(true);
    t.scene().Destroy(&a->Object());
    // The listener leaves the channel as part of the destruction, which this frame completes.
    // Without that the channel would keep a pointer to a dead component.
    t.Step();
    EXPECT_TRUE(channel->eventListeners.empty());
    channel->Raise("");
    EXPECT_TRUE(heard.empty());
}

TEST_F(ChannelFixture, ListenerDisablingItselfDuringRaiseDoesNotStopEarlierOnes) {
    Listen("A");
    // Declared before the Listen call because the lambda captures it by reference. It is read when
    // a raise runs, and by then it holds the result of Listen.
    GameEventListener* b = nullptr;
    b = Listen("B", [&] { b->Object().SetActive(false); });
    Listen("C");
    channel->Raise("");
    // B leaves the list during its own turn, between C and A. The walk must still reach A and must
    // not call C again.
    EXPECT_EQ(heard, (std::vector<std::string>{"C", "B", "A"}));
    heard.clear();
    channel->Raise("");
    EXPECT_EQ(heard, (std::vector<std::string>{"C", "A"}));
}

TEST_F(ChannelFixture, ListenerEnabledDuringRaiseHearsOnlyTheNextOne) {
    auto* lateObject = t.scene().CreateObject("Late");
    lateObject->SetActive(false);
    auto* late = lateObject->AddComponent<GameEventListener>();
    late->Event = channel;
    late->Response.Add([this] { heard.push_back("Late"); });
    // Late joins as the newest while the raise is already at A, past the end where new listeners
    // are added. It has to wait for the next raise, where it comes first.
    Listen("A", [&] { lateObject->SetActive(true); });
    channel->Raise("");
    EXPECT_EQ(heard, (std::vector<std::string>{"A"}));
    heard.clear();
    channel->Raise("");
    EXPECT_EQ(heard, (std::vector<std::string>{"Late", "A"}));
}

// A callback that switches off listeners not yet reached: those are skipped,
// and nobody hears the raise twice although the list shifts under the raise.
TEST_F(ChannelFixture, CallbackUnregisteringEarlierListenersSkipsThemAndCallsNobodyTwice) {
    auto* a = Listen("A");
    auto* b = Listen("B");
    bool alsoB = false;
    // The flags and pointers are captured by reference, so the same callback can switch off just A
    // in the first raise and both A and B in the second.
    Listen("C", [&] {
        a->Object().SetActive(false);
        if (alsoB) b->Object().SetActive(false);
    });
    channel->Raise("");
    // C removes A, which shrinks the list from A, B, C to B, C. B is still due and is heard once,
    // and C is not repeated although it is now the last entry.
    EXPECT_EQ(heard, (std::vector<std::string>{"C", "B"}));

    a->Object().SetActive(true);  // registers again, now the newest: B, C, A
    heard.clear();
    alsoB = true;
    channel->Raise("");
    // With B, C, A registered, A is heard first. C then switches off A, which has had its turn,
    // and B, which has not, so B is missing.
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "C"}));
}

// Switched off and on again before its turn, a listener is registered when
// its turn comes, so it hears the raise once; it is now the newest. A raise
// from inside a callback walks the list as it stands then.
TEST_F(ChannelFixture, ListenerReRegisteredBeforeItsTurnHearsOnceAndNestedRaisesSeeTheCurrentList) {
    auto* a = Listen("A");
    Listen("B");
    bool nested = false;
    Listen("C", [&] {
        a->Object().SetActive(false);
        a->Object().SetActive(true);
        // The flag is cleared before the inner raise starts. That raise reaches C again, and with
        // the flag still set it would recurse without end.
        if (std::exchange(nested, false)) channel->Raise("");
    });
    channel->Raise("");
    // C's callback turns the list A, B, C into B, C, A. The raise goes on with B and then A, so A
    // is neither lost nor heard twice.
    EXPECT_EQ(heard, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(channel->eventListeners.size(), 3u);

    heard.clear();
    nested = true;  // B, C, A: C's callback raises again, where A is newest
    channel->Raise("");
    // The outer raise calls A and C, and C moves A to the end again. The inner raise then walks A,
    // C, B in full, and the outer one finishes with its own B. A is not repeated in the outer
    // raise, because it had its turn before it was registered anew.
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "C", "A", "C", "B", "B"}));
    EXPECT_EQ(channel->eventListeners.size(), 3u);
}

TEST_F(ChannelFixture, FailingCallbackLeavesRaiseAndSkipsTheRest) {
    Listen("A");
    Listen("B", [] { throw std::runtime_error("boom"); });
    EXPECT_THROW(channel->Raise(""), std::runtime_error);
    // B records its name before it throws. The exception reaches the caller of Raise, and A, the
    // older listener, is not called.
    EXPECT_EQ(heard, (std::vector<std::string>{"B"}));
}

TEST_F(ChannelFixture, CoreListenerWithoutChannelIsLoggedAndStaysUnregistered) {
    Testing::LogRecorder log;
    auto* o = t.scene().CreateObject("Lonely");
    // The object is active, so the component is enabled as soon as it is added, while its Event is
    // still null. The logged error has to carry the object's name so that it can be found in the
    // scene.
    o->AddComponent<GameEventListener>();
    EXPECT_TRUE(log.HasError("Lonely"));
}

TEST_F(ChannelFixture, TypedChannelPassesPayload) {
    auto bools = std::make_shared<Core::Events::GenericBoolT0GameEvent>();
    auto* lo = t.scene().CreateObject("L");
    lo->SetActive(false);
    auto* l = lo->AddComponent<Core::Events::GenericBoolT0GameEventListener>();
    std::vector<bool> got;
    l->Event = bools;
    lo->SetActive(true);
    l->Response.Add([&](bool v) { got.push_back(v); });
    bools->Raise(true, "x");
    bools->Raise(false, "x");
    EXPECT_EQ(got, (std::vector<bool>{true, false}));

}

// A kind made from the model-ready templates: its listener fails with the
// kind's name and " is null! " before the object's name, and Wire() picks that
// listener through the channel's KindListener.
namespace Probe {
struct IProbeModel {};
class ProbeReadyT0GameEventListener
    : public Core::Events::ModelReadyT0GameEventListener<std::shared_ptr<IProbeModel>, "ProbeReadyT0GameEvent"> {};
class ProbeReadyT0GameEvent
    : public Core::Events::ModelReadyT0GameEvent<std::shared_ptr<IProbeModel>, ProbeReadyT0GameEventListener> {};
}  // namespace Probe

TEST(ModelReadyTemplates, ListenerFailsWithTheKindsNameAndWireUsesTheKindsListener) {
    static_assert(std::is_same_v<Core::Events::ListenerOf<Probe::ProbeReadyT0GameEvent>::type,
                                 Probe::ProbeReadyT0GameEventListener>);
    static_assert(std::is_same_v<Core::Events::ListenerOf<Core::Events::GenericBoolT0GameEvent>::type,
                                 Core::Events::GenericBoolT0GameEventListener>);
    static_assert(std::is_same_v<Core::Events::ListenerOf<GameEvent>::type, GameEventListener>);

    Testing::TestGame t;
    Testing::LogRecorder log;
    auto* o = t.scene().CreateObject("Holder");
    o->SetActive(false);
    o->AddComponent<Probe::ProbeReadyT0GameEventListener>();
    o->SetActive(true);
    EXPECT_TRUE(log.HasError("ProbeReadyT0GameEvent is null! Holder")) << ::testing::PrintToString(log.errors);

    auto channel = std::make_shared<Probe::ProbeReadyT0GameEvent>();
    auto* holder = t.scene().CreateObject("Wired");
    holder->SetActive(false);
    int heard = 0;
    Core::Events::Wire(channel).To(holder, [&](std::shared_ptr<Probe::IProbeModel>) { ++heard; });
    holder->SetActive(true);
    EXPECT_NE(holder->GetComponent<Probe::ProbeReadyT0GameEventListener>(), nullptr);
    channel->Raise(std::make_shared<Probe::IProbeModel>(), "x");
    EXPECT_EQ(heard, 1);
}

// The raise trace names the firer, the channel by its asset path and the
// objects whose listeners hear it, newest first; a channel made outside the
// database shows its private name after a "~", or says it is private when
// nobody named it; with the trace off a raise logs nothing.
TEST_F(ChannelFixture, TraceNamesFirerChannelAndListenersOnlyWhenOn) {
    auto& db = Engine::AssetDatabase::Instance();
    channel = db.GetOrCreate<GameEvent>("Test/TracedChannel");
    Listen("First");
    Listen("Second");
    auto typed = db.GetOrCreate<Core::Events::GenericIntT0GameEvent>("Test/TracedInt");
    auto priv = std::make_shared<GameEvent>();
    auto* panel = t.scene().CreateObject("Panel");
    panel->SetActive(false);  // a listener without a channel, never enabled
    auto* owner = panel->AddComponent<GameEventListener>();
    auto named = Core::Events::PrivateChannel<Core::Events::GenericBoolT0GameEvent>(*owner, "_shownGE");

    Testing::LogRecorder log;
    channel->Raise("Quiet");
    EXPECT_FALSE(log.Contains("Quiet"));

    Core::Events::EventTrace::SetEnabled(true);
    channel->Raise("Raiser");
    typed->Raise(3, "Counter");
    priv->Raise("Widget");
    named->Raise(true, "Panel");
    Core::Events::EventTrace::SetEnabled(false);

    EXPECT_TRUE(log.Contains("Event: Raiser raised \"Test/TracedChannel\" -> 2 listeners: Second, First")) << ::testing::PrintToString(log.infos);
    EXPECT_TRUE(log.Contains("Event: Counter raised \"Test/TracedInt\" -> 0 listeners"));
    EXPECT_TRUE(log.Contains("Event: Widget raised \"(private channel)\" -> 0 listeners"));
    EXPECT_TRUE(log.Contains("Event: Panel raised \"~Panel/_shownGE\" -> 0 listeners"));
    // A private name is no asset path: no lookup finds the channel by it.
    EXPECT_TRUE(named->AssetPath().empty());
    EXPECT_FALSE(db.Has("~Panel/_shownGE"));
    EXPECT_FALSE(db.Has("Panel/_shownGE"));
    EXPECT_EQ(heard, (std::vector<std::string>{"Second", "First", "Second", "First"}));
}

}  // namespace
