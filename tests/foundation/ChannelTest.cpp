#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Assets.h"
#include "foundation/Events/Channels.h"
#include "foundation/Events/EventTrace.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/Events/GameEventListener.h"
#include "tests/support/TestGame.h"

namespace {

using Core::Events::GameEvent;
using Core::Events::GameEventListener;

struct ChannelFixture : ::testing::Test {
    Testing::TestGame t;
    std::shared_ptr<GameEvent> channel = std::make_shared<GameEvent>();
    std::vector<std::string> heard;

    GameEventListener* Listen(const std::string& name, std::function<void()> extra = {}) {
        auto* o = t.scene().CreateObject(name);
        o->SetActive(false);
        auto* l = o->AddComponent<GameEventListener>();
        l->Event = channel;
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
    EXPECT_EQ(heard, (std::vector<std::string>{"C", "B", "A", "A2"}));
}

TEST_F(ChannelFixture, DoubleEnableRegistersOnceAndStrayUnregisterIsHarmless) {
    auto* a = Listen("A");
    channel->RegisterListener(a);  // a second enable without a disable
    a->OnEnable();
    EXPECT_EQ(channel->eventListeners.size(), 1u);
    channel->Raise("");
    EXPECT_EQ(heard.size(), 1u);

    auto* never = t.scene().CreateObject("N")->AddComponent<GameEventListener>();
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
    t.Step();
    EXPECT_TRUE(channel->eventListeners.empty());
    channel->Raise("");
    EXPECT_TRUE(heard.empty());
}

TEST_F(ChannelFixture, ListenerDisablingItselfDuringRaiseDoesNotStopEarlierOnes) {
    Listen("A");
    GameEventListener* b = nullptr;
    b = Listen("B", [&] { b->Object().SetActive(false); });
    Listen("C");
    channel->Raise("");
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
    Listen("C", [&] {
        a->Object().SetActive(false);
        if (alsoB) b->Object().SetActive(false);
    });
    channel->Raise("");
    EXPECT_EQ(heard, (std::vector<std::string>{"C", "B"}));

    a->Object().SetActive(true);  // registers again, now the newest: B, C, A
    heard.clear();
    alsoB = true;
    channel->Raise("");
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
        if (std::exchange(nested, false)) channel->Raise("");
    });
    channel->Raise("");
    EXPECT_EQ(heard, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(channel->eventListeners.size(), 3u);

    heard.clear();
    nested = true;  // B, C, A: C's callback raises again, where A is newest
    channel->Raise("");
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "C", "A", "C", "B", "B"}));
    EXPECT_EQ(channel->eventListeners.size(), 3u);
}

TEST_F(ChannelFixture, FailingCallbackLeavesRaiseAndSkipsTheRest) {
    Listen("A");
    Listen("B", [] { throw std::runtime_error("boom"); });
    EXPECT_THROW(channel->Raise(""), std::runtime_error);
    EXPECT_EQ(heard, (std::vector<std::string>{"B"}));
}

TEST_F(ChannelFixture, CoreListenerWithoutChannelIsLoggedAndStaysUnregistered) {
    Testing::LogRecorder log;
    auto* o = t.scene().CreateObject("Lonely");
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

    auto maps = std::make_shared<ScriptableObjects::Events::GenericMapDataT0GameEvent>();
    auto* ml = t.scene().CreateObject("M")->AddComponent<ScriptableObjects::Events::GenericMapDataT0GameEventListener>();
    ml->Event = maps;
    ml->OnEnable();
    Map::MapData seen;
    ml->Response.Add([&](Map::MapData d) {
        d.MapAddress += "-changed";  // a copy: the raiser's value is untouched
        seen = d;
    });
    Map::MapData sent{"Maps/Arena3", {1, 2, 0}};
    maps->Raise(sent, "x");
    EXPECT_EQ(seen.MapAddress, "Maps/Arena3-changed");
    EXPECT_EQ(sent.MapAddress, "Maps/Arena3");
}

// Enables a listener of kind L on an object named "Holder" without a channel
// and returns the error the engine logged ("" when it registered silently).
template <class L>
std::string MissingChannelError(Testing::TestGame& t) {
    Testing::LogRecorder log;
    auto* o = t.scene().CreateObject("Holder");
    o->SetActive(false);
    o->AddComponent<L>();
    o->SetActive(true);
    return log.errors.empty() ? "" : log.errors.front();
}

struct MissingChannelCase {
    std::string (*enable)(Testing::TestGame&);
    std::string message;
};

TEST(ModelReadyListeners, MissingChannelFailsWithTheKindsMessageAndObjectName) {
    namespace E = ScriptableObjects::Events;
    const MissingChannelCase cases[] = {
        {MissingChannelError<E::GenericTOSMetaModelT0GameEventListener>,
         "GenericTOSMetaModelT0GameEvent is null! Holder"},
        {MissingChannelError<E::GenericShowHideModelT0GameEventListener>,
         "GenericShowHideModelT0GameEvent is null! Holder"},
        {MissingChannelError<E::GenericRateUsMetaModelT0GameEventListener>,
         "GenericRateUsMetaModelT0GameEvent is null! Holder"},
        {MissingChannelError<E::GenericMainMetaModelT0GameEventListener>,
         "GenericMainMetaModelT0GameEvent is null! Holder"},
        {MissingChannelError<E::GenericLoadingMetaModelT0GameEventListener>,
         "GenericLoadingMetaModelT0GameEvent is null! Holder"},
        {MissingChannelError<E::GenericWrestlePopupMetaModelT0GameEventListener>,
         "GenericWrestlePopupMetaModelT0GameEvent is null! Holder"},
        {MissingChannelError<E::GenericWonPopupMetaModelT0GameEventListener>,
         "GenericWonPopupMetaModelT0GameEvent is null! Holder"},
        {MissingChannelError<E::GenericWinsStarPopupMetaModelT0GameEventListener>,
         "GenericWinsStarMetaModelT0GameEvent is null! Holder"},
        {MissingChannelError<E::GenericWelcomePopupMetaModelT0GameEventListener>,
         "GenericWelcomePopupMetaModelT0GameEvent is null! Holder"},
        {MissingChannelError<E::GenericScoreStarsHolderMetaModelT0GameEventListener>,
         "GenericScoreStarsHolderMetaModelT0GameEvent is null! Holder"},
        {MissingChannelError<E::GenericScoresPopupMetaModelT0GameEventListener>,
         "GenericScoresPopupMetaModelT0GameEvent is null! Holder"},
        {MissingChannelError<E::GenericRetryButtonPopupMetaModelT0GameEventListener>,
         "GenericRetryButtonPopupMetaModelT0GameEvent is null! Holder"},
        {MissingChannelError<E::GenericReadyPopupMetaModelT0GameEventListener>,
         "GenericReadyPopupMetaModelT0GameEvent is null! Holder"},
        {MissingChannelError<E::GenericPressButtonMetaModelT0GameEventListener>,
         "GenericPressButtonPopupMetaModelT0GameEvent is null! Holder"},
        {MissingChannelError<E::GenericPlayerButtonPopupMetaModelGameEventListener>,
         "GenericPlayerButtonPopupMetaModelT0GameEvent is null! Holder"},
        {MissingChannelError<E::GenericPlayerButtonArrowMetaModelT0GameEventListener>,
         "GenericPlayerButtonArrowMetaModelT0GameEvent is null! Holder"},
        {MissingChannelError<E::GenericPausePopupMetaModelT0GameEventListener>,
         "GenericPausePopupMetaModelT0GameEvent is null! Holder"},
        {MissingChannelError<E::GenericGamePlayMetaModelT0GameEventListener>,
         "GenericGamePlayMetaModelT0GameEvent is null! Holder"},
        {MissingChannelError<E::GenericMapModelT0GameEventListener>, "GenericMapModelT0GameEvent is null! Holder"},
        {MissingChannelError<E::GenericMapMetaModelT0GameEventListener>,
         "GenericMapMetaModelT0GameEvent is null! Holder"},
        {MissingChannelError<E::GenericMapDataT0GameEventListener>, "GenericMapDataT0GameEvent is null! Holder"},
        {MissingChannelError<E::GenericCharsModelT0GameEventListener>, "GenericCharsModelT0GameEvent is null! Holder"},
        {MissingChannelError<E::GenericCharsMetaModelT0GameEventListener>,
         "GenericCharsMetaModelT0GameEvent is null! Holder"},
        {MissingChannelError<E::GenericCharModelT0GameEventListener>, "GenericCharModelT0GameEvent is null! Holder"},
    };
    for (const auto& c : cases) {
        Testing::TestGame t;
        const std::string error = c.enable(t);
        EXPECT_NE(error.find(c.message), std::string::npos) << "logged: " << error << "\nwanted: " << c.message;
    }
}

TEST(ModelReadyListeners, ClickableModelListenerHasNoMessageOfItsOwn) {
    Testing::TestGame t;
    const std::string error = MissingChannelError<ScriptableObjects::Events::GenericClickableModelT0GameEventListener>(t);
    EXPECT_EQ(error.find("is null! "), std::string::npos) << error;
}

TEST(ModelReadyListeners, FailedEnableStaysUnregisteredUntilEnabledWithAChannel) {
    Testing::TestGame t;
    Testing::LogRecorder log;
    auto channel = std::make_shared<ScriptableObjects::Events::GenericCharModelT0GameEvent>();
    auto* o = t.scene().CreateObject("Holder");
    auto* l = o->AddComponent<ScriptableObjects::Events::GenericCharModelT0GameEventListener>();
    EXPECT_TRUE(log.HasError("GenericCharModelT0GameEvent is null! Holder"));
    int heard = 0;
    l->Response.Add([&](auto) { ++heard; });
    channel->Raise(nullptr, "");
    EXPECT_EQ(heard, 0);
    l->Event = channel;
    o->SetActive(false);
    o->SetActive(true);
    channel->Raise(nullptr, "");
    EXPECT_EQ(heard, 1);
}

// The raise trace names the firer, the channel by its asset path and the
// objects whose listeners hear it, newest first; a channel made outside the
// database says it is private; with the trace off a raise logs nothing.
TEST_F(ChannelFixture, TraceNamesFirerChannelAndListenersOnlyWhenOn) {
    channel = Engine::AssetDatabase::Instance().GetOrCreate<GameEvent>("Test/TracedChannel");
    Listen("First");
    Listen("Second");
    auto typed = Engine::AssetDatabase::Instance().GetOrCreate<Core::Events::GenericIntT0GameEvent>("Test/TracedInt");
    auto priv = std::make_shared<GameEvent>();

    Testing::LogRecorder log;
    channel->Raise("Quiet");
    EXPECT_FALSE(log.Contains("Quiet"));

    Core::Events::EventTrace::SetEnabled(true);
    channel->Raise("Raiser");
    typed->Raise(3, "Counter");
    priv->Raise("Widget");
    Core::Events::EventTrace::SetEnabled(false);

    EXPECT_TRUE(log.Contains("Event: Raiser raised \"Test/TracedChannel\" -> 2 listeners: Second, First")) << ::testing::PrintToString(log.infos);
    EXPECT_TRUE(log.Contains("Event: Counter raised \"Test/TracedInt\" -> 0 listeners"));
    EXPECT_TRUE(log.Contains("Event: Widget raised \"(private channel)\" -> 0 listeners"));
    EXPECT_EQ(heard, (std::vector<std::string>{"Second", "First", "Second", "First"}));
}

}  // namespace
