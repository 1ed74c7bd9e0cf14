// The model-ready channel kinds of the screens, the widgets, the arenas and
// the wrestlers: each listener's missing-channel failure and the arena entry's
// copied payload.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "arenas/MVVM/Model/MapModel.h"
#include "arenas/MetaMVVM/Model/MapModel.h"
#include "screens/Model/GamePlayModel.h"
#include "screens/Model/LoadingModel.h"
#include "screens/Model/MainModel.h"
#include "screens/Model/PausePopupModel.h"
#include "screens/Model/PlayerButtonArrowPopupModel.h"
#include "screens/Model/PlayerButtonPopupModel.h"
#include "screens/Model/PressButtonPopupModel.h"
#include "screens/Model/RateUsModel.h"
#include "screens/Model/ReadyPopupModel.h"
#include "screens/Model/RetryButtonPopupModel.h"
#include "screens/Model/ScoreStarsHolderModel.h"
#include "screens/Model/ScoresPopupModel.h"
#include "screens/Model/TOSModel.h"
#include "screens/Model/WelcomePopupModel.h"
#include "screens/Model/WinsStarPopupModel.h"
#include "screens/Model/WonPopupModel.h"
#include "screens/Model/WrestlePopupModel.h"
#include "ui/MVVM/Model/IButtonModel.h"
#include "ui/MVVM/Model/IShowHideModel.h"
#include "wrestlers/MVVM/Model/ICharModel.h"
#include "wrestlers/MVVM/Model/ICharsModel.h"
#include "wrestlers/MetaMVVM/Model/ICharsModel.h"
#include "tests/support/TestGame.h"

namespace {

// The handler takes Map::MapData by value, so its edit lands in its own copy. The address
// "Maps/Arena3" becomes "Maps/Arena3-changed" in seen, while sent still reads "Maps/Arena3" after
// the raise.
TEST(ModelReadyChannels, ArenaEntryReachesTheListenerAsACopy) {
    Testing::TestGame t;
    auto maps = std::make_shared<ScriptableObjects::Events::GenericMapDataT0GameEvent>();
    auto* ml = t.scene().CreateObject("M")->AddComponent<ScriptableObjects::Events::GenericMapDataT0GameEventListener>();
    ml->Event = maps;
    // Adding the component to an active object has already enabled it once with Event unset, and
    // that attempt registers nothing. This direct call registers the listener now that it has a
    // channel; without it the raise below would reach nobody.
    ml->OnEnable();
    Map::MapData seen;
    ml->Response.Add([&](Map::MapData d) {
        d.MapAddress += "-changed";  // a copy: the raiser's value is untouched
        seen = d;
    });
    Map::MapData sent{"Maps/Arena3", {1, 2, 0}};
    // Raise runs the handlers before it returns, so the expectations can follow at once with no
    // frame stepped in between.
    maps->Raise(sent, "x");
    EXPECT_EQ(seen.MapAddress, "Maps/Arena3-changed");
    EXPECT_EQ(sent.MapAddress, "Maps/Arena3");
}

// Enables a listener of kind L on an object named "Holder" without a channel
// and returns the error the engine logged ("" when it registered silently).
template <class L>
std::string MissingChannelError(Testing::TestGame& t) {
    // The recorder has to exist before the listener is enabled, and being local it holds the
    // errors of this one attempt alone.
    Testing::LogRecorder log;
    auto* o = t.scene().CreateObject("Holder");
    // With the object switched off while the component is added, SetActive(true) is the step that
    // enables the listener, and Event is still unset by then.
    o->SetActive(false);
    o->AddComponent<L>();
    o->SetActive(true);
    // Just the first error is returned, and by value, because log goes away when the function
    // returns.
    return log.errors.empty() ? "" : log.errors.front();
}

// One row of the table below. Each instantiation of MissingChannelError has the same signature
// whatever its listener type, so a plain function pointer lets different kinds share one array.
struct MissingChannelCase {
    std::string (*enable)(Testing::TestGame&);
    // Looked for inside the logged error, not compared with the whole of it.
    std::string message;
};

TEST(ModelReadyListeners, MissingChannelFailsWithTheKindsMessageAndObjectName) {
    namespace E = ScriptableObjects::Events;
    // The messages are spelled out because they can't be derived from the listener's type name:
    // GenericPressButtonMetaModelT0GameEventListener reports
    // GenericPressButtonPopupMetaModelT0GameEvent, and
    // GenericWinsStarPopupMetaModelT0GameEventListener drops the "Popup". A new kind needs its
    // exact text here.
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
        // A new game for each row keeps one "Holder" and its failed listener out of the next row's
        // scene.
        Testing::TestGame t;
        const std::string error = c.enable(t);
        // A listener that registers silently fails here too: its error is "", and searching that
        // for a message gives npos.
        EXPECT_NE(error.find(c.message), std::string::npos) << "logged: " << error << "\nwanted: " << c.message;
    }
}

TEST(ModelReadyListeners, ClickableModelListenerHasNoMessageOfItsOwn) {
    Testing::TestGame t;
    // Just the "is null! " wording is ruled out. Both an empty log and an error worded differently
    // satisfy the check.
    const std::string error = MissingChannelError<ScriptableObjects::Events::GenericClickableModelT0GameEventListener>(t);
    EXPECT_EQ(error.find("is null! "), std::string::npos) << error;
}

TEST(ModelReadyListeners, FailedEnableStaysUnregisteredUntilEnabledWithAChannel) {
    Testing::TestGame t;
    Testing::LogRecorder log;
    auto channel = std::make_shared<ScriptableObjects::Events::GenericCharModelT0GameEvent>();
    auto* o = t.scene().CreateObject("Holder");
    // The object is active, so the listener is enabled inside AddComponent, before Event can be
    // set, and the error is already logged on the next line.
    auto* l = o->AddComponent<ScriptableObjects::Events::GenericCharModelT0GameEventListener>();
    EXPECT_TRUE(log.HasError("GenericCharModelT0GameEvent is null! Holder"));
    int heard = 0;
    l->Response.Add([&](auto) { ++heard; });
    // The handler ignores its payload, so a null model is enough to count deliveries. This raise
    // finds no listener, since the failed enable registered none.
    channel->Raise(nullptr, "");
    EXPECT_EQ(heard, 0);
    l->Event = channel;
    // Switching the object off and on runs the enable again, this time with a channel. A count of
    // exactly 1 afterwards also shows that the failed attempt left no second registration behind.
    o->SetActive(false);
    o->SetActive(true);
    channel->Raise(nullptr, "");
    EXPECT_EQ(heard, 1);
}

}  // namespace
